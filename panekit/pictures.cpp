// Small pictures drawn from circles, arcs and bars: faces, balls, stop sign, diskette, tubes.
#include "panekit/pictures.h"

#include "panekit/paint.h"
#include "panekit/platform/graphics.h"

namespace {

using paint::Bar;
using paint::Circle;
using paint::Disc;
using paint::Line;
using paint::Slice;

// A pie slice filled and outlined in one colour; 0..360 gives a disc.
} // namespace

void DrawSmiley(int x, int y, bgi::Color outlineColor, Pane&) {
    Circle(outlineColor, x, y, 30);
    Disc(bgi::YELLOW, x, y, 29);
    Disc(bgi::WHITE, x - 17, y - 7, 6);
    Disc(bgi::WHITE, x + 18, y - 7, 6);
    Circle(bgi::BLACK, x - 17, y - 7, 7);
    Circle(bgi::BLACK, x + 18, y - 7, 7);
    Disc(bgi::BLACK, x - 17, y - 4, 4);
    Disc(bgi::BLACK, x + 18, y - 4, 4);
    bgi::setcolor(bgi::RED);
    for (int i = 1; i <= 5; ++i)
        bgi::ellipse(x, y - i - 1, 222, 322, 19, 21);
    bgi::setcolor(bgi::YELLOW);
    for (int i = 1; i <= 5; ++i)
        bgi::ellipse(x, y - i - 5, 222, 322, 24, 22);
    bgi::setcolor(bgi::BLACK);
    bgi::ellipse(x, y - 6, 222, 322, 24, 22);
    bgi::ellipse(x, y - 2, 222, 322, 19, 21);
    bgi::ellipse(x + 33, y - 5, 203, 226, 18, 24);
    bgi::ellipse(x - 33, y - 6, 314, 334, 18, 24);
}

void DrawBall(int x, int y, Pane&) {
    Disc(bgi::BLUE, x, y + 3, 4);
    Slice(bgi::LIGHTBLUE, x, y + 3, 0, 180, 4);
    Disc(bgi::WHITE, x, y, 1);
}

void DrawBallTree(int x, int y, Pane& pane) {
    constexpr int kBalls[8][2] = {{0, -1}, {0, 12}, {-9, 12}, {0, 21},
                                  {0, 30}, {0, 39}, {-9, 39}, {9, 39}};
    for (const auto& b : kBalls)
        DrawBall(x + b[0], y + b[1], pane);
}

void DrawStopSign(int x, int y, Pane&) {
    Circle(bgi::BLACK, x + 18, y + 2, 23);
    Disc(bgi::RED, x + 18, y + 2, 22);
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(bgi::WHITE);
    bgi::outtextxy(x, y, "STOP!");
}

void DrawDiskette(int x, int y, Pane&) {
    Bar(bgi::BLACK, x + 10, y + 4, x + 72, y + 54);
    Bar(bgi::BLUE, x, y, x + 69, y + 51);
    Bar(bgi::WHITE, x + 3, y + 6, x + 7, y + 9);
    Bar(bgi::WHITE, x + 61, y + 6, x + 65, y + 9);
    for (int k = 0; k <= 7; ++k)
        Line(bgi::LIGHTGRAY, x, y + 44 + k, x + k, y + 44 + k);
    Bar(bgi::LIGHTBLUE, x + 17, y + 32, x + 57, y + 51);
    Bar(bgi::BLUE, x + 18, y + 32, x + 56, y + 51);
    for (int k = 1; k <= 39; ++k)
        Disc(bgi::LIGHTBLUE, x + 17 + k, y + 31, 1);
    for (int k = 1; k <= 37; ++k)
        Disc(bgi::BLUE, x + 18 + k, y + 32, 1);
    for (int k = 1; k <= 29; ++k)
        Disc(bgi::LIGHTGRAY, x + 18 + k, y + 32, 1);
    Bar(bgi::LIGHTGRAY, x + 18, y + 33, x + 48, y + 51);
    Bar(bgi::BLUE, x + 23, y + 35, x + 27, y + 48);
    bgi::settextstyle(bgi::DEFAULT_FONT, 1, 1);
    bgi::setcolor(bgi::BLACK);
    bgi::outtextxy(x + 42, y + 33, "CD");
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    for (int k = 1; k <= 44; ++k)
        Disc(bgi::GREEN, x + 12 + k, y + 21, 1);
    Bar(bgi::GREEN, x + 12, y + 18, x + 57, y + 20);
    Bar(bgi::WHITE, x + 12, y, x + 57, y + 17);
    Line(bgi::GREEN, x + 12, y + 6, x + 57, y + 6);
    Line(bgi::GREEN, x + 12, y + 12, x + 57, y + 12);
}

void DrawShadowBox(int x, int y, int w, int h, int shadow, Pane&) {
    int x2 = x + w, y2 = y + h;
    if (shadow == 1) Bar(bgi::DARKGRAY, x + 4, y + 4, x2 + 4, y2 + 3);
    Line(bgi::BLACK, x, y, x2, y);
    Line(bgi::BLACK, x, y, x, y2);
    Line(bgi::BLACK, x, y2, x2, y2);
    Line(bgi::BLACK, x2, y, x2, y2);
    Bar(bgi::WHITE, x + 1, y + 1, x2 - 1, y2 - 1);
}

void DrawTube(int x, int y, int length, bgi::Color color, bgi::Color edgeColor, Pane&) {
    if (length <= 0) return;
    const bgi::Color rowColors[7] = {
        edgeColor, color,    paint::Brighter(color), bgi::WHITE, paint::Brighter(color),
        color,     edgeColor};
    // length pixels, so a length of 0 leaves the bar empty and 300 is 300 wide.
    for (int r = 0; r < 7; ++r)
        Line(rowColors[r], x, y + r, x + length - 1, y + r);
}
