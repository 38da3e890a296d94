// The special-angle table's drawing pieces: root fractions, roots and angle cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathpad/trig/special_angles.h"
#include "panekit/platform/graphics.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

class AngleTableTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
        bgi::setcolor(bgi::WHITE);
    }
    Pane pane;
};

TEST_F(AngleTableTest, RootTextAndRootFractionPlaceTheirParts) {
    const auto root = TextLinesOf([&] { DrawRootText(100, 100, 0, PString("3"), pane); });
    EXPECT_TRUE(Drawn(root, TextLine(116, 100, 15, "3")));
    EXPECT_TRUE(Drawn(root, TextLine(100, 100, 15, "\\\\")));

    const auto fraction =
        TextLinesOf([&] { DrawRootFraction(100, 100, 0, PString("3"), PString("2"), pane); });
    EXPECT_TRUE(Drawn(fraction, TextLine(116, 100, 15, "3")));
    EXPECT_TRUE(Drawn(fraction, TextLine(112, 113, 15, "2")));
    // The bar: 22 dashes from one pixel right of x, 2 + 5 pixels below the root's line.
    EXPECT_TRUE(Drawn(fraction, TextLine(101, 107, 15, "-")));
    EXPECT_TRUE(Drawn(fraction, TextLine(122, 107, 15, "-")));
    EXPECT_FALSE(Drawn(fraction, TextLine(123, 107, 15, "-")));
}

TEST_F(AngleTableTest, AngleCellsWithAndWithoutTheirFraction) {
    const struct {
        const char *numerator, *denominator, *degrees;
        int lastDashX; // 0: no fraction drawn
    } rows[] = {{"Pi", "12", "15", 114}, {"Pi", "6", "30", 107}, {"Pi", "", "180", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.degrees);
        const auto lines = TextLinesOf([&] {
            DrawAngleCell(100, 200, PString(r.numerator), PString(r.denominator),
                          PString(r.degrees), pane);
        });
        EXPECT_TRUE(Drawn(lines, TextLine(119, 222, 15, r.degrees)));
        EXPECT_TRUE(Drawn(lines, TextLine(119 + 8 * static_cast<int>(std::string(r.degrees).size()),
                                          218, 15, "o")));
        EXPECT_EQ(Drawn(lines, TextLine(103, 200, 15, r.numerator)), r.lastDashX != 0);
        if (r.lastDashX != 0) {
            EXPECT_TRUE(Drawn(lines, TextLine(103, 210, 15, r.denominator)));
            EXPECT_TRUE(Drawn(lines, TextLine(r.lastDashX, 205, 15, "-")));
            EXPECT_FALSE(Drawn(lines, TextLine(r.lastDashX + 1, 205, 15, "-")));
        }
        // The diagonal from (x, y + 33) up to (x + 44, y + 2).
        EXPECT_EQ(bgi::getpixel(100, 233), 15);
        EXPECT_EQ(bgi::getpixel(144, 202), 15);
    }
}

} // namespace
