#include "tools/console_font.h"

#include <zlib.h>

#include "panekit/platform/mazovia.h"

namespace consolefont {

namespace {

// Code page 437 differs from Mazovia only where Mazovia put its Polish letters.
constexpr std::pair<int, char32_t> kCp437Places[] = {
    {0x86, 0xE5}, {0x8D, 0xEC}, {0x8F, 0xC5}, {0x90, 0xC9},   {0x91, 0xE6}, {0x92, 0xC6},
    {0x95, 0xF2}, {0x98, 0xFF}, {0x9C, 0xA3}, {0x9E, 0x20A7}, {0xA0, 0xE1}, {0xA1, 0xED},
    {0xA3, 0xFA}, {0xA4, 0xF1}, {0xA5, 0xD1}, {0xA6, 0xAA},   {0xA7, 0xBA},
};

// Code page 865 (Nordic) is 437 with these three.
constexpr std::pair<int, char32_t> kCp865Places[] = {{0x9B, 0xF8}, {0x9D, 0xD8}, {0xAF, 0xA4}};

// The upper half of code page 850 (Western European).
constexpr char32_t kCp850Upper[128] = {
    0xC7,   0xFC,   0xE9,   0xE2,   0xE4,   0xE0,   0xE5,   0xE7,   // 80
    0xEA,   0xEB,   0xE8,   0xEF,   0xEE,   0xEC,   0xC4,   0xC5,   // 88
    0xC9,   0xE6,   0xC6,   0xF4,   0xF6,   0xF2,   0xFB,   0xF9,   // 90
    0xFF,   0xD6,   0xDC,   0xF8,   0xA3,   0xD8,   0xD7,   0x192,  // 98
    0xE1,   0xED,   0xF3,   0xFA,   0xF1,   0xD1,   0xAA,   0xBA,   // A0
    0xBF,   0xAE,   0xAC,   0xBD,   0xBC,   0xA1,   0xAB,   0xBB,   // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0xC1,   0xC2,   0xC0,   // B0
    0xA9,   0x2563, 0x2551, 0x2557, 0x255D, 0xA2,   0xA5,   0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0xE3,   0xC3,   // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0xA4,   // C8
    0xF0,   0xD0,   0xCA,   0xCB,   0xC8,   0x131,  0xCD,   0xCE,   // D0
    0xCF,   0x2518, 0x250C, 0x2588, 0x2584, 0xA6,   0xCC,   0x2580, // D8
    0xD3,   0xDF,   0xD4,   0xD2,   0xF5,   0xD5,   0xB5,   0xFE,   // E0
    0xDE,   0xDA,   0xDB,   0xD9,   0xFD,   0xDD,   0xAF,   0xB4,   // E8
    0xAD,   0xB1,   0x2017, 0xBE,   0xB6,   0xA7,   0xF7,   0xB8,   // F0
    0xB0,   0xA8,   0xB7,   0xB9,   0xB3,   0xB2,   0x25A0, 0xA0,   // F8
};

bool ReadGzip(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    uint8_t chunk[4096];
    int got;
    while ((got = gzread(in, chunk, sizeof chunk)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    bool ok = got == 0;
    gzclose(in);
    if (!ok) error = "cannot read " + path;
    return ok;
}

uint32_t U32(const std::vector<uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

void Note(ConsoleFont& font, char32_t cp, int glyph) {
    if (!font.glyphOf.count(cp)) font.glyphOf[cp] = glyph;
}

// PSF1: 4-byte header, 256 or 512 glyphs of 8 x charsize, then (with a table) u16 code
// points per glyph ending in 0xFFFF (0xFFFE starts combining sequences, which we skip).
bool ParsePsf1(ConsoleFont& font, Layout layout, std::string& error) {
    const std::vector<uint8_t>& b = font.bytes;
    int mode = b[2], height = b[3];
    int glyphs = (mode & 1) ? 512 : 256;
    if (height != 8) return error = "the console font is not 8 pixels high", false;
    font.glyphStart = 4;
    if (b.size() < 4 + static_cast<std::size_t>(glyphs) * 8) return error = "truncated", false;
    if (layout != Layout::UnicodeTable) return true;
    if (!(mode & 2)) return error = "the console font has no Unicode table", false;
    std::size_t at = 4 + static_cast<std::size_t>(glyphs) * 8;
    for (int g = 0; g < glyphs; ++g) {
        bool sequence = false;
        for (;;) {
            if (at + 2 > b.size()) return error = "truncated Unicode table", false;
            uint32_t cp = b[at] | b[at + 1] << 8;
            at += 2;
            if (cp == 0xFFFF) break;
            if (cp == 0xFFFE) sequence = true;
            if (!sequence) Note(font, cp, g);
        }
    }
    return true;
}

// PSF2: 32-byte header, then glyphs, then UTF-8 code points per glyph ending in 0xFF
// (0xFE starts sequences).
bool ParsePsf2(ConsoleFont& font, Layout layout, std::string& error) {
    const std::vector<uint8_t>& b = font.bytes;
    if (b.size() < 32) return error = "truncated PSF2 header", false;
    uint32_t headerSize = U32(b, 8), flags = U32(b, 12), glyphs = U32(b, 16);
    uint32_t glyphBytes = U32(b, 20), height = U32(b, 24), width = U32(b, 28);
    if (height != 8 || width != 8 || glyphBytes != 8)
        return error = "the console font is not 8 x 8", false;
    font.glyphStart = headerSize;
    if (layout != Layout::UnicodeTable) return true;
    if (!(flags & 1)) return error = "the console font has no Unicode table", false;
    std::size_t at = headerSize + static_cast<std::size_t>(glyphs) * glyphBytes;
    for (uint32_t g = 0; g < glyphs; ++g) {
        bool sequence = false;
        for (;;) {
            if (at >= b.size()) return error = "truncated Unicode table", false;
            if (b[at] == 0xFF) {
                ++at;
                break;
            }
            if (b[at] == 0xFE) {
                sequence = true;
                ++at;
                continue;
            }
            std::string_view rest(reinterpret_cast<const char*>(b.data()) + at, b.size() - at);
            std::size_t used = 0;
            char32_t cp = mazovia::NextCodePoint(rest, used);
            at += used;
            if (!sequence) Note(font, cp, static_cast<int>(g));
        }
    }
    return true;
}

// The code page's character at each of the font's first 256 glyphs.
void MapCodePage(ConsoleFont& font, Layout layout) {
    char32_t page[256];
    for (int byte = 0; byte < 256; ++byte)
        page[byte] = mazovia::kToUnicode[byte];
    page[0] = 0;
    for (auto [byte, cp] : kCp437Places)
        page[byte] = cp;
    if (layout == Layout::CodePage865)
        for (auto [byte, cp] : kCp865Places)
            page[byte] = cp;
    if (layout == Layout::CodePage850)
        for (int byte = 128; byte < 256; ++byte)
            page[byte] = kCp850Upper[byte - 128];
    for (int byte = 1; byte < 256; ++byte)
        Note(font, page[byte], byte);
}

} // namespace

bool ReadConsoleFont(const std::string& path, Layout layout, ConsoleFont& font,
                     std::string& error) {
    font = ConsoleFont{};
    if (!ReadGzip(path, font.bytes, error)) return false;
    const std::vector<uint8_t>& b = font.bytes;
    bool ok;
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04)
        ok = ParsePsf1(font, layout, error);
    else if (b.size() >= 32 && U32(b, 0) == 0x864AB572)
        ok = ParsePsf2(font, layout, error);
    else
        return error = path + " is not a PSF font", false;
    if (!ok) {
        error = path + ": " + error;
        return false;
    }
    if (layout != Layout::UnicodeTable) MapCodePage(font, layout);
    return true;
}

bool GlyphRows(const ConsoleFont& font, char32_t cp, uint8_t rows[8]) {
    auto found = font.glyphOf.find(cp);
    if (found == font.glyphOf.end()) return false;
    std::size_t at = font.glyphStart + static_cast<std::size_t>(found->second) * 8;
    if (at + 8 > font.bytes.size()) return false;
    for (int row = 0; row < 8; ++row)
        rows[row] = font.bytes[at + row];
    return true;
}

} // namespace consolefont
