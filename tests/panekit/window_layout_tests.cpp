// Where the picture sits in a window of any size, and the scale a window opens at.
#include <gtest/gtest.h>

#include "panekit/platform/internal/window_layout.h"

namespace {

using namespace platform;

TEST(WindowLayoutTest, AWindowOpensAtTheLargestScaleThatFitsItsScreen) {
    struct Case {
        const char* what;
        int requested, areaW, areaH, frameW, frameH;
        int expected;
    } cases[] = {
        {"the default on a large screen stops at 2", 0, 3840, 2160, 0, 0, 2},
        {"the default on a small screen", 0, 1024, 768, 0, 0, 1},
        {"the default on a screen smaller than the picture", 0, 600, 400, 0, 0, 1},
        {"asked for and fitting", 3, 3840, 2160, 0, 0, 3},
        {"too large for 1400 x 1000", 3, 1400, 1000, 0, 0, 2},
        {"too large for any", 5, 800, 600, 0, 0, 1},
        {"a title bar that no longer fits at 2", 2, 1400, 980, 2, 30, 1},
        {"a title bar that fits at 2", 2, 1400, 1000, 2, 30, 2},
        {"the default with borders", 0, 1400, 980, 2, 30, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpeningScale(c.requested, c.areaW, c.areaH, c.frameW, c.frameH), c.expected)
            << c.what;
}

TEST(WindowLayoutTest, APictureFitsAnyWindowAndAPresentAsksOnlyForItsPixels) {
    struct Case {
        const char* what;
        int windowW, windowH;
        PictureLayout expected;
        PixelRect wholeUpdate; // the whole picture's rectangle clipped to the window
    } cases[] = {
        {"exactly the picture", 640, 480, {1, 0, 0}, {0, 0, 640, 480}},
        {"twice the picture", 1280, 960, {2, 0, 0}, {0, 0, 1280, 960}},
        {"wider: bars left and right", 1400, 960, {2, 60, 0}, {60, 0, 1280, 960}},
        {"one pixel short of 2", 1279, 959, {1, 319, 239}, {319, 239, 640, 480}},
        {"smaller: its middle", 320, 240, {1, -160, -120}, {0, 0, 320, 240}},
        {"one pixel short", 639, 479, {1, -1, -1}, {0, 0, 639, 479}},
        {"one pixel", 1, 1, {1, -320, -240}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        PictureLayout l = FitPicture(c.windowW, c.windowH);
        EXPECT_EQ(l.scale, c.expected.scale) << c.what;
        EXPECT_EQ(l.offsetX, c.expected.offsetX) << c.what;
        EXPECT_EQ(l.offsetY, c.expected.offsetY) << c.what;
        PixelRect r = ClipToWindow({l.offsetX, l.offsetY, 640 * l.scale, 480 * l.scale}, c.windowW,
                                   c.windowH);
        EXPECT_EQ(r.x, c.wholeUpdate.x) << c.what;
        EXPECT_EQ(r.y, c.wholeUpdate.y) << c.what;
        EXPECT_EQ(r.w, c.wholeUpdate.w) << c.what;
        EXPECT_EQ(r.h, c.wholeUpdate.h) << c.what;
        // Every rectangle asked for lies inside the window.
        EXPECT_GE(r.x, 0) << c.what;
        EXPECT_LE(r.x + r.w, c.windowW) << c.what;
        EXPECT_LE(r.y + r.h, c.windowH) << c.what;
    }
    PixelRect outside = ClipToWindow({700, 10, 50, 50}, 640, 480);
    EXPECT_TRUE(outside.w == 0 || outside.h == 0) << "rows beyond a small window send nothing";
}

TEST(WindowLayoutTest, APointOfTheWindowIsAPointOfThePicture) {
    struct Case {
        const char* what;
        PictureLayout layout;
        int windowX, windowY, x, y;
    } cases[] = {
        {"scale 1", {1, 0, 0}, 100, 200, 100, 200},
        {"scale 2 with a bar", {2, 60, 0}, 61, 3, 0, 1},
        {"in the left bar", {2, 60, 0}, 10, 10, 0, 5},
        {"beyond the right edge", {2, 60, 0}, 1399, 959, 639, 479},
        {"a small window shows the middle", {1, -160, -120}, 0, 0, 160, 120},
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        WindowPointToPicture(c.layout, c.windowX, c.windowY, x, y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

} // namespace
