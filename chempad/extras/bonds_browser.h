// The bonds window: three bond diagrams to page through and buttons that open their texts.
#pragma once

#include "panekit/click_box.h"
#include "panekit/pstring.h"

// The topics its buttons open: each page's bond in page order, then all bonds.
constexpr int kBondTopicCount = 4;
const PString& BondTopicKey(int index);

// The buttons' click boxes, from the window's corner.
constexpr ClickBox kBondsBackBox = {303, 33, 394, 58};
constexpr ClickBox kBondsForwardBox = {395, 33, 483, 58};
constexpr ClickBox kBondsOkBox = {303, 60, 394, 85};
constexpr ClickBox kBondsPageTopicBox = {395, 60, 483, 85};
constexpr ClickBox kBondsAllBondsBox = {303, 87, 485, 112};

// The window at (x, y) until OK or Esc; Ctrl+X and Ctrl+Q end the program. The area is
// filled with grey when it closes.
void BondsBrowser(int x, int y);
// The empty 499 x 255 window with its five buttons raised; the mouse is kept inside it.
void DrawBondsWindow(int x, int y);
// A 25-high button with its caption's hot letter in yellow: 88 wide, the wide one 180.
void BondButton(int x, int y, int pressed, const PString& caption);
void WideBondButton(int x, int y, int pressed, const PString& caption);
