// Stroke fonts: our own image format, its validation, the font table and stroked text.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>
#include <string_view>

namespace platform {

// Image layout (integers little-endian, coordinates in design units with y growing down):
//    0  char[4] magic "PKSF"
//    4  u8      version, 1
//    5  u8      design units per pixel at size 4 (1..16)
//    6  char[8] name, ASCII, NUL-padded, at least one character
//   14  i8      top of the text cell (outtextxy's y lands here)
//   15  i8      baseline
//   16  i8      bottom of the text cell (lowest descender); top < baseline <= bottom
//   17  u8      reserved, 0
//   18  u16     notice length in bytes
//   20  u32     image size in bytes, header included
//   24  u32     FNV-1a checksum of the bytes from 32 to the end of the image
//   28  u32     reserved, 0
//   32  glyph table, one entry per Mazovia byte 0..255, 8 bytes each:
//         u32 offset of its points from the image start, u16 point count, u8 advance, u8 0
// 2080  notice: ASCII text (the font data's acknowledgement), notice length bytes
//       then the points: pairs of i8 (x, y), x measured from the glyph's left edge.
//       A pair with x = -128 (and y = 0) lifts the pen; the points between lifts are
//       one polyline, so a glyph is a list of strokes.
constexpr int kStrokeMagicBytes = 4;
constexpr uint8_t kStrokeVersion = 1;
constexpr int kStrokeHeaderBytes = 32;
constexpr int kStrokeGlyphEntryBytes = 8;
constexpr int kStrokeNoticeOffset = kStrokeHeaderBytes + 256 * kStrokeGlyphEntryBytes;
constexpr int kStrokeNameBytes = 8;
constexpr int8_t kStrokePenUp = -128;
constexpr int kStrokeFontSlots = 20;

constexpr uint32_t StrokeChecksum(const uint8_t* bytes, uint32_t count) {
    uint32_t hash = 2166136261u;
    for (uint32_t i = 0; i < count; ++i)
        hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

// A validated image; the bytes belong to whoever registered it and must outlive the font.
struct StrokeFont {
    const uint8_t* image;
    uint32_t sizeBytes;
    int unitsPerPixel;
    int top, baseline, bottom;
};

// True when the image is well formed (every offset and count inside it); fills font.
bool ParseStrokeFont(const void* image, long size_bytes, StrokeFont& font);

// Registers a caller-owned image as the next free font number (3, 4, ...); the same image
// again gives its earlier number. Returns the number or bgi::grInvalidFont.
int RegisterStrokeFont(const void* image, long size_bytes);
// The font with that number (1 and 2 are built in), or nullptr.
const StrokeFont* FindStrokeFont(int number);

// Pixel extent of text at a size: along the writing direction and across it (the cell).
int MeasureStrokeLength(std::string_view text, int size, const StrokeFont& font);
int MeasureStrokeCell(int size, const StrokeFont& font);

// Strokes text at viewport-relative (x, y), the top-left of its cell; direction 1 runs
// upward in the columns left of x, first character at the bottom.
void DrawStrokeText(int x, int y, int direction, int size, int color, std::string_view text,
                    const StrokeFont& font);

// The built-in images, generated at build time: 1 triplex, 2 small.
extern const uint8_t kTriplexFontImage[];
extern const long kTriplexFontBytes;
extern const uint8_t kSmallFontImage[];
extern const long kSmallFontBytes;

} // namespace platform
