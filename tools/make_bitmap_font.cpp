// Builds the 8 x 8 glyphs of every Mazovia byte from Debian console fonts, each byte range
// from the font that draws it right.
//   make_bitmap_font --nordic cp865-8x8.psf.gz --western cp850-8x8.psf.gz
//                    --unicode Uni2-VGA8.psf.gz --ukrainian koi8u_8x8.psf.gz
//                    [--sheet SHEET.png] OUT.inc
// The sheet shows all 256 glyphs at four times their size, 16 to a row, for a person to look
// over after a change of sources.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <zlib.h>

#include "panekit/platform/mazovia.h"
#include "tools/console_font.h"

namespace {

bool Fail(const std::string& message) {
    std::fprintf(stderr, "make_bitmap_font: %s\n", message.c_str());
    return false;
}

// The source fonts, in the order of the options.
enum Source { kNordic, kWestern, kUnicode, kUkrainian, kSourceCount };
struct SourceOption {
    const char* option;
    consolefont::Layout layout;
};
const SourceOption kSourceOptions[kSourceCount] = {
    {"--nordic", consolefont::Layout::CodePage865},
    {"--western", consolefont::Layout::CodePage850},
    {"--unicode", consolefont::Layout::UnicodeTable},
    {"--ukrainian", consolefont::Layout::UnicodeTable},
};

// Which fonts a byte range is taken from, first choice first. Code page 865 draws 437's
// shapes, the double box lines and the Greek and mathematical signs right, where Uni2-VGA8's
// bitmaps are wrong (its pi slot holds three bars); it lacks the Polish letters and has its
// own letters where 437 has the cent and yen signs and the closing guillemet, which 850 has.
// Its bullet is its middle dot; koi8u draws the larger one.
struct Range {
    int first, last;
    std::vector<Source> sources;
};
const Range kPlan[] = {
    {0x01, 0x7F, {kNordic}}, {0x80, 0xAF, {kNordic, kWestern, kUnicode}},
    {0xB0, 0xF8, {kNordic}}, {0xF9, 0xF9, {kUkrainian}},
    {0xFA, 0xFF, {kNordic}},
};

// Shapes drawn here, which replace the fonts': Uni2-VGA8 gives N-acute the L-cedilla glyph,
// its capital S-acute is its small one a column wider, and 850's capital O-acute is a short
// diamond. Each is a capital six rows tall under a one-row mark that touches the body only at
// a corner (a mark resting on the top stroke made "SŚ" read as "SS"); their small letters have
// five-row bodies under two-row marks.
struct DrawnGlyph {
    char32_t cp;
    uint8_t rows[8];
};
const DrawnGlyph kDrawn[] = {
    {0x0143, {0x18, 0xC6, 0xE6, 0xF6, 0xDE, 0xCE, 0xC6, 0x00}}, // N with acute
    {0x00D3, {0x06, 0x78, 0xC6, 0xC6, 0xC6, 0xC6, 0x7C, 0x00}}, // O with acute
    {0x015A, {0x06, 0x78, 0xC6, 0x70, 0x1C, 0xC6, 0x7C, 0x00}}, // S with acute
};

// Apart from the blanks (byte 0, the space, the no-break space) no two bytes may share a
// glyph, or a source has sent one character to another's shape.
bool GlyphsDistinct(const uint8_t glyphs[256][8]) {
    auto blank = [](int byte) { return byte == 0x00 || byte == 0x20 || byte == 0xFF; };
    for (int a = 0; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b) {
            if (blank(a) && blank(b)) continue;
            if (std::equal(glyphs[a], glyphs[a] + 8, glyphs[b])) {
                std::fprintf(stderr, "make_bitmap_font: bytes 0x%02X and 0x%02X look the same\n", a,
                             b);
                return false;
            }
        }
    return true;
}

void PutU32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift & 0xFF);
}

void PutChunk(std::string& png, const char* type, const std::string& data) {
    std::string body = std::string(type, 4) + data;
    PutU32(png, static_cast<uint32_t>(data.size()));
    png += body;
    PutU32(png, static_cast<uint32_t>(
                    crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// A grey PNG: ink black on light grey cells, white between them.
bool WriteSheet(const std::string& path, const uint8_t glyphs[256][8]) {
    constexpr int kScale = 4, kCell = 8 * kScale + 8, kSide = 16 * kCell + 8;
    std::string rows;
    for (int y = 0; y < kSide; ++y) {
        rows += '\0';
        for (int x = 0; x < kSide; ++x) {
            int cx = (x - 8) % kCell, cy = (y - 8) % kCell;
            int byte = (y - 8) / kCell * 16 + (x - 8) / kCell;
            bool inCell = x >= 8 && y >= 8 && cx < 8 * kScale && cy < 8 * kScale;
            bool ink = inCell && (glyphs[byte][cy / kScale] & (0x80 >> cx / kScale));
            rows += static_cast<char>(ink ? 0 : inCell ? 230 : 255);
        }
    }
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                 reinterpret_cast<const Bytef*>(rows.data()), rows.size()) != Z_OK)
        return Fail("cannot pack the sheet");
    packed.resize(packedSize);
    std::string header;
    PutU32(header, kSide);
    PutU32(header, kSide);
    header += std::string("\x08\x00\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    std::string temporary = path + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    bool ok = out && std::fwrite(png.data(), 1, png.size(), out) == png.size();
    ok = out && std::fclose(out) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temporary.c_str());
        return Fail("cannot write " + path);
    }
    return true;
}

const Range* RangeOf(int byte) {
    for (const Range& range : kPlan)
        if (byte >= range.first && byte <= range.last) return &range;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    std::string paths[kSourceCount], outPath, sheetPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool known = false;
        if (arg == "--sheet" && i + 1 < argc) {
            sheetPath = argv[++i];
            continue;
        }
        for (int s = 0; s < kSourceCount; ++s)
            if (arg == kSourceOptions[s].option && i + 1 < argc) {
                paths[s] = argv[++i];
                known = true;
            }
        if (!known && arg.rfind("--", 0) != 0 && outPath.empty()) {
            outPath = arg;
            known = true;
        }
        if (!known) outPath.clear(), i = argc;
    }
    bool complete = !outPath.empty();
    for (const std::string& path : paths)
        complete = complete && !path.empty();
    if (!complete) {
        std::fprintf(stderr, "usage: make_bitmap_font --nordic F --western F --unicode F "
                             "--ukrainian F [--sheet SHEET.png] OUT.inc\n");
        return 2;
    }
    consolefont::ConsoleFont fonts[kSourceCount];
    for (int s = 0; s < kSourceCount; ++s) {
        std::string error;
        if (!consolefont::ReadConsoleFont(paths[s], kSourceOptions[s].layout, fonts[s], error))
            return Fail(error), 1;
    }

    uint8_t glyphs[256][8] = {};
    for (int byte = 1; byte < 256; ++byte) {
        char32_t cp = mazovia::kToUnicode[byte];
        const DrawnGlyph* drawn = nullptr;
        for (const DrawnGlyph& d : kDrawn)
            if (d.cp == cp) drawn = &d;
        if (drawn) {
            std::copy(drawn->rows, drawn->rows + 8, glyphs[byte]);
            continue;
        }
        bool found = false;
        for (Source s : RangeOf(byte)->sources)
            found = found || consolefont::GlyphRows(fonts[s], cp, glyphs[byte]);
        if (!found) {
            std::fprintf(stderr, "make_bitmap_font: no font of byte 0x%02X draws U+%04X\n", byte,
                         static_cast<unsigned>(cp));
            return 1;
        }
    }
    if (!GlyphsDistinct(glyphs)) return 1;
    if (!sheetPath.empty() && !WriteSheet(sheetPath, glyphs)) return 1;

    std::string temporary = outPath + ".tmp";
    FILE* out = std::fopen(temporary.c_str(), "w");
    if (!out) return Fail("cannot write " + temporary), 1;
    std::fprintf(out, "// Generated by tools/make_bitmap_font from Debian console fonts; do not "
                      "edit.\n");
    std::fprintf(out, "// Rows top to bottom, most significant bit leftmost.\n");
    std::fprintf(out, "#include <cstdint>\n\nnamespace platform {\n\n"
                      "const uint8_t kBitmapFont8x8[256][8] = {\n");
    for (int byte = 0; byte < 256; ++byte) {
        std::fprintf(out, "    {");
        for (int row = 0; row < 8; ++row)
            std::fprintf(out, "0x%02X%s", glyphs[byte][row], row < 7 ? ", " : "");
        std::fprintf(out, "}, // %02X\n", byte);
    }
    std::fprintf(out, "};\n\n} // namespace platform\n");
    bool ok = !std::ferror(out);
    ok = std::fclose(out) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), outPath.c_str()) == 0;
    if (!ok) {
        std::remove(temporary.c_str());
        return Fail("cannot write " + outPath), 1;
    }
    return 0;
}
