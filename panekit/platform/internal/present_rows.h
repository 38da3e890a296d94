// What a window last showed, the rows of the visible page that differ from it, and their
// conversion to scaled 32-bit window pixels: a present sends only what really changed.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

#include "panekit/platform/internal/framebuffer.h"

namespace platform {

struct ShownFrame {
    uint8_t pixels[kScreenWidth * kScreenHeight];
    // False until the first present, and after the window lost its picture.
    bool valid = false;
};

struct RowSpan {
    int first = 0;
    int last = -1; // last < first: nothing changed
};

// The rows of page that differ from shown, which takes them over; all rows when shown is not
// valid.
RowSpan TakeChangedRows(const uint8_t* page, ShownFrame& shown);

// Writes rows span.first..span.last of page through the palette, each pixel as a scale x scale
// block, into dst (pitch_px pixels a row) with the picture's top-left corner at dst.
void ConvertRows(const uint8_t* page, RowSpan span, int scale, const uint32_t palette[16],
                 uint32_t* dst, int pitch_px);

} // namespace platform
