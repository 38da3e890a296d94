// The list viewer: three entries of a LineBook at a time, a highlight bar, arrows and a close box.
#pragma once

#include <cstdint>

#include "chempad/elements/line_book.h"
#include "panekit/click_box.h"
#include "panekit/pickmenu.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// lines[index] := text and lastIndex := index; an index past the book's end lands on its last line.
void SetListItem(int index, const PString& text, LineBook& book);
void SetListColors(bgi::Color frameColor, bgi::Color titleBarColor, bgi::Color titleTextColor,
                   bgi::Color textColor, bgi::Color barColor, LineBook& book);
// width: characters shown per entry; closeFill kLeaveDrawn leaves the window drawn.
void PlaceList(int x, int y, int width, bgi::Color closeFill, LineBook& book);
// The chosen index (0..lastIndex), or kMenuEscaped for Esc and the close box; chosenText is set.
// A list of fewer than three entries is not shown and gives entry 0. Empty title and status
// take the viewer's own English texts.
// The list's click boxes for its place and width, in screen positions.
struct ListClickBoxes {
    ClickBox close, up, down;
    ClickBox rows[3];
};
ListClickBoxes ListBoxes(const LineBook& book);

MenuCode RunList(uint8_t unfold, const PString& title, const PString& status, LineBook& book);
// The three rows from entry top, row `row` highlighted.
void ShowListRows(int row, int top, LineBook& book);
// The status line of chempad's own lists: the arrows, then " -Poruszanie  Esc -Wyjście".
PString PolishListStatus();
// "7" becomes "007", "42" "042"; longer texts stay as they are.
PString ThreeDigits(const PString& text);
