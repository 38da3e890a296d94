#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/bitmap_font.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/stroke_font.h"
#include "panekit/platform/mazovia.h"

#ifndef CHR_DIR
#define CHR_DIR "../chempad-run/DATA" // ctest runs the tests in build/tests
#endif

namespace {

struct Box {
    int left = 10000, top = 10000, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class Text : public testing::Test {
  protected:
    void SetUp() override {
        bgi::setviewport(0, 0, 639, 479, 1);
        bgi::setactivepage(0);
        bgi::cleardevice();
        bgi::setcolor(bgi::WHITE);
        bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    }
    void TearDown() override {
        bgi::setviewport(0, 0, 639, 479, 1);
        bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    }

    static int Pixel(int x, int y) { return platform::PagePixels(0)[y * 640 + x]; }

    // Screen pixels that are not colour 0.
    static Box Inked() {
        Box box;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (Pixel(x, y)) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }

    static std::vector<uint8_t> Screen() {
        const uint8_t* p = platform::PagePixels(0);
        return std::vector<uint8_t>(p, p + 640 * 480);
    }

    static Box DrawAlone(int font, int direction, int size, int x, int y, std::string_view text) {
        bgi::cleardevice();
        bgi::settextstyle(font, direction, size);
        bgi::outtextxy(x, y, text);
        return Inked();
    }
};

bool GlyphBit(uint8_t code, int gx, int gy) {
    return platform::kBitmapFont8x8[code][gy] & (0x80 >> gx);
}

const char* const kPolishLetters[][2] = {
    {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ó", "o"},
    {"ś", "s"}, {"ź", "z"}, {"ż", "z"}, {"Ą", "A"}, {"Ć", "C"}, {"Ę", "E"},
    {"Ł", "L"}, {"Ń", "N"}, {"Ó", "O"}, {"Ś", "S"}, {"Ź", "Z"}, {"Ż", "Z"},
};

TEST(BitmapFont, HasTheCodePageShapes) {
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(platform::kBitmapFont8x8[0x00][row], 0) << "byte 0 is blank";
        EXPECT_EQ(platform::kBitmapFont8x8[0x20][row], 0) << "space";
        EXPECT_EQ(platform::kBitmapFont8x8[0xDB][row], 0xFF) << "full block";
    }
    // The shades darken in order; the frame line crosses the whole cell.
    auto ink = [](uint8_t code) {
        int n = 0;
        for (uint8_t row : platform::kBitmapFont8x8[code])
            n += std::popcount(row);
        return n;
    };
    EXPECT_LT(ink(0xB0), ink(0xB1));
    EXPECT_LT(ink(0xB1), ink(0xB2));
    EXPECT_TRUE(std::any_of(platform::kBitmapFont8x8[0xC4], platform::kBitmapFont8x8[0xC4] + 8,
                            [](uint8_t row) { return row == 0xFF; }));
}

TEST_F(Text, BitmapGlyphPixelsScaleIntoBlocksInTheCurrentColour) {
    struct Case {
        const char* text;
        int size;
        bgi::Color color;
    } cases[] = {
        {"A", 1, bgi::RED}, {"Ag", 2, bgi::YELLOW}, {"ż", 1, bgi::BLUE}, {"Ł", 3, bgi::LIGHTRED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string bytes = mazovia::FromUtf8(c.text);
        bgi::cleardevice();
        const int x = 101, y = 37;
        const int w = 8 * c.size * static_cast<int>(bytes.size()), h = 8 * c.size;
        bgi::setfillstyle(bgi::SOLID_FILL, bgi::GREEN);
        bgi::bar(x - 3, y - 3, x + w + 2, y + h + 2);
        bgi::setcolor(c.color);
        bgi::settextstyle(bgi::DEFAULT_FONT, 0, c.size);
        bgi::outtextxy(x, y, bytes);
        int wrong = 0;
        for (int sy = y - 3; sy <= y + h + 2; ++sy)
            for (int sx = x - 3; sx <= x + w + 2; ++sx) {
                int px = sx - x, py = sy - y;
                bool inside = px >= 0 && py >= 0 && px < w && py < h;
                bool ink = inside && GlyphBit(static_cast<uint8_t>(bytes[px / (8 * c.size)]),
                                              px / c.size % 8, py / c.size);
                wrong += Pixel(sx, sy) != (ink ? c.color : 2);
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(Pixel(x + w + 3, y), 0);
    }
}

TEST_F(Text, BitmapTextUpwardSitsLeftOfXWithTheFirstCharacterAtTheBottom) {
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        bgi::cleardevice();
        const std::string text = "AW";
        const int x = 300, y = 100, s = size, n = 2;
        bgi::settextstyle(bgi::DEFAULT_FONT, 1, size);
        bgi::outtextxy(x, y, text);
        int wrong = 0;
        for (int sy = y - 4; sy < y + 8 * s * n + 4; ++sy)
            for (int sx = x - 8 * s - 4; sx < x + 4; ++sx) {
                // Undo the quarter turn: rows count up from the bottom along the text.
                int along = y + 8 * s * n - 1 - sy, across = sx - (x - 8 * s);
                bool inside = along >= 0 && along < 8 * s * n && across >= 0 && across < 8 * s;
                bool ink = inside && GlyphBit(static_cast<uint8_t>(text[along / (8 * s)]),
                                              along / s % 8, across / s);
                wrong += Pixel(sx, sy) != (ink ? 15 : 0);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Text, TextIsClippedToTheViewportAndPlacedRelativeToIt) {
    bgi::setviewport(200, 150, 219, 159, 1);
    bgi::outtextxy(-3, 2, "WWWWWW");
    int wrong = 0;
    for (int sy = 140; sy < 170; ++sy)
        for (int sx = 190; sx < 230; ++sx) {
            int px = sx - 200 + 3, py = sy - 152;
            bool visible = sx >= 200 && sx <= 219 && sy >= 150 && sy <= 159;
            bool ink = visible && py >= 0 && py < 8 && GlyphBit('W', px % 8, py);
            wrong += Pixel(sx, sy) != (ink ? 15 : 0);
        }
    EXPECT_EQ(wrong, 0);

    bgi::cleardevice();
    bgi::setviewport(200, 150, 219, 159, 1);
    bgi::settextstyle(bgi::TRIPLEX_FONT, 0, 4);
    bgi::outtextxy(-10, -10, "WWWWWW");
    Box box = Inked();
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.left, 200);
    EXPECT_LE(box.right, 219);
    EXPECT_GE(box.top, 150);
    EXPECT_LE(box.bottom, 159);
}

TEST_F(Text, AnUnknownFontFallsBackToTheBitmapFont) {
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 2);
    bgi::outtextxy(10, 10, "Ab");
    std::vector<uint8_t> expected = Screen();
    for (int font : {19, 77, -1}) {
        SCOPED_TRACE(font);
        bgi::cleardevice();
        bgi::settextstyle(font, 0, 2);
        bgi::outtextxy(10, 10, "Ab");
        EXPECT_EQ(Screen(), expected);
    }
}

TEST_F(Text, PolishLettersDifferFromTheirBaseLettersInEveryBuiltInFont) {
    for (int font : {bgi::DEFAULT_FONT, bgi::TRIPLEX_FONT, bgi::SMALL_FONT}) {
        for (const auto& letter : kPolishLetters) {
            SCOPED_TRACE(std::string(letter[0]) + " in font " + std::to_string(font));
            std::string polish = mazovia::FromUtf8(letter[0]);
            ASSERT_EQ(polish.size(), 1u);
            Box accented = DrawAlone(font, 0, 4, 50, 50, polish);
            std::vector<uint8_t> withAccent = Screen();
            DrawAlone(font, 0, 4, 50, 50, letter[1]);
            EXPECT_FALSE(accented.empty());
            EXPECT_NE(withAccent, Screen());
        }
    }
}

TEST_F(Text, TriplexFitsTheLayoutsBuiltForIt) {
    const int x = 20, y = 100;
    // Size 1 capitals are about 12 pixels tall.
    Box symbol = DrawAlone(bgi::TRIPLEX_FONT, 0, 1, x, y, "H");
    EXPECT_GE(symbol.height(), 11);
    EXPECT_LE(symbol.height(), 14);

    // A nine-letter splash title at size 8 inside a 499-pixel window.
    Box title = DrawAlone(bgi::TRIPLEX_FONT, 0, 8, x, y, "Geometria");
    EXPECT_LE(title.width(), 460);
    EXPECT_GT(title.width(), 400);

    // A size 4 heading, descenders included, above a rule 45 pixels below its y.
    Box heading = DrawAlone(bgi::TRIPLEX_FONT, 0, 4, x, y, mazovia::FromUtf8("Klawiszologią"));
    EXPECT_GE(heading.top, y);
    EXPECT_LT(heading.bottom, y + 45);
    EXPECT_GT(heading.height(), 25);
}

TEST_F(Text, AnElementCellHoldsNumberSymbolAndMassApart) {
    // The 33 x 45 cell at (x, y): number and mass in the small font, symbol in triplex 1.
    const int x = 100, y = 100;
    Box number = DrawAlone(bgi::SMALL_FONT, 0, 4, x + 3, y + 2, "104");
    Box symbol = DrawAlone(bgi::TRIPLEX_FONT, 0, 1, x + 1, y + 11, "Na");
    Box mass = DrawAlone(bgi::SMALL_FONT, 0, 4, x + 2, y + 32, "140,1");
    for (const Box& box : {number, symbol, mass}) {
        ASSERT_FALSE(box.empty());
        EXPECT_GT(box.left, x);
        EXPECT_LT(box.right, x + 33);
        EXPECT_GT(box.top, y);
        EXPECT_LT(box.bottom, y + 45);
    }
    EXPECT_LT(number.bottom, symbol.top);
    EXPECT_LT(symbol.bottom, mass.top);
}

TEST_F(Text, StrokeTextUpwardIsTheHorizontalTextTurnedCounterClockwise) {
    const int x = 300, y = 50;
    const platform::StrokeFont& font = *platform::FindStrokeFont(bgi::TRIPLEX_FONT);
    for (int size : {1, 4}) {
        SCOPED_TRACE(size);
        const std::string text = "Wg   ";
        int length = platform::MeasureStrokeLength(text, size, font);
        int cell = platform::MeasureStrokeCell(size, font);
        Box flat = DrawAlone(bgi::TRIPLEX_FONT, 0, size, x, y, text);
        Box up = DrawAlone(bgi::TRIPLEX_FONT, 1, size, x, y, text);
        EXPECT_GE(up.left, x - cell);
        EXPECT_LT(up.right, x);
        EXPECT_NEAR(up.left, x - cell + (flat.top - y), 1);
        EXPECT_NEAR(up.right, x - cell + (flat.bottom - y), 1);
        // The first character at the bottom, the trailing spaces above it.
        EXPECT_NEAR(up.bottom, y + length - (flat.left - x), 1);
        EXPECT_NEAR(up.top, y + length - (flat.right - x), 1);
        EXPECT_GT(up.top, y + length / 3);
    }
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return bytes;
}

void PutU32(std::vector<uint8_t>& image, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k)
        image[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

void Reseal(std::vector<uint8_t>& image) {
    PutU32(image, 24,
           platform::StrokeChecksum(image.data() + platform::kStrokeHeaderBytes,
                                    static_cast<uint32_t>(image.size()) -
                                        platform::kStrokeHeaderBytes));
}

size_t EntryOf(uint8_t code) {
    return platform::kStrokeHeaderBytes + code * platform::kStrokeGlyphEntryBytes;
}

uint32_t U32At(const std::vector<uint8_t>& image, size_t at) {
    return image[at] | image[at + 1] << 8 | image[at + 2] << 16 |
           static_cast<uint32_t>(image[at + 3]) << 24;
}

TEST(RegisterFont, AcceptsAGeneratedFontFileAndDrawsWithIt) {
    static std::vector<uint8_t> file = ReadFile(CHR_DIR "/GOTH.CHR");
    ASSERT_GT(file.size(), 2080u) << CHR_DIR "/GOTH.CHR";
    int number = bgi::registerbgifont(file.data(), static_cast<long>(file.size()));
    ASSERT_GE(number, 3);
    EXPECT_EQ(bgi::registerbgifont(file.data(), static_cast<long>(file.size())), number)
        << "the same image keeps its number";

    bgi::setviewport(0, 0, 639, 479, 1);
    bgi::cleardevice();
    bgi::settextstyle(number, 0, 4);
    EXPECT_EQ(platform::Draw().textFont, number);
    bgi::outtextxy(10, 10, "Gothic");
    std::vector<uint8_t> gothic(platform::PagePixels(0), platform::PagePixels(0) + 640 * 480);
    bgi::cleardevice();
    bgi::settextstyle(bgi::TRIPLEX_FONT, 0, 4);
    bgi::outtextxy(10, 10, "Gothic");
    std::vector<uint8_t> triplex(platform::PagePixels(0), platform::PagePixels(0) + 640 * 480);
    EXPECT_NE(gothic, triplex);
    EXPECT_NE(std::count(gothic.begin(), gothic.end(), 15), 0);
    bgi::cleardevice();
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
}

TEST(RegisterFont, RefusesMalformedImages) {
    // Registered images must outlive the font table.
    static const std::vector<uint8_t> good(platform::kSmallFontImage,
                                           platform::kSmallFontImage + platform::kSmallFontBytes);
    const uint8_t a = 'a';
    const uint32_t aOffset = U32At(good, EntryOf(a));
    struct Case {
        const char* fault;
        void (*spoil)(std::vector<uint8_t>&, uint32_t);
    } cases[] = {
        {"truncated", [](std::vector<uint8_t>& im, uint32_t) { im.resize(im.size() / 2); }},
        {"header only", [](std::vector<uint8_t>& im, uint32_t) { im.resize(40); }},
        {"one byte short", [](std::vector<uint8_t>& im, uint32_t) { im.pop_back(); }},
        {"garbled point", [](std::vector<uint8_t>& im, uint32_t at) { im[at + 3] ^= 0x5A; }},
        {"wrong magic", [](std::vector<uint8_t>& im, uint32_t) { im[0] = 'X'; }},
        {"future version", [](std::vector<uint8_t>& im, uint32_t) { im[4] = 2; }},
        {"offset past the end",
         [](std::vector<uint8_t>& im, uint32_t) {
             PutU32(im, EntryOf('a'), static_cast<uint32_t>(im.size()) + 100);
             Reseal(im);
         }},
        {"count past the end",
         [](std::vector<uint8_t>& im, uint32_t) {
             im[EntryOf('a') + 4] = 0xFF;
             im[EntryOf('a') + 5] = 0xFF;
             Reseal(im);
         }},
        {"points inside the table",
         [](std::vector<uint8_t>& im, uint32_t) {
             PutU32(im, EntryOf('a'), 40);
             Reseal(im);
         }},
        {"notice longer than the image",
         [](std::vector<uint8_t>& im, uint32_t) {
             im[18] = 0xFF;
             im[19] = 0xFF;
             Reseal(im);
         }},
        {"baseline above the top",
         [](std::vector<uint8_t>& im, uint32_t) {
             im[15] = static_cast<uint8_t>(-20);
             Reseal(im);
         }},
        {"stroke ending in a lift",
         [](std::vector<uint8_t>& im, uint32_t at) {
             uint32_t count = im[EntryOf('a') + 4] | im[EntryOf('a') + 5] << 8;
             im[at + 2 * (count - 1)] = 0x80;
             im[at + 2 * (count - 1) + 1] = 0;
             Reseal(im);
         }},
    };
    ASSERT_GE(bgi::registerbgifont(good.data(), static_cast<long>(good.size())), 3)
        << "the unspoilt image is accepted";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::vector<uint8_t> image = good;
        c.spoil(image, aOffset);
        bgi::graphresult();
        EXPECT_EQ(bgi::registerbgifont(image.data(), static_cast<long>(image.size())),
                  bgi::grInvalidFont);
        EXPECT_EQ(bgi::graphresult(), bgi::grInvalidFont);
    }
    EXPECT_EQ(bgi::registerbgifont(nullptr, 5000), bgi::grInvalidFont);
}

} // namespace
