#include <gtest/gtest.h>

#include <vector>

#include "panekit/platform/graphics.h"
#include "tests/support/screen_test.h"

namespace {

class Graphics : public testing::Test {
  protected:
    void SetUp() override {
        bgi::setviewport(0, 0, 639, 479, 1);
        bgi::setactivepage(0);
        bgi::cleardevice();
        bgi::setfillstyle(bgi::SOLID_FILL, bgi::WHITE);
        bgi::setcolor(bgi::WHITE);
    }
    void TearDown() override { bgi::setviewport(0, 0, 639, 479, 1); }
};

TEST_F(Graphics, BarFillsBothCornersInclusiveWithNoOutline) {
    bgi::setcolor(bgi::RED);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::GREEN);
    bgi::bar(30, 40, 20, 10); // corners in either order
    EXPECT_EQ(CountColor(20, 10, 30, 40, 2), 11 * 31);
    EXPECT_EQ(bgi::getpixel(19, 10), 0);
    EXPECT_EQ(bgi::getpixel(31, 40), 0);
    EXPECT_EQ(bgi::getpixel(20, 41), 0);
    EXPECT_EQ(CountColor(18, 8, 32, 42, 4), 0);
}

TEST_F(Graphics, LinesIncludeBothEnds) {
    const int cases[][4] = {{5, 5, 25, 5}, {5, 5, 5, 25}, {5, 5, 25, 15}, {25, 15, 5, 5}};
    for (const auto& c : cases) {
        bgi::cleardevice();
        bgi::line(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(bgi::getpixel(c[0], c[1]), 15);
        EXPECT_EQ(bgi::getpixel(c[2], c[3]), 15);
        int longest = std::max(std::abs(c[2] - c[0]), std::abs(c[3] - c[1])) + 1;
        EXPECT_EQ(CountColor(0, 0, 30, 30, 15), longest);
    }
}

TEST_F(Graphics, ViewportOffsetsAndClips) {
    bgi::setviewport(100, 100, 149, 129, 1);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::CYAN);
    bgi::bar(-20, -20, 500, 500);
    bgi::setviewport(0, 0, 639, 479, 1);
    EXPECT_EQ(CountColor(90, 90, 160, 140, 3), 50 * 30);
    EXPECT_EQ(bgi::getpixel(100, 100), 3);
    EXPECT_EQ(bgi::getpixel(149, 129), 3);
    EXPECT_EQ(bgi::getpixel(150, 129), 0);
    EXPECT_EQ(bgi::getpixel(99, 100), 0);
}

TEST_F(Graphics, ViewportWithoutClippingOnlyOffsets) {
    bgi::setviewport(100, 100, 149, 129, 0);
    bgi::putpixel(80, 40, bgi::MAGENTA);
    bgi::setviewport(0, 0, 639, 479, 1);
    EXPECT_EQ(bgi::getpixel(180, 140), 5);
}

TEST_F(Graphics, CircleIsRoundAndFullPieSliceIsADisc) {
    bgi::circle(100, 100, 30);
    for (int d : {30, -30}) {
        EXPECT_EQ(bgi::getpixel(100 + d, 100), 15);
        EXPECT_EQ(bgi::getpixel(100, 100 + d), 15);
    }
    EXPECT_EQ(bgi::getpixel(100, 100), 0);
    EXPECT_EQ(CountColor(0, 0, 639, 479, 15), CountColor(70, 70, 130, 130, 15));

    bgi::cleardevice();
    bgi::setcolor(bgi::YELLOW);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::YELLOW);
    bgi::pieslice(200, 200, 0, 360, 10);
    EXPECT_EQ(bgi::getpixel(200, 200), 14);
    EXPECT_EQ(bgi::getpixel(208, 208), 0);
    EXPECT_EQ(bgi::getpixel(200, 210), 14);
    EXPECT_EQ(bgi::getpixel(200, 211), 0);
    int area = CountColor(185, 185, 215, 215, 14);
    EXPECT_NEAR(area, 314, 40);
}

TEST_F(Graphics, ArcsRunCounterClockwiseFromEast) {
    // 0..90 is the upper right quarter on screen.
    bgi::arc(100, 100, 0, 90, 20);
    EXPECT_EQ(bgi::getpixel(120, 100), 15);
    EXPECT_EQ(bgi::getpixel(100, 80), 15);
    EXPECT_EQ(CountColor(80, 101, 120, 121, 15), 0);
    EXPECT_EQ(CountColor(80, 80, 99, 99, 15), 0);

    // A smile: 222..322 is the lower part.
    bgi::cleardevice();
    bgi::ellipse(100, 100, 222, 322, 19, 21);
    EXPECT_EQ(bgi::getpixel(100, 121), 15);
    EXPECT_EQ(CountColor(70, 70, 130, 100, 15), 0);
}

TEST_F(Graphics, InterleavePatternLeavesGapsInBothDirections) {
    bgi::setfillstyle(bgi::INTERLEAVE_FILL, bgi::LIGHTGRAY);
    bgi::bar(0, 0, 15, 15);
    int lit = CountColor(0, 0, 15, 15, 7);
    EXPECT_EQ(lit, 128);
    EXPECT_NE(bgi::getpixel(0, 0), bgi::getpixel(0, 1));
    EXPECT_NE(bgi::getpixel(0, 0), bgi::getpixel(2, 0));
}

TEST_F(Graphics, ImagesCopyXorAndAnd) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTBLUE);
    bgi::bar(10, 10, 13, 12);
    std::vector<unsigned char> image(bgi::imagesize(10, 10, 13, 12));
    ASSERT_EQ(image.size(), 4u + 12u);
    bgi::getimage(10, 10, 13, 12, image.data());

    bgi::putimage(50, 50, image.data(), bgi::COPY_PUT);
    EXPECT_EQ(CountColor(50, 50, 53, 52, 9), 12);
    EXPECT_EQ(bgi::getpixel(54, 50), 0);

    bgi::putimage(50, 50, image.data(), bgi::XOR_PUT);
    EXPECT_EQ(CountColor(50, 50, 53, 52, 0), 12);

    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTRED);
    bgi::bar(50, 50, 53, 52);
    bgi::putimage(50, 50, image.data(), bgi::AND_PUT);
    EXPECT_EQ(CountColor(50, 50, 53, 52, 12 & 9), 12);
}

TEST_F(Graphics, HiddenPageLeavesTheVisibleOneAlone) {
    bgi::setactivepage(1);
    bgi::putpixel(5, 5, bgi::WHITE);
    EXPECT_EQ(bgi::getpixel(5, 5), 15);
    bgi::clearviewport();
    EXPECT_EQ(bgi::getpixel(5, 5), 0);
    bgi::putpixel(6, 6, bgi::WHITE);
    bgi::setactivepage(0);
    EXPECT_EQ(bgi::getpixel(6, 6), 0);
}

TEST(GraphicsMode, FixedForSixteenColoursAt640x480) {
    EXPECT_EQ(bgi::getmaxx(), 639);
    EXPECT_EQ(bgi::getmaxy(), 479);
    EXPECT_EQ(bgi::getmaxcolor(), 15);
    EXPECT_STREQ(bgi::getmodename(bgi::getgraphmode()), "640 x 480 VGA");
}

} // namespace
