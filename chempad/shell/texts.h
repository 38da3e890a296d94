// chempad's fixed texts that are stored scrambled and unscrambled when they are shown.
#pragma once

#include "panekit/pstring.h"

enum class ChemText {
    Title,
    ShortName,
    Banner,
    SplashTitle,
    SplashCredit,
    SplashLine1,
    SplashLine2,
    KeyLine1,
    KeyLine2,
    KeyLine3,
    KeyLeadIn,
    AboutTitle,
    AboutHeading,
    AboutLineB,
    AboutVersion,
    AboutLineC,
    AboutLineD,
    // The about box's second line when a caller passes none.
    AboutDefaultLineB,
    InfoTitle,
    InfoText,
    // The information box (Ctrl+I): its title bar, heading and ten lines.
    AboutBoxTitle,
    AboutBoxHeading,
    AboutBoxLine1,
    AboutBoxLine2,
    AboutBoxLine3,
    AboutBoxLine4,
    AboutBoxLine5,
    AboutBoxLine6,
    AboutBoxLine7,
    AboutBoxLine8,
    AboutBoxLine9,
    AboutBoxLine10,
    TeacherPassword,
};

// The text as the program stores it, still scrambled.
PString ScrambledChemText(ChemText which);
// The readable text, unscrambled in the form it was stored with.
PString UnscrambledChemText(ChemText which);
// The two forms of the shift back: every byte, or every byte but blanks (the banner's form).
PString UnscrambleEveryByte(const PString& text);
PString UnscrambleKeepingBlanks(const PString& text);
