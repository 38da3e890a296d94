// Saving and putting back screen rectangles: a 4-byte header (width-1, height-1), then pixels.
#include <cstring>

#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/framebuffer.h"

namespace bgi {

using platform::Draw;
using platform::kScreenHeight;
using platform::kScreenWidth;

namespace {

void Order(int& a, int& b) {
    if (a > b) {
        int t = a;
        a = b;
        b = t;
    }
}

} // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
    Order(left, right);
    Order(top, bottom);
    return 4u + static_cast<unsigned>(right - left + 1) * static_cast<unsigned>(bottom - top + 1);
}

void getimage(int left, int top, int right, int bottom, void* buffer) {
    Order(left, right);
    Order(top, bottom);
    auto* out = static_cast<uint8_t*>(buffer);
    int w = right - left + 1, h = bottom - top + 1;
    out[0] = static_cast<uint8_t>((w - 1) & 0xFF);
    out[1] = static_cast<uint8_t>((w - 1) >> 8);
    out[2] = static_cast<uint8_t>((h - 1) & 0xFF);
    out[3] = static_cast<uint8_t>((h - 1) >> 8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[4 + y * w + x] = static_cast<uint8_t>(getpixel(left + x, top + y));
}

void putimage(int left, int top, const void* buffer, int op) {
    const auto* in = static_cast<const uint8_t*>(buffer);
    int w = (in[0] | (in[1] << 8)) + 1;
    int h = (in[2] | (in[3] << 8)) + 1;
    const auto& s = Draw();
    uint8_t* page = platform::PagePixels(s.activePage);
    for (int y = 0; y < h; ++y) {
        int vy = top + y;
        int sy = vy + s.viewTop;
        if (sy < 0 || sy >= kScreenHeight || (s.viewClip && (vy < 0 || sy > s.viewBottom)))
            continue;
        for (int x = 0; x < w; ++x) {
            int vx = left + x;
            int sx = vx + s.viewLeft;
            if (sx < 0 || sx >= kScreenWidth || (s.viewClip && (vx < 0 || sx > s.viewRight)))
                continue;
            uint8_t src = in[4 + y * w + x];
            uint8_t& dst = page[sy * kScreenWidth + sx];
            switch (op) {
            case XOR_PUT:
                dst = static_cast<uint8_t>((dst ^ src) & 15);
                break;
            case OR_PUT:
                dst = static_cast<uint8_t>((dst | src) & 15);
                break;
            case AND_PUT:
                dst = static_cast<uint8_t>(dst & src & 15);
                break;
            case NOT_PUT:
                dst = static_cast<uint8_t>(~src & 15);
                break;
            default:
                dst = static_cast<uint8_t>(src & 15);
                break;
            }
        }
    }
    if (s.activePage == 0) platform::MarkVisibleChanged();
}

} // namespace bgi
