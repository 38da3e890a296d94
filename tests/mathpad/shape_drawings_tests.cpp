// The figure drawings: their corner points, whole-number sizes, colours, and erasing by redrawing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mathpad/geometry/shape_drawings.h"
#include "panekit/platform/graphics.h"
#include "tests/support/screen_test.h"

namespace {

constexpr bgi::Color kWhite = bgi::WHITE;

class ShapeDrawingsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        FillScreen(kWhite);
    }
};

int Px(int x, int y) {
    return bgi::getpixel(x, y);
}

// One figure drawn with colours a, b, c, d (unused ones ignored).
struct FigureCall {
    const char* name;
    std::function<void(int x, int y, int size, bgi::Color a, bgi::Color b, bgi::Color c,
                       bgi::Color d)>
        draw;
};

const FigureCall kFigures[] = {
    {"square", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                  int) { DrawSquareFigure(x, y, s, a, b); }},
    {"rectangle", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                     int) { DrawRectangleFigure(x, y, s, a, b); }},
    {"circle", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                  int) { DrawCircleFigure(x, y, s, a, b); }},
    {"triangle", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                    int) { DrawTriangleFigure(x, y, s, a, b); }},
    {"rhombus", [](int x, int y, int s, bgi::Color a, bgi::Color b, bgi::Color c,
                   int) { DrawRhombusFigure(x, y, s, a, b, c); }},
    {"parallelogram", [](int x, int y, int s, bgi::Color a, bgi::Color b, bgi::Color c,
                         int) { DrawParallelogramFigure(x, y, s, a, b, c); }},
    {"trapezoid", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                     int) { DrawTrapezoidFigure(x, y, s, a, b); }},
    {"kite", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                int) { DrawKiteFigure(x, y, s, a, b); }},
    {"sector", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                  int) { DrawSectorFigure(x, y, s, a, b); }},
    {"sphere", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                  int) { DrawSphereFigure(x, y, s, a, b); }},
    {"cylinder", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                    int) { DrawCylinderFigure(x, y, s, a, b); }},
    {"cone", [](int x, int y, int s, bgi::Color a, bgi::Color b, bgi::Color c,
                int) { DrawConeFigure(x, y, s, a, b, c); }},
    {"frustum", [](int x, int y, int s, bgi::Color a, bgi::Color b, bgi::Color c,
                   int) { DrawFrustumFigure(x, y, s, a, b, c); }},
    {"pyramid",
     [](int x, int y, int s, bgi::Color a, int, int, int) { DrawPyramidFigure(x, y, s, a); }},
    {"cuboid", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                  int) { DrawCuboidFigure(x, y, s, a, b); }},
    {"cube", [](int x, int y, int s, bgi::Color a, bgi::Color b, int,
                int) { DrawCubeFigure(x, y, s, a, b); }},
    {"barrel", [](int x, int y, int s, bgi::Color a, bgi::Color b, bgi::Color c,
                  int) { DrawBarrelFigure(x, y, s, a, b, c); }},
    {"cap", [](int x, int y, int s, bgi::Color a, bgi::Color b, bgi::Color c,
               int) { DrawCapFigure(x, y, s, a, b, c); }},
    {"sphere sector",
     [](int x, int y, int s, bgi::Color a, bgi::Color b, bgi::Color c, bgi::Color d) {
         DrawSphereSectorFigure(x, y, s, {.outline = a, .fill = b, .radius = c, .sphere = d});
     }},
};

// The anchors and sizes the browsers' icons and sheets pass, placed on a 640 x 480 screen
// (browser at (22, 2), sheet origin at (66, 124)), in the order of kFigures.
const struct {
    int iconX, iconY, iconSize;
    int sheetX, sheetY, sheetSize;
} kUses[] = {
    {26, 48, 16, 0, 0, 122},   {94, 51, 21, 0, 0, 199},    {69, 56, 10, 55, 69, 66},
    {128, 61, 11, 0, 111, 99}, {162, 60, 8, 0, 111, 99},   {198, 59, 7, -22, 99, 66},
    {249, 49, 12, 0, 22, 122}, {295, 56, 19, 0, 52, 122},  {355, 65, 16, 122, 144, 122},
    {34, 56, 10, 66, 66, 66},  {69, 47, 9, 77, 11, 61},    {93, 63, 11, 49, 122, 80},
    {127, 49, 12, 0, 22, 99},  {166, 66, 5, 0, 152, 39},   {206, 51, 5, 0, 33, 39},
    {246, 54, 9, 0, 55, 59},   {306, 56, 19, 88, 77, 133}, {355, 56, 20, 88, 77, 144},
    {399, 56, 11, 88, 77, 72},
};

TEST_F(ShapeDrawingsTest, EveryFigureErasesItselfWhenRedrawnInWhite) {
    static_assert(std::size(kFigures) == std::size(kUses));
    for (size_t i = 0; i < std::size(kFigures); ++i) {
        const auto& f = kFigures[i];
        const auto& u = kUses[i];
        const struct {
            const char* where;
            int x, y, size;
        } places[] = {{"icon", 22 + u.iconX, 2 + u.iconY, u.iconSize},
                      {"sheet", 66 + u.sheetX, 124 + u.sheetY, u.sheetSize},
                      {"odd size", 300, 300, 37}};
        for (const auto& p : places) {
            SCOPED_TRACE(std::string(f.name) + " " + p.where);
            FillScreen(kWhite);
            f.draw(p.x, p.y, p.size, bgi::BLACK, bgi::BLUE, bgi::RED, bgi::GREEN);
            EXPECT_GT(CountColor(0, 0, 639, 479, 0), 0) << "the outline is drawn";
            f.draw(p.x, p.y, p.size, kWhite, kWhite, kWhite, kWhite);
            EXPECT_EQ(CountColor(0, 0, 639, 479, kWhite), 640 * 480);
        }
    }
}

TEST_F(ShapeDrawingsTest, EachFigureLeavesItsLastColourSet) {
    for (const auto& f : kFigures) {
        SCOPED_TRACE(f.name);
        bgi::setcolor(bgi::LIGHTBLUE);
        f.draw(200, 200, 30, bgi::CYAN, bgi::CYAN, bgi::CYAN, bgi::CYAN);
        EXPECT_EQ(bgi::getcolor(), bgi::CYAN);
    }
}

TEST_F(ShapeDrawingsTest, SquareCornersDiagonalsAndOutline) {
    DrawSquareFigure(100, 100, 16, bgi::BLACK, bgi::BLUE);
    EXPECT_EQ(Px(100, 100), 0);
    EXPECT_EQ(Px(116, 116), 0);
    EXPECT_EQ(Px(116, 100), 0);
    EXPECT_EQ(Px(108, 108), 1) << "diagonals cross in the middle";
    EXPECT_EQ(Px(117, 117), kWhite);
}

TEST_F(ShapeDrawingsTest, RectangleHeightIsHalfTheSizeRoundedDown) {
    DrawRectangleFigure(100, 100, 21, bgi::BLACK, bgi::BLUE);
    EXPECT_EQ(Px(100, 110), 0) << "left side reaches y + 10";
    EXPECT_EQ(Px(121, 110), 0);
    EXPECT_EQ(Px(110, 110), 0) << "bottom at y + 10";
    EXPECT_EQ(CountColor(99, 111, 122, 112, 0), 0) << "nothing below y + 10";
}

TEST_F(ShapeDrawingsTest, KiteOfSize19) {
    DrawKiteFigure(100, 100, 19, bgi::BLACK, bgi::BLUE);
    EXPECT_EQ(Px(118, 91), 0) << "top at (x + 18, y - 9)";
    EXPECT_EQ(Px(118, 109), 0) << "bottom at (x + 18, y + 9)";
    EXPECT_EQ(Px(125, 100), 0) << "right tip at x + 25";
    EXPECT_EQ(Px(118, 95), 1) << "vertical diagonal at x + 18";
    EXPECT_EQ(Px(110, 100), 1) << "long diagonal";
    EXPECT_EQ(CountColor(126, 90, 140, 110, 0), 0);
    EXPECT_EQ(CountColor(100, 89, 130, 89, 0) + CountColor(100, 111, 130, 111, 0), 0);
}

TEST_F(ShapeDrawingsTest, TriangleApexHeightAndBase) {
    DrawTriangleFigure(100, 200, 11, bgi::BLACK, bgi::BLUE);
    EXPECT_EQ(Px(111, 189), 0) << "apex drawn last in the outline";
    EXPECT_EQ(Px(111, 195), 1) << "height in its own colour";
    EXPECT_EQ(Px(122, 200), 0);
    EXPECT_EQ(CountColor(0, 0, 639, 188, 0), 0);
}

TEST_F(ShapeDrawingsTest, SlantedFiguresTakeTheirOwnCornerC) {
    const struct {
        const char* name;
        std::function<void()> draw;
        int cx;
    } rows[] = {
        {"rhombus", [] { DrawRhombusFigure(100, 200, 10, bgi::BLACK, bgi::BLUE, bgi::RED); }, 130},
        {"parallelogram",
         [] { DrawParallelogramFigure(100, 200, 10, bgi::BLACK, bgi::BLUE, bgi::RED); }, 150},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FillScreen(kWhite);
        r.draw();
        EXPECT_EQ(Px(r.cx, 190), 0) << "C";
        EXPECT_EQ(Px(r.cx - 10, 200), 0) << "D";
        EXPECT_EQ(Px(r.cx + 1, 190), kWhite);
        EXPECT_EQ(Px(110, 195), 4) << "height from B straight down";
    }
}

TEST_F(ShapeDrawingsTest, SectorIsFilledAndOutlined) {
    DrawSectorFigure(300, 300, 50, bgi::BLACK, bgi::LIGHTGRAY);
    EXPECT_EQ(Px(300, 270), 7) << "inside, straight up";
    EXPECT_EQ(Px(300, 250), 0) << "the rim";
    EXPECT_EQ(Px(300, 320), kWhite) << "below the centre is outside 18-166 degrees";
}

TEST_F(ShapeDrawingsTest, SphereSectorSliceFilledInsideItsSphere) {
    DrawSphereSectorFigure(300, 300, 72, {.radius = bgi::BLUE, .sphere = bgi::RED});
    // h = 72 + 6 = 78
    EXPECT_EQ(Px(300, 222), 0) << "the slice's rim over the sphere circle";
    EXPECT_EQ(Px(300, 378), 4) << "sphere circle at radius 78";
    EXPECT_EQ(Px(320, 250), 7) << "filled inside the slice";
}

TEST_F(ShapeDrawingsTest, PyramidApexAndCuboidDrop) {
    DrawPyramidFigure(100, 300, 8, bgi::GREEN);
    EXPECT_EQ(Px(110, 268), 2) << "apex at (x + k + k/4, y - 4k)";
    EXPECT_EQ(CountColor(0, 0, 639, 267, 2), 0);
    FillScreen(kWhite);
    DrawCuboidFigure(100, 300, 5, bgi::BLACK, bgi::BLUE);
    EXPECT_EQ(Px(100, 315), 0) << "A' three k below A";
    EXPECT_EQ(CountColor(0, 316, 639, 479, 0), 0);
    FillScreen(kWhite);
    DrawCubeFigure(100, 300, 9, bgi::BLACK, bgi::BLUE);
    EXPECT_EQ(Px(100, 313), 0) << "A' k + k/2 below A";
    EXPECT_EQ(CountColor(0, 314, 639, 479, 0), 0);
}

TEST_F(ShapeDrawingsTest, ConeApexAndCylinderHeight) {
    DrawConeFigure(100, 300, 20, bgi::BLACK, bgi::BLUE, bgi::RED);
    EXPECT_EQ(Px(120, 270), 0) << "apex at (x + r, y - r - r/2)";
    EXPECT_EQ(Px(120, 285), 4) << "height";
    EXPECT_EQ(CountColor(0, 0, 639, 269, 0), 0);
    FillScreen(kWhite);
    DrawCylinderFigure(100, 200, 9, bgi::BLACK, bgi::BLUE);
    EXPECT_EQ(Px(91, 218), 0) << "left side to y + 2r";
    EXPECT_EQ(Px(105, 200), 1) << "top radius";
}

} // namespace
