#include "panekit/platform/internal/framebuffer.h"

namespace platform {

const uint32_t kPaletteRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

uint8_t pages[kPageCount][kScreenWidth * kScreenHeight];
bool visibleChanged = true;

DrawState state = {
    0, 15, 1, 15, 0, 0, 1, 0, 0, kScreenWidth - 1, kScreenHeight - 1, true, 0, 0,
};

} // namespace

DrawState& Draw() {
    return state;
}

uint8_t* PagePixels(int page) {
    return pages[page & 1];
}

const uint8_t* VisiblePixels() {
    return pages[0];
}

bool TakeVisibleChanged() {
    bool changed = visibleChanged;
    visibleChanged = false;
    return changed;
}

void MarkVisibleChanged() {
    visibleChanged = true;
}

void PlotPixel(int x, int y, int color) {
    int sx = x + state.viewLeft;
    int sy = y + state.viewTop;
    if (state.viewClip && (sx > state.viewRight || sy > state.viewBottom || x < 0 || y < 0)) return;
    if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) return;
    pages[state.activePage][sy * kScreenWidth + sx] = static_cast<uint8_t>(color & 15);
    if (state.activePage == 0) visibleChanged = true;
}

void PlotRow(int x1, int x2, int y, int color) {
    if (x1 > x2) {
        int t = x1;
        x1 = x2;
        x2 = t;
    }
    int left = state.viewClip ? 0 : -state.viewLeft;
    int right =
        state.viewClip ? state.viewRight - state.viewLeft : kScreenWidth - 1 - state.viewLeft;
    if (x1 < left) x1 = left;
    if (x2 > right) x2 = right;
    int sy = y + state.viewTop;
    if (x1 > x2 || sy < 0 || sy >= kScreenHeight) return;
    if (state.viewClip && (y < 0 || sy > state.viewBottom)) return;
    for (int x = x1; x <= x2; ++x) {
        int sx = x + state.viewLeft;
        if (sx >= 0 && sx < kScreenWidth)
            pages[state.activePage][sy * kScreenWidth + sx] = static_cast<uint8_t>(color & 15);
    }
    if (state.activePage == 0) visibleChanged = true;
}

int FillColorAt(int screen_x, int screen_y) {
    // Interleaving lines: two-pixel runs that shift by two on every other row.
    static const uint8_t kInterleave[8] = {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33};
    switch (state.fillPattern) {
    case 0:
        return 0;
    case 9:
        return (kInterleave[screen_y & 7] >> (7 - (screen_x & 7))) & 1 ? state.fillColor : 0;
    default:
        return state.fillColor;
    }
}

} // namespace platform
