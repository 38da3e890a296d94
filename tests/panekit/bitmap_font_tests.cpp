// Font 0 against the console fonts it is taken from: every byte from the font chosen for its
// range, where the fonts disagree, and the few shapes drawn by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "panekit/platform/internal/bitmap_font.h"
#include "panekit/platform/mazovia.h"
#include "tools/console_font.h"

namespace {

using consolefont::Layout;

struct SourceFont {
    const char* file;
    Layout layout;
};
const SourceFont kNordic{"cp865-8x8.psf.gz", Layout::CodePage865};
const SourceFont kWestern{"cp850-8x8.psf.gz", Layout::CodePage850};
const SourceFont kUnicode{"Uni2-VGA8.psf.gz", Layout::UnicodeTable};
const SourceFont kUkrainian{"koi8u_8x8.psf.gz", Layout::UnicodeTable};

consolefont::ConsoleFont Load(const SourceFont& source) {
    consolefont::ConsoleFont font;
    std::string error;
    EXPECT_TRUE(consolefont::ReadConsoleFont(std::string(CONSOLE_FONT_DIR "/") + source.file,
                                             source.layout, font, error))
        << error;
    return font;
}

bool SameAs(const consolefont::ConsoleFont& font, int byte) {
    uint8_t rows[8];
    if (!consolefont::GlyphRows(font, mazovia::kToUnicode[byte], rows)) return false;
    return std::equal(rows, rows + 8, platform::kBitmapFont8x8[byte]);
}

const char32_t kHandDrawn[] = {0x0143, 0x00D3, 0x015A}; // N-acute, O-acute, S-acute

bool HandDrawn(int byte) {
    return std::count(std::begin(kHandDrawn), std::end(kHandDrawn), mazovia::kToUnicode[byte]);
}

// Which font each byte follows. The Polish letters other than the O-acutes come from Uni2-VGA8
// (the code page fonts have none); 850 gives the signs 865 lacks and the small o-acute.
const SourceFont* FollowedFont(int byte) {
    char32_t cp = mazovia::kToUnicode[byte];
    if (byte == 0xF9) return &kUkrainian;
    if (cp == 0xA2 || cp == 0xA5 || cp == 0xBB || cp == 0xD3) return &kWestern;
    if (byte >= 0x80 && byte <= 0xAF && cp >= 0x100 && cp < 0x180) return &kUnicode;
    return &kNordic;
}

TEST(BitmapFont, EveryByteHasTheGlyphOfTheFontChosenForIt) {
    consolefont::ConsoleFont fonts[] = {Load(kNordic), Load(kWestern), Load(kUnicode),
                                        Load(kUkrainian)};
    const SourceFont* order[] = {&kNordic, &kWestern, &kUnicode, &kUkrainian};
    for (int byte = 1; byte < 256; ++byte) {
        if (HandDrawn(byte)) continue;
        const SourceFont* followed = FollowedFont(byte);
        int index = static_cast<int>(std::find(order, order + 4, followed) - order);
        EXPECT_TRUE(SameAs(fonts[index], byte))
            << "byte 0x" << std::hex << byte << " should be " << followed->file << "'s";
    }
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(platform::kBitmapFont8x8[0][row], 0) << "byte 0 is blank";
}

// Where Uni2-VGA8's bitmaps are wrong although its table names the characters right, the
// font follows code page 865.
TEST(BitmapFont, FollowsCodePage865WhereUni2DrawsOtherShapes) {
    consolefont::ConsoleFont nordic = Load(kNordic), unicode = Load(kUnicode);
    const int kDisputed[] = {
        0x1E, 0x1F,                                     // triangles drawn as arrows
        0xB5, 0xB6, 0xB9, 0xBA, 0xBB, 0xBC, 0xC8, 0xCD, // double lines drawn single
        0xE0, 0xE2, 0xE3, 0xE4, 0xE5, 0xE7, 0xE8, 0xE9, // Greek letters
        0xEA, 0xEB, 0xED, 0xEE, 0xF2, 0xF3, 0xF4, 0xF5, 0xF7, 0xFB, 0xFC};
    for (int byte : kDisputed) {
        EXPECT_TRUE(SameAs(nordic, byte)) << std::hex << byte;
        EXPECT_FALSE(SameAs(unicode, byte)) << std::hex << byte << " no longer disputed";
    }
}

TEST(BitmapFont, NoTwoCharactersShareAGlyph) {
    auto blank = [](int byte) { return byte == 0x00 || byte == 0x20 || byte == 0xFF; };
    for (int a = 0; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b) {
            if (blank(a) && blank(b)) continue;
            EXPECT_FALSE(std::equal(platform::kBitmapFont8x8[a], platform::kBitmapFont8x8[a] + 8,
                                    platform::kBitmapFont8x8[b]))
                << std::hex << a << " and " << b;
        }
}

// The first row with the body of a letter in it rather than an accent.
int FirstWideRow(int byte) {
    for (int row = 0; row < 8; ++row)
        if (std::popcount(platform::kBitmapFont8x8[byte][row]) >= 4) return row;
    return 8;
}

// Each hand-drawn capital reads as a capital beside its small letter: its body starts a row
// above the small one's, as S's does above s's; its mark sits on no pixel of the body's top
// row (a mark resting on the top stroke made "SŚ" read as "SS"); and it is not its plain
// capital.
TEST(BitmapFont, CapitalsWithMarksReadAsCapitals) {
    struct Pair {
        char32_t capital, small;
        char plain, plainSmall;
    };
    const Pair kPairs[] = {
        {0x015A, 0x015B, 'S', 's'}, {0x00D3, 0x00F3, 'O', 'o'}, {0x0143, 0x0144, 'N', 'n'}};
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(static_cast<unsigned>(pair.capital));
        const int capital = mazovia::FromUnicode(pair.capital);
        const int small = mazovia::FromUnicode(pair.small);
        const uint8_t* glyph = platform::kBitmapFont8x8[capital];
        EXPECT_LT(FirstWideRow(pair.plain), FirstWideRow(pair.plainSmall));
        EXPECT_LT(FirstWideRow(capital), FirstWideRow(small));
        EXPECT_EQ(FirstWideRow(capital), FirstWideRow(pair.plain) + 1) << "a row below its mark";
        EXPECT_EQ(glyph[0] & glyph[1], 0) << "the mark rests on the top stroke";
        EXPECT_NE(glyph[0], 0) << "no mark";
        EXPECT_FALSE(std::equal(glyph + 1, glyph + 8, platform::kBitmapFont8x8[small] + 1));
    }
}

} // namespace
