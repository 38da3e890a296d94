#include "panekit/platform/internal/stroke_font.h"

#include <cstring>

#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/framebuffer.h"

namespace platform {

namespace {

// Pixels per design unit at each size, relative to size 4, as num / den.
struct Ratio {
    int num, den;
};
constexpr Ratio kSizeScale[11] = {{1, 1}, {3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                  {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};

// Slot 0 stands for the bitmap font and stays empty.
struct FontTable {
    StrokeFont fonts[kStrokeFontSlots];
    bool used[kStrokeFontSlots];
    bool ready;
};
FontTable table;

uint32_t ReadU16(const uint8_t* p) {
    return p[0] | p[1] << 8;
}
uint32_t ReadU32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void StartFontTable(FontTable& t) {
    if (t.ready) return;
    t.ready = true;
    t.used[bgi::TRIPLEX_FONT] =
        ParseStrokeFont(kTriplexFontImage, kTriplexFontBytes, t.fonts[bgi::TRIPLEX_FONT]);
    t.used[bgi::SMALL_FONT] =
        ParseStrokeFont(kSmallFontImage, kSmallFontBytes, t.fonts[bgi::SMALL_FONT]);
}

bool GlyphPointsValid(const uint8_t* entry, uint32_t pointsStart, uint32_t size,
                      const uint8_t* image) {
    uint32_t offset = ReadU32(entry);
    uint32_t count = ReadU16(entry + 4);
    if (entry[7] != 0) return false;
    if (count == 0) return true;
    if (offset < pointsStart || offset > size || count > (size - offset) / 2) return false;
    const uint8_t* p = image + offset;
    for (uint32_t k = 0; k < count; ++k, p += 2) {
        bool lift = static_cast<int8_t>(p[0]) == kStrokePenUp;
        // A lift must carry y = 0 and sit between two points, never first or last.
        if (lift && (p[1] != 0 || k == 0 || k + 1 == count)) return false;
    }
    return true;
}

// Pixels of a design-unit coordinate at a size, rounded to nearest (halves away from zero).
int ScaleUnits(int units, int size, const StrokeFont& font) {
    Ratio r = kSizeScale[size];
    long num = static_cast<long>(units) * r.num * 2;
    long den = static_cast<long>(r.den) * font.unitsPerPixel * 2;
    return static_cast<int>(num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
}

int ClampSize(int size) {
    return size < 1 ? 1 : size > 10 ? 10 : size;
}

const uint8_t* GlyphEntry(uint8_t code, const StrokeFont& font) {
    return font.image + kStrokeHeaderBytes + code * kStrokeGlyphEntryBytes;
}

} // namespace

bool ParseStrokeFont(const void* image, long size_bytes, StrokeFont& font) {
    const uint8_t* bytes = static_cast<const uint8_t*>(image);
    if (!bytes || size_bytes < kStrokeNoticeOffset || size_bytes > 0x7FFFFFFF) return false;
    uint32_t size = static_cast<uint32_t>(size_bytes);
    if (std::memcmp(bytes, "PKSF", kStrokeMagicBytes) != 0 || bytes[4] != kStrokeVersion)
        return false;
    int unitsPerPixel = bytes[5];
    int top = static_cast<int8_t>(bytes[14]);
    int baseline = static_cast<int8_t>(bytes[15]);
    int bottom = static_cast<int8_t>(bytes[16]);
    uint32_t noticeBytes = ReadU16(bytes + 18);
    if (unitsPerPixel < 1 || unitsPerPixel > 16 || !(top < baseline && baseline <= bottom))
        return false;
    if (bytes[17] != 0 || ReadU32(bytes + 28) != 0 || bytes[6] == 0) return false;
    if (ReadU32(bytes + 20) != size) return false;
    if (noticeBytes > size - kStrokeNoticeOffset) return false;
    if (ReadU32(bytes + 24) !=
        StrokeChecksum(bytes + kStrokeHeaderBytes, size - kStrokeHeaderBytes))
        return false;
    uint32_t pointsStart = kStrokeNoticeOffset + noticeBytes;
    for (int code = 0; code < 256; ++code) {
        const uint8_t* entry = bytes + kStrokeHeaderBytes + code * kStrokeGlyphEntryBytes;
        if (!GlyphPointsValid(entry, pointsStart, size, bytes)) return false;
    }
    font = {bytes, size, unitsPerPixel, top, baseline, bottom};
    return true;
}

int RegisterStrokeFont(const void* image, long size_bytes) {
    StartFontTable(table);
    StrokeFont font;
    if (!ParseStrokeFont(image, size_bytes, font)) return bgi::grInvalidFont;
    for (int n = bgi::SMALL_FONT + 1; n < kStrokeFontSlots; ++n)
        if (table.used[n] && table.fonts[n].image == font.image &&
            table.fonts[n].sizeBytes == font.sizeBytes)
            return n;
    for (int n = bgi::SMALL_FONT + 1; n < kStrokeFontSlots; ++n)
        if (!table.used[n]) {
            table.fonts[n] = font;
            table.used[n] = true;
            return n;
        }
    return bgi::grInvalidFont;
}

const StrokeFont* FindStrokeFont(int number) {
    StartFontTable(table);
    if (number < 1 || number >= kStrokeFontSlots || !table.used[number]) return nullptr;
    return &table.fonts[number];
}

int MeasureStrokeLength(std::string_view text, int size, const StrokeFont& font) {
    int units = 0;
    for (char c : text)
        units += GlyphEntry(static_cast<uint8_t>(c), font)[6];
    return ScaleUnits(units, ClampSize(size), font);
}

int MeasureStrokeCell(int size, const StrokeFont& font) {
    return ScaleUnits(font.bottom - font.top, ClampSize(size), font) + 1;
}

void DrawStrokeText(int x, int y, int direction, int size, int color, std::string_view text,
                    const StrokeFont& font) {
    size = ClampSize(size);
    int length = MeasureStrokeLength(text, size, font);
    int cell = MeasureStrokeCell(size, font);
    int pen = 0; // design units along the text
    for (char c : text) {
        const uint8_t* entry = GlyphEntry(static_cast<uint8_t>(c), font);
        const uint8_t* p = font.image + ReadU32(entry);
        uint32_t count = ReadU16(entry + 4);
        bool down = false;
        int lastX = 0, lastY = 0;
        for (uint32_t k = 0; k < count; ++k, p += 2) {
            if (static_cast<int8_t>(p[0]) == kStrokePenUp) {
                down = false;
                continue;
            }
            int along = ScaleUnits(pen + static_cast<int8_t>(p[0]), size, font);
            int across = ScaleUnits(static_cast<int8_t>(p[1]) - font.top, size, font);
            // Direction 1 turns the text a quarter counter-clockwise around its cell.
            int px = direction == 1 ? x - cell + across : x + along;
            int py = direction == 1 ? y + length - along : y + across;
            if (down)
                PlotLine(lastX, lastY, px, py, color);
            else
                PlotPixel(px, py, color);
            lastX = px;
            lastY = py;
            down = true;
        }
        pen += entry[6];
    }
}

} // namespace platform
