// mathpad's fixed texts that are stored scrambled and unscrambled when shown.
#pragma once

#include "panekit/pstring.h"

enum class ScrambledText {
    Title,
    Subtitle,
    Credit1,
    Credit2,
    Credit3,
    CornerLabel,
    SidebarLine1,
    SidebarLine2,
    SidebarLine3,
    AboutHeading,
    AboutLineB,
    AboutVersion,
    AboutLineD,
    // The about box's second line when a caller passes none.
    AboutDefaultLineB,
    TeacherPassword,
};

PString UnscrambledText(ScrambledText which);
