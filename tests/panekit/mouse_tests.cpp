#include <gtest/gtest.h>

#include <vector>

#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "tests/support/headless_session.h"

namespace {

std::vector<int> Screen() {
    std::vector<int> pixels;
    pixels.reserve(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            pixels.push_back(bgi::getpixel(x, y));
    return pixels;
}

class Cursor : public testing::Test {
  protected:
    void SetUp() override {
        ClearInput();
        bgi::setviewport(0, 0, 639, 479, 1);
        bgi::cleardevice();
        InitMouse();
        ASSERT_EQ(MousePresent, 1);
        HideMouse();
        bgi::setfillstyle(bgi::SOLID_FILL, bgi::GREEN);
        bgi::bar(0, 0, 639, 479);
    }
};

TEST_F(Cursor, DrawsTheHandAndPutsTheBackgroundBack) {
    std::vector<int> before = Screen();
    DrawCursorAt(100, 100);
    struct Expect {
        int dx, dy;
        bgi::Color color;
    };
    // Row 0: the fingertip is white, the rest lets the screen show; row 8: outline, body, gap.
    const Expect pixels[] = {
        {4, 0, bgi::WHITE}, {5, 0, bgi::WHITE}, {0, 0, bgi::GREEN},   {6, 0, bgi::GREEN},
        {0, 8, bgi::WHITE}, {1, 8, bgi::BLACK}, {3, 8, bgi::WHITE},   {15, 8, bgi::GREEN},
        {0, 9, bgi::WHITE}, {4, 9, bgi::BLACK}, {15, 15, bgi::GREEN},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(bgi::getpixel(100 + p.dx, 100 + p.dy), p.color) << p.dx << "," << p.dy;
    EraseCursorAt(100, 100);
    EXPECT_EQ(Screen(), before);
}

TEST_F(Cursor, DrawsOnTheWholeScreenWhateverTheViewport) {
    bgi::setviewport(300, 300, 310, 310, 1);
    DrawCursorAt(100, 100);
    bgi::viewporttype view;
    bgi::getviewsettings(&view);
    EXPECT_EQ(view.left, 300);
    bgi::setviewport(0, 0, 639, 479, 1);
    EXPECT_EQ(bgi::getpixel(104, 100), 15);
    EraseCursorAt(100, 100);
}

TEST_F(Cursor, AnUnchangedPositionLeavesTheScreenUntouched) {
    QueueInput("move 200 150\n");
    ShowMouse();
    PollMouse(CursorX, CursorY, MouseX, MouseY);
    EXPECT_EQ(CursorX, 200);
    EXPECT_EQ(CursorY, 150);
    std::vector<int> shown = Screen();
    // A change under the cursor that only a redraw would undo shows whether it was redrawn.
    bgi::putpixel(204, 150, bgi::LIGHTBLUE);
    QueueInput("move 200 150\n");
    PollMouse(CursorX, CursorY, MouseX, MouseY);
    EXPECT_EQ(bgi::getpixel(204, 150), 9);
    HideMouse();
}

TEST_F(Cursor, ConfinedPointerStaysInsideTheWindow) {
    ConfineMouse(1, 1, 639, 479);
    const struct {
        int x, y, wantX, wantY;
    } moves[] = {{700, 700, 618, 458}, {0, 0, 10, 10}, {300, 200, 300, 200}};
    ShowMouse();
    for (const auto& m : moves) {
        QueueInput(("move " + std::to_string(m.x) + " " + std::to_string(m.y) + "\n").c_str());
        PollMouse(CursorX, CursorY, MouseX, MouseY);
        EXPECT_EQ(MouseX, m.wantX);
        EXPECT_EQ(MouseY, m.wantY);
    }
    HideMouse();
    MouseFullScreen();
}

TEST_F(Cursor, ClickShowsTheLeftButtonForOneRead) {
    QueueInput("click 50 60\n");
    PollMouse(CursorX, CursorY, MouseX, MouseY);
    EXPECT_EQ(MouseButtons, 1);
    EXPECT_EQ(MouseX, 50);
    EXPECT_EQ(MouseY, 60);
    QueueInput("move 50 60\n");
    PollMouse(CursorX, CursorY, MouseX, MouseY);
    EXPECT_EQ(MouseButtons, 0);
    HideMouse();
}

} // namespace
