#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/bitmap_font.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/stroke_font.h"
#include "panekit/platform/internal/trace.h"

namespace bgi {

void settextstyle(int font, int direction, int charsize) {
    platform::DrawState& d = platform::Draw();
    // A font nobody registered falls back to the bitmap font rather than drawing nothing.
    d.textFont = font > 0 && platform::FindStrokeFont(font) ? font : DEFAULT_FONT;
    d.textDirection = direction == 1 ? 1 : 0;
    d.textSize = charsize < 1 ? 1 : charsize > 10 ? 10 : charsize;
}

void outtextxy(int x, int y, std::string_view text) {
    const platform::DrawState& d = platform::Draw();
    if (platform::TraceActive())
        platform::TraceText(x + d.viewLeft, y + d.viewTop,
                            {.font = d.textFont,
                             .direction = d.textDirection,
                             .size = d.textSize,
                             .color = d.color},
                            text);
    const platform::StrokeFont* font = platform::FindStrokeFont(d.textFont);
    if (d.textFont == DEFAULT_FONT || !font)
        platform::DrawBitmapText(x, y, d.textDirection, d.textSize, d.color, text);
    else
        platform::DrawStrokeText(x, y, d.textDirection, d.textSize, d.color, text, *font);
}

int textwidth(std::string_view text) {
    const platform::DrawState& d = platform::Draw();
    const platform::StrokeFont* font = platform::FindStrokeFont(d.textFont);
    if (d.textFont == DEFAULT_FONT || !font) return static_cast<int>(text.size()) * 8 * d.textSize;
    return platform::MeasureStrokeLength(text, d.textSize, *font);
}

int registerbgifont(const void* font_image, long size_bytes) {
    int number = platform::RegisterStrokeFont(font_image, size_bytes);
    if (number < 0) platform::SetGraphResult(number);
    return number;
}

} // namespace bgi
