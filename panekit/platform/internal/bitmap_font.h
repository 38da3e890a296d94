// The 8 x 8 bitmap font (font 0): the glyph of every Mazovia byte, and text drawn with it.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>
#include <string_view>

namespace platform {

// Rows top to bottom, most significant bit leftmost; generated from a console font.
extern const uint8_t kBitmapFont8x8[256][8];

// Draws text at viewport-relative (x, y), each glyph pixel a size x size block. Direction 0:
// (x, y) is the top-left. Direction 1 reads upward: the columns x - 8 size .. x - 1, the
// first character at the bottom of the rows y .. y + 8 size n - 1.
void DrawBitmapText(int x, int y, int direction, int size, int color, std::string_view text);

} // namespace platform
