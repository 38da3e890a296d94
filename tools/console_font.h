// Reading PSF console fonts: the 8 x 8 glyphs and the code point each glyph draws.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace consolefont {

// How a font tells which character a glyph is: by its own Unicode table, or by standing in
// the order of a DOS code page (console-data's 8 x 8 fonts have no table).
enum class Layout { UnicodeTable, CodePage850, CodePage865 };

struct ConsoleFont {
    std::vector<uint8_t> bytes;
    std::size_t glyphStart = 0;
    std::map<char32_t, int> glyphOf; // code point -> glyph index
};

// Fills `font`; on failure `error` says why.
bool ReadConsoleFont(const std::string& path, Layout layout, ConsoleFont& font, std::string& error);

// The eight rows of the glyph drawing the code point; false when the font has none.
bool GlyphRows(const ConsoleFont& font, char32_t cp, uint8_t rows[8]);

} // namespace consolefont
