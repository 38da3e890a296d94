// The pick menu: a raised window of up to 29 one-line entries with hot letters and a bar.
#pragma once

#include <cstdint>

#include "panekit/click_box.h"
#include "panekit/pane.h"
#include "panekit/pstring.h"

// The byte result of menus: 0..28 an entry, 255 Esc or close.
using MenuCode = uint8_t;

constexpr int kMenuItemCount = 29;
constexpr MenuCode kMenuEscaped = 255;

// One per group of menus that never show at the same time; entries, colours and closeFill stay
// between runs.
struct MenuBox {
    // Upper-cased character, or the scan code of an extended key.
    uint8_t lastKey = 0;
    Pane pane;
    // -1 leaves the menu on screen when it ends.
    int16_t closeFill = -1;
    int16_t hotColor = 0, textColor = 0, barColor = 0;
    int16_t itemX = 0, itemY = 0;
    int16_t itemWidth = 0;
    int16_t lastIndex = 0;
    int16_t clockX = 0, clockY = 0, clockBack = 0, clockColor = 0;
    PString items[kMenuItemCount];
    PString choiceText;
};

// An index above 28 overwrites entry 28; the entry becomes the last one and closeFill is reset.
void SetMenuItem(int index, const PString& text, MenuBox& menu);
void SetMenuColors(int hotColor, int textColor, int barColor, MenuBox& menu);
// Call it after the entries, since SetMenuItem resets it.
void SetMenuCloseFill(int color, MenuBox& menu);

// Draws the menu (style 0 plain, 1 title bar, 2 group frame, 3 side title) and runs it until an
// entry is picked or Esc (255). Ctrl+Q ends the program.
MenuCode PickMenu(int withClock, int style, int x, int y, int widthChars, int height,
                  int frameColor, const PString& title, MenuBox& menu);

// The click window of row 0..28 (both ends included), whether or not the menu has that row.
ClickBox MenuRowBox(int row, const MenuBox& menu);
// The row a left click at (mouseX, mouseY) picks, or -1 outside the rows and in the gaps.
int MenuRowAt(int mouseX, int mouseY, const MenuBox& menu);
