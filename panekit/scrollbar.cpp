// The 21-pixel vertical scroll bar with its arrow buttons and thumb.
#include "panekit/scrollbar.h"

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/platform/graphics.h"

namespace {
constexpr int kBarWidth = 21;
constexpr int kArrowHeight = 18;
constexpr char kUpArrow[] = "\x1E";
constexpr char kDownArrow[] = "\x1F";
} // namespace

void PlaceScrollBar(int x, int y, int h, int thumbShown, Pane& pane) {
    pane.scrollX = static_cast<int16_t>(x);
    pane.scrollY = static_cast<int16_t>(y);
    pane.scrollH = static_cast<int16_t>(h);
    pane.thumbShown = static_cast<uint8_t>(thumbShown);
}

void DrawScrollBar(int pos, int upPressed, int downPressed, Pane& pane) {
    int sx = pane.scrollX, sy = pane.scrollY, sh = pane.scrollH;
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(bgi::BLACK);
    bgi::line(sx, sy, sx, sy + sh);
    bgi::line(sx + kBarWidth, sy, sx + kBarWidth, sy + sh);
    if (!downPressed) {
        FlashButton(sx, sy, kBarWidth, kArrowHeight, bgi::BLACK, upPressed, pane);
        bgi::setcolor(bgi::BLACK);
        bgi::outtextxy(sx + 7, sy + 5, kUpArrow);
    }
    if (!upPressed) {
        FlashButton(sx, sy + sh - kArrowHeight, kBarWidth, kArrowHeight, bgi::BLACK, downPressed,
                    pane);
        bgi::setcolor(bgi::BLACK);
        bgi::outtextxy(sx + 7, sy + sh - 12, kDownArrow);
    }
    FillBox(sx + 1, sy + 19, 19, sh - 38, bgi::LIGHTGRAY, pane);
    if (pane.thumbShown == 1) ScrollThumb(pos, pane);
}

void ScrollThumb(int pos, Pane& pane) {
    int last = pane.scrollH - 54;
    if (pos < 0) pos = 0;
    if (pos > last) pos = last;
    FlashButton(pane.scrollX, pane.scrollY + pos + kArrowHeight, kBarWidth, kArrowHeight,
                bgi::BLACK, 0, pane);
}
