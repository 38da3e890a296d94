// The information box: its texts where the layout puts them, and the sparkle that lights the
// heading's letters in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chempad/shell/help.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/mazovia.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

constexpr int kX = 113, kY = 99;
// Named as the title bar of the table screen names the program.
const std::string kHeading = "ChemPad 1.0";

// The pixels of one colour on the screen.
std::set<std::pair<int, int>> PixelsOf(int color) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (bgi::getpixel(x, y) == color) pixels.insert({x, y});
    return pixels;
}

struct LitLetter {
    int x;
    int color;
    std::string letter;
};

// The single letters drawn over the heading, in order.
std::vector<LitLetter> LitLetters(const std::vector<std::string>& trace) {
    const std::regex line("text (\\d+) " + std::to_string(kY + 24) +
                          " font=1 dir=0 size=4 color=(\\d+) \"(.)\"");
    std::vector<LitLetter> letters;
    std::smatch m;
    for (const std::string& l : trace)
        if (std::regex_match(l, m, line))
            letters.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
    return letters;
}

class InformationTest : public ScreenTest {};

TEST_F(InformationTest, TextsAndButtonLieWhereTheLayoutPutsThem) {
    QueueInput("key Esc\n");
    std::vector<std::string> trace = TraceLinesOf([] { ShowInformation(kX, kY); });
    EXPECT_TRUE(Drawn(trace, TextLine(kX + 9, kY + 11, 15, "Informacja o programie")));
    EXPECT_TRUE(Drawn(trace, TextLine(kX + 44, kY + 66, 0, "Program do nauki chemii")));
    EXPECT_TRUE(Drawn(trace, TextLine(kX + 55, kY + 222, 0, "Miłej nauki!")));
    EXPECT_EQ(bgi::getpixel(kX + 399, kY + 100), 0) << "the window's outline";
}

TEST_F(InformationTest, SparkleLightsEachLetterOfTheHeadingInPlace) {
    // A little over one pass of eleven steps of 111 ms.
    QueueInput("wait 1400\nkey Space\n");
    std::vector<std::string> trace = TraceLinesOf([] { ShowInformation(kX, kY); });
    int waits = 0;
    for (const std::string& l : trace)
        waits += l == "wait 111";
    EXPECT_GE(waits, 12);
    std::vector<LitLetter> lit = LitLetters(trace);
    ASSERT_GE(lit.size(), 11u);
    const std::string letters = "ChemPad1.0";
    const std::set<int> sparkleColors = {14, 15, 12, 10, 11};
    for (size_t i = 0; i < lit.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lit[i].letter, std::string(1, letters[i % 10]));
        if (i < 10)
            EXPECT_EQ(lit[i].color, 14) << "the first pass is yellow";
        else
            EXPECT_TRUE(sparkleColors.count(lit[i].color));
    }

    // Each lit letter covers only ink of the heading drawn whole.
    FillScreen(bgi::BLACK);
    bgi::settextstyle(bgi::TRIPLEX_FONT, 0, 4);
    bgi::setcolor(bgi::BLUE);
    bgi::outtextxy(kX + 44, kY + 24, kHeading);
    const std::set<std::pair<int, int>> heading = PixelsOf(1);
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(lit[i].letter);
        FillScreen(bgi::BLACK);
        bgi::setcolor(bgi::YELLOW);
        bgi::outtextxy(lit[i].x, kY + 24, mazovia::FromUtf8(lit[i].letter));
        const std::set<std::pair<int, int>> letter = PixelsOf(14);
        EXPECT_FALSE(letter.empty());
        int outside = 0;
        for (const auto& p : letter)
            outside += heading.count(p) == 0;
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(InformationTest, ClosesOnItsKeysAndTheOkButton) {
    for (const char* script :
         {"key Esc\n", "key Enter\n", "key Space\n", "key o\n", "click 430 150\n"}) {
        SCOPED_TRACE(script);
        QueueInput(script);
        std::vector<std::string> trace = TextLinesOf([] { ShowInformation(kX, kY); });
        // The button's hot letter: once when drawn, once more when drawn pressed at the end.
        const std::string hotLetter = TextLine(kX + 328, kY + 52, 14, "O");
        EXPECT_EQ(std::count(trace.begin(), trace.end(), hotLetter), 2);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(), hotLetter);
    }
}

} // namespace
