#include "panekit/platform/internal/present_rows.h"

#include <cstddef>
#include <cstring>

namespace platform {

RowSpan TakeChangedRows(const uint8_t* page, ShownFrame& shown) {
    RowSpan span;
    if (!shown.valid) {
        std::memcpy(shown.pixels, page, sizeof shown.pixels);
        shown.valid = true;
        span.first = 0;
        span.last = kScreenHeight - 1;
        return span;
    }
    const size_t rowBytes = kScreenWidth;
    int first = 0;
    while (first < kScreenHeight &&
           std::memcmp(page + first * rowBytes, shown.pixels + first * rowBytes, rowBytes) == 0)
        ++first;
    if (first == kScreenHeight) return span;
    int last = kScreenHeight - 1;
    while (std::memcmp(page + last * rowBytes, shown.pixels + last * rowBytes, rowBytes) == 0)
        --last;
    std::memcpy(shown.pixels + first * rowBytes, page + first * rowBytes,
                static_cast<size_t>(last - first + 1) * rowBytes);
    span.first = first;
    span.last = last;
    return span;
}

void ConvertRows(const uint8_t* page, RowSpan span, int scale, const uint32_t palette[16],
                 uint32_t* dst, int pitch_px) {
    for (int y = span.first; y <= span.last; ++y) {
        const uint8_t* src = page + y * kScreenWidth;
        uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * scale * pitch_px;
        if (scale == 1) {
            for (int x = 0; x < kScreenWidth; ++x)
                out[x] = palette[src[x] & 15];
            continue;
        }
        uint32_t* p = out;
        for (int x = 0; x < kScreenWidth; ++x) {
            const uint32_t c = palette[src[x] & 15];
            for (int k = 0; k < scale; ++k)
                *p++ = c;
        }
        // The other rows of the block repeat the first.
        for (int k = 1; k < scale; ++k)
            std::memcpy(out + k * pitch_px, out, sizeof(uint32_t) * kScreenWidth * scale);
    }
}

} // namespace platform
