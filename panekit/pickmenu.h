// The pick menu: a raised window of up to 29 one-line entries with hot letters and a bar.
#pragma once

#include <cstdint>

#include "panekit/click_box.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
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
    bgi::Color closeFill = kLeaveDrawn;
    bgi::Color hotColor = bgi::BLACK, textColor = bgi::BLACK, barColor = bgi::BLACK;
    int16_t itemX = 0, itemY = 0;
    int16_t itemWidth = 0;
    int16_t lastIndex = 0;
    int16_t clockX = 0, clockY = 0;
    bgi::Color clockBack = bgi::BLACK, clockColor = bgi::BLACK;
    PString items[kMenuItemCount];
    PString choiceText;
};

// An index above 28 overwrites entry 28; the entry becomes the last one and closeFill is reset.
void SetMenuItem(int index, const PString& text, MenuBox& menu);
void SetMenuColors(bgi::Color hotColor, bgi::Color textColor, bgi::Color barColor, MenuBox& menu);
// Call it after the entries, since SetMenuItem resets it.
void SetMenuCloseFill(bgi::Color color, MenuBox& menu);

// How a menu's window looks: style 0 plain, 1 title bar, 2 group frame, 3 side title; the
// defaults are the common title-bar menu without the clock.
struct MenuLook {
    int withClock = 0;
    int style = 1;
    bgi::Color frameColor = bgi::LIGHTBLUE;
};
// Draws the menu and runs it until an entry is picked or Esc (255). Ctrl+Q ends the program.
MenuCode PickMenu(int x, int y, int widthChars, int height, const MenuLook& look,
                  const PString& title, MenuBox& menu);

// The click window of row 0..28 (both ends included), whether or not the menu has that row.
ClickBox MenuRowBox(int row, const MenuBox& menu);
// The row a left click at (mouseX, mouseY) picks, or -1 outside the rows and in the gaps.
int MenuRowAt(int mouseX, int mouseY, const MenuBox& menu);
