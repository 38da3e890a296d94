// The figure of every formula sheet, read back as pixels: its corner points in the outline
// colour and a point of each inner line (diagonal, height, radius) in that line's colour, from
// the figures' construction at the anchor, size and colours each sheet passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathpad/geometry/formula_sheets.h"
#include "panekit/platform/graphics.h"
#include "tests/support/screen_test.h"

namespace {

// The sheet origin of a browser at (22, 2).
constexpr int kX = 22 + 44, kY = 2 + 122;
// The sheet colours: text (outlines), heading (inner lines), extra (heights, spheres).
constexpr int T = 0, H = 1, E = 4;
constexpr bgi::Color kWhite = bgi::WHITE;

struct Point {
    int x, y, colour;
    // A point inside a slanted line, where the line's pixels depend on rounding: one of the
    // nine pixels around it is enough.
    bool near = false;
};

struct SheetFigure {
    const char* name;
    void (*draw)(int x, int y, int erase);
    std::vector<Point> points;
};

// A box in oblique projection: its top face A (x, y), B (x+k, y-k), C (x+3k, y-k), D (x+2k, y)
// and the same face moved down by drop, in the outline colour; its space diagonal B-D'.
std::vector<Point> BoxPoints(int x, int y, int k, int drop) {
    std::vector<Point> points;
    for (int down : {0, drop}) {
        points.push_back({x, y + down, T});
        points.push_back({x + k, y - k + down, T});
        points.push_back({x + 3 * k, y - k + down, T});
        points.push_back({x + 2 * k, y + down, T});
    }
    points.push_back({(x + k + x + 2 * k) / 2, (y - k + y + drop) / 2, H, true});
    return points;
}

// Each figure's points, written with the construction's own letters; (x, y) is the anchor on
// the screen, the sheet's anchor moved by the sheet origin.
std::vector<SheetFigure> Figures() {
    std::vector<SheetFigure> all;
    {
        const int x = kX, y = kY, s = 122; // square
        all.push_back({"Kwadrat",
                       SquareSheet,
                       {{x, y, T},
                        {x + s, y, T},
                        {x, y + s, T},
                        {x + s, y + s, T},
                        {x + 30, y + 30, H},
                        {x + 30, y + s - 30, H}}});
    }
    {
        const int x = kX + 55, y = kY + 69, r = 66; // circle
        all.push_back({"Koło", CircleSheet, {{x - r, y, T}, {x + r, y, T}, {x + r / 2, y, H}}});
    }
    {
        const int x = kX, y = kY, s = 199, f = y + s / 2; // rectangle
        all.push_back({"Prostokąt",
                       RectangleSheet,
                       {{x, y, T},
                        {x + s, y, T},
                        {x, f, T},
                        {x + s, f, T},
                        {x + s / 2, (y + f) / 2, H, true}}});
    }
    {
        const int x = kX, y = kY + 111, k = 99; // triangle
        all.push_back({"Trójkąt",
                       TriangleSheet,
                       {{x, y, T}, {x + 2 * k, y, T}, {x + k, y - k, T}, {x + k, y - k / 2, H}}});
    }
    {
        const int x = kX, y = kY + 111, k = 99; // rhombus: A, B, C, D
        all.push_back({"Romb",
                       RhombusSheet,
                       {{x, y, T},
                        {x + k, y - k, T},
                        {x + 3 * k, y - k, T},
                        {x + 2 * k, y, T},
                        {x + k + k / 2, y - k + k / 2, H},
                        {x + k, y - 15, E}}});
    }
    {
        const int x = kX - 22, y = kY + 99, k = 66; // parallelogram
        all.push_back({"Równoległobok",
                       ParallelogramSheet,
                       {{x, y, T},
                        {x + k, y - k, T},
                        {x + 5 * k, y - k, T},
                        {x + 4 * k, y, T},
                        {(x + k + x + 4 * k) / 2, y - k / 2, H, true},
                        {x + k, y - 8, E}}});
    }
    {
        const int x = kX, y = kY + 22, s = 122, g = x + s + s / 3; // trapezoid
        all.push_back(
            {"Trapez",
             TrapezoidSheet,
             {{x, y, T}, {g, y, T}, {x, y + s, T}, {x + 2 * s, y + s, T}, {g, y + s - 18, H}}});
    }
    {
        const int x = kX, y = kY + 52, s = 122; // kite: L, Q, T, U
        const int top = x + s / 2 + s / 2;
        all.push_back({"Deltoid",
                       KiteSheet,
                       {{x, y, T},
                        {x + s + s / 3, y, T},
                        {top, y - s / 2, T},
                        {top, y + s / 2, T},
                        {x + 34, y, H},
                        {top, y - s / 4, H}}});
    }
    {
        const int x = kX + 122, y = kY + 144; // sector: the slice's corner
        all.push_back({"Wycinek koła", SectorSheet, {{x, y, T}}});
    }
    {
        const int x = kX + 66, y = kY + 66, r = 66; // sphere
        all.push_back({"Kula", SphereSheet, {{x - r, y, T}, {x + r, y, T}, {x + 30, y, H}}});
    }
    {
        const int x = kX + 77, y = kY + 11, r = 61; // cylinder
        all.push_back({"Walec",
                       CylinderSheet,
                       {{x - r, y + 2 * r - 15, T}, {x + r, y + 2 * r - 15, T}, {x + 27, y, H}}});
    }
    {
        const int x = kX + 49, y = kY + 122, r = 80; // cone: base centre M, apex P
        const int mx = x + r, py = y - r - r / 2;
        all.push_back(
            {"Stożek",
             ConeSheet,
             {{x, y, T}, {x + 2 * r, y, T}, {mx, py, T}, {mx + 40, y, H}, {mx, py + 54, E}}});
    }
    {
        const int x = kX, y = kY + 22, s = 99, g = x + s; // frustum
        all.push_back({"Stożek ścięty",
                       FrustumSheet,
                       {{x + s / 2, y, T},
                        {x, y + s, T},
                        {g + s / 2, y, T},
                        {x + 2 * s, y + s, T},
                        {g + 25, y, H},
                        {g + 50, y + s, H},
                        {g, y + 54, E}}});
    }
    {
        const int x = kX, y = kY + 152, k = 39; // pyramid: A, B, C, D, apex P
        all.push_back({"Ostrosłup",
                       PyramidSheet,
                       {{x, y, T},
                        {x + k, y - k, T},
                        {x + 3 * k, y - k, T},
                        {x + 2 * k, y, T},
                        {x + k + k / 4, y - 4 * k, T},
                        {kX + 51, kY + 66, H, true}}});
    }
    // The cuboid's bottom face 3k below its top, the cube's k + k/2.
    all.push_back({"Prostopadłościan", CuboidSheet, BoxPoints(kX, kY + 33, 39, 3 * 39)});
    all.push_back({"Sześcian", CubeSheet, BoxPoints(kX, kY + 55, 59, 59 + 59 / 2)});
    {
        const int x = kX + 88, y = kY + 77, s = 133, g = s / 2, h = s / 3; // barrel
        all.push_back({"Beczka",
                       BarrelSheet,
                       {{x - g, y, T},
                        {x + g, y, T},
                        {x + h / 2, y - g, H},
                        {x + g - 30, y, H},
                        {x + h / 2, y + g, H},
                        {x, y - 31, E}}});
    }
    {
        const int x = kX + 88, y = kY + 77, s = 144, g = s / 2, h = y - s / 8; // cap
        all.push_back({"Czasza kulista",
                       CapSheet,
                       {{x - g, h, T},
                        {x + g, h, T},
                        {x + 36, h, H},
                        {x, h - 23, H},
                        {x - g, y, E},
                        {x + 46, y, E}}});
    }
    {
        const int x = kX + 88, y = kY + 77, s = 72, h = s + s / 12, l = y - s / 3; // sector
        all.push_back(
            {"Wycinek kuli",
             SphereSectorSheet,
             {{x - h, y, E}, {x + 46, y, H}, {x - s, l, T}, {x + 36, l, H}, {x, l - 27, H}}});
    }
    return all;
}

bool Has(const Point& p) {
    if (!p.near) return bgi::getpixel(p.x, p.y) == p.colour;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (bgi::getpixel(p.x + dx, p.y + dy) == p.colour) return true;
    return false;
}

class SheetFiguresTest : public ScreenTest {};

TEST_F(SheetFiguresTest, EveryFigureHasItsCornersAndLinesInTheirColours) {
    for (const SheetFigure& figure : Figures()) {
        SCOPED_TRACE(figure.name);
        FillScreen(kWhite);
        figure.draw(kX, kY, 0);
        for (const Point& p : figure.points)
            EXPECT_TRUE(Has(p)) << "(" << p.x << ", " << p.y << ") should be colour " << p.colour
                                << ", is " << bgi::getpixel(p.x, p.y);
    }
}

} // namespace
