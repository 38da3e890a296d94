// Root signs, fractions and indexed texts: where each piece lands and in which colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathpad/geometry/typesetting.h"
#include "panekit/platform/graphics.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

class TypesettingTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
        bgi::setcolor(bgi::MAGENTA);
    }
    Pane pane;
};

std::vector<std::string> Dashes(int x_from, int x_to, int y, int color) {
    std::vector<std::string> lines;
    for (int x = x_from; x <= x_to; ++x)
        lines.push_back(TextLine(x, y, color, "-"));
    return lines;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(TypesettingTest, RootSignPiecesAndBar) {
    const struct {
        int length;
        int lastDashX;
    } rows[] = {{3, 102}, {1, 100}, {0, 100}, {-5, 100}, {44, 143}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.length);
        const auto expected = Joined({TextLine(80, 50, 5, "\\\\"), TextLine(86, 50, 5, "/"),
                                      TextLine(91, 45, 5, "/"), TextLine(96, 42, 5, "-")},
                                     Dashes(100, r.lastDashX, 42, 5));
        EXPECT_EQ(TextLinesOf([&] { DrawRootSign(80, 50, r.length, pane); }), expected);
    }
}

TEST_F(TypesettingTest, RootSignBarIsOneUnbrokenRowEndingAt27PlusLength) {
    DrawRootSign(100, 100, 10, pane);
    // The dash sits in the middle row of its cell; find that row from the first dash.
    int row = -1;
    for (int y = 92; y < 100 && row < 0; ++y)
        if (bgi::getpixel(119, y) == 5) row = y;
    ASSERT_GE(row, 0);
    int first = 119, last = 119;
    while (bgi::getpixel(first - 1, row) == 5)
        --first;
    while (bgi::getpixel(last + 1, row) == 5)
        ++last;
    EXPECT_LE(first, 116 + 1) << "the bar starts in the first dash's cell at x + 16";
    // The last dash's cell is x + 19 + length ... x + 26 + length.
    EXPECT_GE(last, 100 + 19 + 10 + 4);
    EXPECT_LT(last, 100 + 27 + 10);
}

TEST_F(TypesettingTest, RootSignKeepsTheCallersTextStyle) {
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 2);
    const auto lines = TextLinesOf([&] { DrawRootSign(0, 50, 1, pane); });
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("size=2"), std::string::npos);
}

TEST_F(TypesettingTest, FractionPlacesNumeratorBarAndDenominator) {
    const struct {
        const char* name;
        int bar;
        const char *num, *numPower, *den, *denPower;
        std::vector<std::string> expected;
    } rows[] = {
        {"no powers, bar 0 gives seven dashes", 0, "1", "", "2", "",
         Joined(Joined({TextLine(203, 100, 5, "1"), TextLine(211, 97, 5, "")},
                       Dashes(201, 207, 105, 5)),
                {TextLine(203, 110, 5, "2"), TextLine(211, 111, 5, "")})},
        {"denominator power moves the denominator to y + 14", 3, "Kat", "", "180", "o",
         Joined(Joined({TextLine(203, 100, 5, "Kat"), TextLine(227, 97, 5, "")},
                       Dashes(201, 203, 105, 5)),
                {TextLine(203, 114, 5, "180"), TextLine(227, 111, 5, "o")})},
        {"numerator power after the numerator", 2, "ab", "2", "c", "",
         Joined(Joined({TextLine(203, 100, 5, "ab"), TextLine(219, 97, 5, "2")},
                       Dashes(201, 202, 105, 5)),
                {TextLine(203, 110, 5, "c"), TextLine(211, 111, 5, "")})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        bgi::settextstyle(bgi::TRIPLEX_FONT, 0, 4);
        EXPECT_EQ(TextLinesOf([&] {
                      DrawFraction(200, 100, r.bar,
                                   {.numerator = PString(r.num),
                                    .numeratorPower = PString(r.numPower),
                                    .denominator = PString(r.den),
                                    .denominatorPower = PString(r.denPower)},
                                   pane);
                  }),
                  r.expected);
    }
}

TEST_F(TypesettingTest, IndexedTextPutsPowerAndIndexAfterTheText) {
    const struct {
        const char *text, *power, *index;
        std::vector<std::string> expected;
    } rows[] = {
        {"Sin",
         "2",
         "",
         {TextLine(100, 100, 5, "Sin"), TextLine(124, 96, 5, "2"), TextLine(124, 103, 5, "")}},
        {"S = a",
         "2",
         "b",
         {TextLine(100, 100, 5, "S = a"), TextLine(140, 96, 5, "2"), TextLine(140, 103, 5, "b")}},
        {"",
         "3",
         "",
         {TextLine(100, 100, 5, ""), TextLine(100, 96, 5, "3"), TextLine(100, 103, 5, "")}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        bgi::settextstyle(bgi::TRIPLEX_FONT, 1, 3);
        EXPECT_EQ(TextLinesOf([&] {
                      DrawIndexedText(100, 100, PString(r.text), PString(r.power), PString(r.index),
                                      pane);
                  }),
                  r.expected);
    }
}

TEST_F(TypesettingTest, NoPieceChangesTheDrawingColour) {
    DrawRootSign(10, 50, 5, pane);
    DrawFraction(10, 100, 5, {.numerator = PString("1"), .denominator = PString("2")}, pane);
    DrawIndexedText(10, 150, PString("x"), PString("2"), PString("i"), pane);
    EXPECT_EQ(bgi::getcolor(), 5);
    EXPECT_GT(CountColor(0, 0, 639, 479, 5), 0);
    EXPECT_EQ(CountColor(0, 0, 639, 479, 0) + CountColor(0, 0, 639, 479, 5), 640 * 480);
}

} // namespace
