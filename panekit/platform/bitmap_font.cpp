#include "panekit/platform/internal/bitmap_font.h"

#include "generated/font8x8.inc"
#include "panekit/platform/internal/framebuffer.h"

namespace platform {

namespace {

void PlotBlock(int x, int y, int size, int color) {
    for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx)
            PlotPixel(x + dx, y + dy, color);
}

} // namespace

void DrawBitmapText(int x, int y, int direction, int size, int color, std::string_view text) {
    int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        const uint8_t* rows = kBitmapFont8x8[static_cast<uint8_t>(text[i])];
        for (int gy = 0; gy < 8; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                if (!(rows[gy] & (0x80 >> gx))) continue;
                if (direction == 1) {
                    // Turned a quarter counter-clockwise: the glyph's top faces left.
                    int along = (i * 8 + gx + 1) * size;
                    PlotBlock(x - 8 * size + gy * size, y + 8 * size * length - along, size, color);
                } else {
                    PlotBlock(x + (i * 8 + gx) * size, y + gy * size, size, color);
                }
            }
    }
}

} // namespace platform
