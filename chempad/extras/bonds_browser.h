// The bonds window: three bond diagrams to page through and buttons that open their texts.
#pragma once

#include "panekit/pstring.h"

// The window at (x, y) until OK or Esc; Ctrl+X and Ctrl+Q end the program. The area is
// filled with grey when it closes.
void BondsBrowser(int x, int y);
// The empty 499 x 255 window with its five buttons raised; the mouse is kept inside it.
void DrawBondsWindow(int x, int y);
// A 25-high button with its caption's hot letter in yellow: 88 wide, the wide one 180.
void BondButton(int x, int y, int pressed, const PString& caption);
void WideBondButton(int x, int y, int pressed, const PString& caption);
