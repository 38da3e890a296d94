// The identities screen and the sine/cosine graph: curves, arrowheads, labels and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathpad/trig/identities.h"
#include "mathpad/trig/sincos_graph.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

class TrigScreensTest : public QueuedInputTest {};

// The rows of a colour in one column, top to bottom.
std::vector<int> RowsIn(int x, int color) {
    std::vector<int> rows;
    for (int y = 0; y < 480; ++y)
        if (bgi::getpixel(x, y) == color) rows.push_back(y);
    return rows;
}

TEST_F(TrigScreensTest, EachWaveHas301PointsOnePerColumn) {
    PlotWave(100, 100, WaveKind::Sine);
    EXPECT_EQ(CountColor(0, 0, 639, 479, 2), 301);
    for (int i : {0, 150, 300})
        EXPECT_EQ(RowsIn(100 + i, 2).size(), 1u) << i;
    EXPECT_TRUE(RowsIn(99, 2).empty());
    EXPECT_TRUE(RowsIn(401, 2).empty());
    PlotWave(100, 100, WaveKind::Cosine);
    EXPECT_EQ(CountColor(0, 0, 639, 479, 4), 301);
}

// Column 75 lies on the graph's y axis and row y0 + 50 on its x axis.
TEST_F(TrigScreensTest, SineCrossesAtTheYAxisAndCosineTopsThere) {
    PlotWave(100, 100, WaveKind::Sine);
    EXPECT_EQ(RowsIn(175, 2), std::vector<int>{150});
    int top = 480, first = 0, last = 0;
    for (int i = 75; i <= 150; ++i) {
        const int row = RowsIn(100 + i, 2).front();
        if (row < top) top = row, first = i;
        if (row == top) last = i;
    }
    EXPECT_EQ(top, 150 - 35);
    // The flat top is centred a quarter period (37.5 pixels) right of the axis, by the first tick.
    EXPECT_NEAR((first + last) / 2.0 - 75, 37.5, 1);
    PlotWave(100, 100, WaveKind::Cosine);
    EXPECT_EQ(RowsIn(175, 4), std::vector<int>{115});
    EXPECT_EQ(RowsIn(100, 4), std::vector<int>{185});
}

TEST_F(TrigScreensTest, ArrowheadsPointRightAndUp) {
    FillScreen(bgi::WHITE);
    DrawArrowRight(50, 50);
    EXPECT_EQ(bgi::getpixel(65, 58), 0);
    EXPECT_EQ(bgi::getpixel(66, 58), 15);
    EXPECT_EQ(CountColor(60, 50, 60, 70, 0), 11);
    EXPECT_EQ(CountColor(50, 58, 59, 58, 0), 10); // the shaft
    EXPECT_EQ(CountColor(40, 40, 80, 80, 0), 11 + 9 + 7 + 5 + 3 + 1 + 10);
    FillScreen(bgi::WHITE);
    DrawArrowUp(100, 100);
    EXPECT_EQ(bgi::getpixel(100, 100), 0);
    EXPECT_EQ(bgi::getpixel(100, 99), 15);
    EXPECT_EQ(CountColor(90, 105, 110, 105, 0), 11);
    EXPECT_EQ(bgi::getpixel(100, 116), 0);
    EXPECT_EQ(bgi::getpixel(100, 117), 15);
}

TEST_F(TrigScreensTest, GraphLabelsAndItsCloseColour) {
    QueueInput("key Enter\n");
    auto lines = TextLinesOf([] { ShowSinCosGraph(66, 22, kLeaveDrawn); });
    // Client (x, y) is (66 + 12 + x, 22 + 34 + y).
    EXPECT_TRUE(Drawn(lines, TextLine(177, 115, 0, "y")));
    EXPECT_TRUE(Drawn(lines, TextLine(481, 167, 0, "x")));
    EXPECT_TRUE(Drawn(lines, TextLine(221, 184, 0, "Pi"))); // Pi over 2
    EXPECT_TRUE(Drawn(lines, TextLine(224, 194, 0, "2")));
    EXPECT_TRUE(Drawn(lines, TextLine(217, 189, 0, "-")));
    EXPECT_TRUE(Drawn(lines, TextLine(233, 189, 0, "-")));
    EXPECT_FALSE(Drawn(lines, TextLine(234, 189, 0, "-")));
    EXPECT_TRUE(Drawn(lines, TextLine(257, 184, 0, "Pi")));
    EXPECT_TRUE(Drawn(lines, TextLine(301, 184, 0, "3"))); // 3 over 2, then Pi
    EXPECT_TRUE(Drawn(lines, TextLine(301, 194, 0, "2")));
    EXPECT_TRUE(Drawn(lines, TextLine(313, 189, 0, "Pi")));
    EXPECT_FALSE(Drawn(lines, TextLine(305, 189, 0, "-")));
    EXPECT_TRUE(Drawn(lines, TextLine(333, 184, 0, "2Pi")));
    // The curves and the axes stay on the white board.
    EXPECT_EQ(bgi::getpixel(66 + 122, 22 + 149), 2);
    EXPECT_EQ(bgi::getpixel(66 + 300, 22 + 149), 0);
    EXPECT_EQ(CountColor(66 + 47, 22 + 110, 66 + 347, 22 + 190, 2), 301);

    QueueInput("key o\n");
    ShowSinCosGraph(66, 22, bgi::BLACK);
    EXPECT_EQ(CountColor(66, 22, 66 + 466, 22 + 271, 0), 467 * 272);
}

TEST_F(TrigScreensTest, IdentitiesScreenTextsThenBlack) {
    FillScreen(bgi::CYAN);
    QueueInput("key Space\n");
    auto lines = TextLinesOf([] { ShowTrigIdentities(22, 2); });
    EXPECT_TRUE(Drawn(lines, TextLine(299, 136, 0, "Sin =")));
    EXPECT_TRUE(Drawn(lines, TextLine(399, 168, 0, "Ctg =")));
    EXPECT_TRUE(Drawn(lines, TextLine(299, 201, 0, "Sin")));
    EXPECT_TRUE(Drawn(lines, TextLine(323, 197, 0, "2")));
    EXPECT_TRUE(Drawn(lines, TextLine(334, 201, 0, "(x) + cos")));
    EXPECT_TRUE(Drawn(lines, TextLine(414, 201, 0, "(x) = 1")));
    EXPECT_TRUE(Drawn(lines, TextLine(311, 235, 0, "Tan(x) =")));
    EXPECT_TRUE(Drawn(lines, TextLine(456, 235, 0, "Ctg(x) =")));
    EXPECT_EQ(CountColor(22, 2, 22 + 588, 2 + 299, 0), 589 * 300);
    EXPECT_EQ(bgi::getpixel(21, 2), 3);
}

} // namespace
