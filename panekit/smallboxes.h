// The kit's small standard boxes: about, farewell, warning and information, and the bullet.
#pragma once

#include "panekit/click_box.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// The about box with its animated emblem, until a click on its button, the button's hot
// letter, Enter, Space or Esc. Ctrl+Q there ends the program. Empty title, heading, lineB and
// versionPart take the kit's own texts. closeColor kLeaveDrawn leaves the box drawn.
struct AboutTexts {
    PString title{};
    PString heading{};
    PString lineB{};
    PString versionPart{};
    PString lineC{};
    PString lineD{};
};
// The about box's button, from the box's corner.
constexpr ClickBox kAboutButtonBox = {105, 139, 166, 163};

void ShowAboutBox(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                  const AboutTexts& texts, Pane& pane);

// Asks whether to end the program; the first button ends it (ShutdownScreen), the other
// returns. Empty texts take "Good-Bye!", "Are you sure ?" and the buttons' own captions.
struct FarewellTexts {
    PString title{};
    PString question{};
    PString okCaption{};
    PString noCaption{};
};
void AskFarewell(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                 const FarewellTexts& texts, Pane& pane);

// A message in up to three lines of 42 characters with a stop sign or balls and an OK button.
// Empty texts become "Be careful !!!" and "Warning!" or "Information!".
void ShowWarningBox(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                    const PString& title, const PString& message, Pane& pane);
void ShowInformationBox(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                        const PString& title, const PString& message, Pane& pane);
// Height of those boxes for a message length: 106 up to 42 characters, 116 up to 86, else 127.
int MessageBoxHeight(int length);

// A black circle of radius filled with a solid disc of radius - 1 in color.
void DrawBullet(int x, int y, int radius, bgi::Color color);
