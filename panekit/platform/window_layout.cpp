#include "panekit/platform/internal/window_layout.h"

#include <algorithm>

#include "panekit/platform/internal/framebuffer.h"

namespace platform {

namespace {

// Rounds down also below 0, so a window smaller than the picture shows its middle.
int HalfOf(int v) {
    return v >= 0 ? v / 2 : -((1 - v) / 2);
}

int LargestScale(int w, int h) {
    return std::max(1, std::min(w / kScreenWidth, h / kScreenHeight));
}

} // namespace

int OpeningScale(int requested, int area_w, int area_h, int frame_w, int frame_h) {
    const int fits = LargestScale(area_w - frame_w, area_h - frame_h);
    if (requested <= 0) return std::min(fits, kDefaultLargestScale);
    return std::min(requested, fits);
}

PictureLayout FitPicture(int window_w, int window_h) {
    PictureLayout l;
    l.scale = LargestScale(window_w, window_h);
    l.offsetX = HalfOf(window_w - kScreenWidth * l.scale);
    l.offsetY = HalfOf(window_h - kScreenHeight * l.scale);
    return l;
}

PixelRect ClipToWindow(PixelRect rect, int window_w, int window_h) {
    const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.w, window_w);
    const int bottom = std::min(rect.y + rect.h, window_h);
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

void WindowPointToPicture(const PictureLayout& layout, int window_x, int window_y, int& x, int& y) {
    // Floor division: a point in the left or top bar is the picture's first column or row.
    auto toPicture = [&](int v, int offset) {
        int d = v - offset;
        return d < 0 ? 0 : d / layout.scale;
    };
    x = std::clamp(toPicture(window_x, layout.offsetX), 0, kScreenWidth - 1);
    y = std::clamp(toPicture(window_y, layout.offsetY), 0, kScreenHeight - 1);
}

} // namespace platform
