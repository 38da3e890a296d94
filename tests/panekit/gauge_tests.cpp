// Gauges: placing, signed-byte percentages, tube rows and the grey text boxes.
#include <gtest/gtest.h>

#include "tests/support/trace_capture.h"

#include <string>
#include <vector>

#include "panekit/gauge.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/trace.h"
#include "tests/support/headless_session.h"

namespace {

// A blank grey screen, as under the gauges of the dialogs.
class GaugeTest : public testing::Test {
  protected:
    void SetUp() override {
        bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
        bgi::bar(0, 0, 639, 479);
    }
    Gauge gauge;
};

TEST_F(GaugeTest, InitRoundsLengthAndRefusesBadCorners) {
    struct Row {
        int x, y, length;
        int result, newLength, unit;
    } rows[] = {
        {10, 20, 200, 1, 200, 2}, {10, 20, 250, 1, 200, 2}, {10, 20, 99, 1, 0, 0},
        {0, 20, 200, 0, 300, 2},  {10, 0, 200, 0, 300, 2},  {10, 20, 0, 0, 300, 0},
        {-5, 20, 100, 0, 300, 1},
    };
    for (const auto& row : rows) {
        Gauge g;
        ASSERT_EQ(GaugeInit(50, 60, 300, bgi::CYAN, g), 1);
        GaugeSetColor(bgi::RED, g);
        EXPECT_EQ(GaugeInit(row.x, row.y, row.length, bgi::LIGHTGRAY, g), row.result)
            << row.x << row.length;
        EXPECT_EQ(g.length, row.newLength) << row.x << " " << row.length;
        EXPECT_EQ(g.unit, row.unit) << row.length;
        EXPECT_EQ(g.barColor, 0) << "reset on every call";
        EXPECT_EQ(g.x, row.result ? row.x : 50);
        EXPECT_EQ(g.backColor, row.result ? 7 : 3);
    }
}

TEST_F(GaugeTest, FullBarFillsExactlyWithShadedRows) {
    ASSERT_EQ(GaugeInit(100, 100, 200, bgi::LIGHTGRAY, gauge), 1);
    GaugeShowH(100, PString("%"), gauge);
    EXPECT_EQ(gauge.barColor, 1) << "blue when no colour was set";
    // Both tubes: colour, colour + 8, white, colour + 8, colour.
    const int rows[] = {1, 9, 15, 9, 1};
    for (int top : {102, 108})
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(bgi::getpixel(102, top + r), rows[r]) << top + r;
            EXPECT_EQ(bgi::getpixel(302, top + r), rows[r]) << top + r;
            EXPECT_EQ(bgi::getpixel(303, top + r), 7) << "one pixel too long";
        }
}

TEST_F(GaugeTest, BarLengthFollowsPercentAndUnit) {
    struct Row {
        int percent, lastX; // last bar column; 0 for no bar
    } rows[] = {{50, 202}, {1, 104}, {0, 0}, {-5, 0}, {127, 302}, {150, 0}, {306, 202}};
    for (const auto& row : rows) {
        SetUp();
        GaugeInit(100, 100, 200, bgi::LIGHTGRAY, gauge);
        GaugeShowH(row.percent, PString(), gauge);
        if (row.lastX == 0) {
            EXPECT_EQ(bgi::getpixel(102, 104), 7) << "empty bar for " << row.percent;
        } else {
            EXPECT_EQ(bgi::getpixel(row.lastX, 104), 15) << row.percent;
            EXPECT_EQ(bgi::getpixel(row.lastX + 1, 104), 7) << row.percent;
        }
    }
}

TEST_F(GaugeTest, PercentIsASignedByte) {
    GaugeInit(100, 100, 200, bgi::LIGHTGRAY, gauge);
    auto texts = TextLinesOf([&] { GaugeShowH(150, PString("%"), gauge); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "text 200 118 font=0 dir=0 size=1 color=0 \"-106%\"");
    EXPECT_EQ(bgi::getpixel(102, 104), 7);
}

TEST_F(GaugeTest, VerticalBarGrowsUpwardAndFrameClearsIt) {
    GaugeInit(300, 400, 100, bgi::CYAN, gauge);
    GaugeSetColor(bgi::RED, gauge);
    GaugeFrameV(gauge);
    EXPECT_EQ(bgi::getpixel(304, 350), 3);
    auto texts = TextLinesOf([&] { GaugeShowV(40, PString(" %"), gauge); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "text 297 350 font=0 dir=1 size=1 color=0 \"40 %\"");
    const int columns[] = {4, 12, 15, 12, 4};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(bgi::getpixel(302 + c, 402), columns[c]);
        EXPECT_EQ(bgi::getpixel(309 + c, 362), columns[c]);
    }
    EXPECT_EQ(bgi::getpixel(304, 361), 3) << "40 % of 100 pixels ends at row 362";
    GaugeFrameV(gauge);
    EXPECT_EQ(bgi::getpixel(304, 380), 3);
}

TEST_F(GaugeTest, TextBoxIsExactlyAsLongAsTheText) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::BLACK);
    bgi::bar(0, 0, 639, 479);
    GaugeTextH(100, 100, bgi::BLACK, PString("100%"));
    EXPECT_EQ(bgi::getpixel(132, 111), 7);
    EXPECT_EQ(bgi::getpixel(133, 111), 0);
    EXPECT_EQ(bgi::getpixel(132, 112), 0);
    // A shorter text leaves the end of the longer one.
    GaugeTextH(100, 100, bgi::BLACK, PString("5%"));
    EXPECT_EQ(bgi::getpixel(116, 111), 7);
    EXPECT_EQ(bgi::getpixel(124, 111), 7) << "left from the longer box";

    GaugeTextV(300, 100, bgi::BLACK, PString("ab"));
    EXPECT_EQ(bgi::getpixel(311, 116), 7);
    EXPECT_EQ(bgi::getpixel(312, 116), 0);
    EXPECT_EQ(bgi::getpixel(311, 117), 0);
}

TEST_F(GaugeTest, WellHasEtchedEdgesAndFill) {
    DrawGaugeWell(50, 50, 11, 104, bgi::GREEN);
    EXPECT_EQ(bgi::getpixel(50, 50), 8);
    EXPECT_EQ(bgi::getpixel(50, 154), 15) << "bottom edge over the left one";
    EXPECT_EQ(bgi::getpixel(66, 50), 15);
    EXPECT_EQ(bgi::getpixel(51, 51), 7);
    EXPECT_EQ(bgi::getpixel(52, 52), 2);
    EXPECT_EQ(bgi::getpixel(63, 152), 2);
    EXPECT_EQ(bgi::getpixel(64, 152), 7);
}

} // namespace
