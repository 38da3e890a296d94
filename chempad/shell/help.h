// The help window with its five tabs, and the information box about the program.
#pragma once

#include <cstdint>

#include "panekit/click_box.h"
#include "panekit/pstring.h"

// The help window's click boxes, from its corner: its OK button and tab 0..4 (each answering up
// to its right edge).
constexpr ClickBox kHelpOkBox = {12, 28, 102, 53};
ClickBox HelpTabBox(int tab);
// The information box's OK button, from its corner.
constexpr ClickBox kInformationOkBox = {293, 44, 362, 69};

// The help window; returns when closed, leaving it drawn for the caller to repair.
void ShowHelp(int x, int y);
// One tab outline, width in characters; an active tab opens into the page below it.
void DrawHelpTab(uint8_t active, int x, int y, int width);
// Every tab inactive and an empty white page.
void DrawHelpTabs(int x, int y);
// The big heading and its rule, for a page with its origin at (px, py).
void HelpPageHeading(int px, int py, const PString& heading);
// The text of page 1..5 below its heading.
void DrawHelpPage(int page, int px, int py);

// The information box with its sparkling heading; returns when closed.
void ShowInformation(int x, int y);
