// The two 8-bit pages behind the drawing API, and the drawing state every primitive shares.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kPageCount = 2;

// The sixteen colours as 0xRRGGBB, in colour-number order.
extern const uint32_t kPaletteRgb[16];

struct DrawState {
    int activePage;
    int color;
    int fillPattern;
    int fillColor;
    int textFont;
    int textDirection;
    int textSize;
    int viewLeft, viewTop, viewRight, viewBottom;
    bool viewClip;
    int penX, penY;
};

DrawState& Draw();

// Pixels of a page, row-major, kScreenWidth bytes a row.
uint8_t* PagePixels(int page);
// The page the backends present; it never changes.
const uint8_t* VisiblePixels();

// True when the visible page changed since the last call that cleared it.
bool TakeVisibleChanged();
void MarkVisibleChanged();

// Plots at viewport-relative (x, y) on the active page, honouring viewport clipping.
void PlotPixel(int x, int y, int color);
// A one-pixel line with both ends, viewport-relative.
void PlotLine(int x1, int y1, int x2, int y2, int color);
// A horizontal run from x1 to x2 inclusive at viewport-relative row y.
void PlotRow(int x1, int x2, int y, int color);
// The fill colour a pattern gives at absolute screen (x, y): the fill colour or 0.
int FillColorAt(int screen_x, int screen_y);

} // namespace platform

namespace platform {
// The value the next graphresult() reports.
void SetGraphResult(int result);
} // namespace platform
