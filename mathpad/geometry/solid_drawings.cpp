// The solid figures.
#include "mathpad/geometry/figure_lines.h"
#include "mathpad/geometry/shape_drawings.h"

using figure::FullEllipse;
using figure::Line;
using figure::Point;

namespace {

// A box in oblique projection: top face A B C D, the bottom face drop pixels lower, and the
// space diagonal from B to the bottom D.
void DrawBox(int x, int y, int k, int drop, bgi::Color outline, bgi::Color diagonal) {
    const Point a{x, y}, b{x + k, y - k}, c{x + 3 * k, y - k}, d{x + 2 * k, y};
    const Point a2{a.x, a.y + drop}, b2{b.x, b.y + drop}, c2{c.x, c.y + drop}, d2{d.x, d.y + drop};
    bgi::setcolor(diagonal);
    Line(b, d2);
    bgi::setcolor(outline);
    figure::Quadrilateral(a, b, c, d);
    figure::Quadrilateral(a2, b2, c2, d2);
    Line(a, a2);
    Line(b, b2);
    Line(c, c2);
    Line(d, d2);
}

} // namespace

void DrawSphereFigure(int x, int y, int r, bgi::Color outline, bgi::Color radius) {
    bgi::setcolor(radius);
    bgi::line(x, y, x + r, y);
    bgi::setcolor(outline);
    bgi::circle(x, y, r);
    FullEllipse({x, y}, r, r / 4);
}

void DrawCylinderFigure(int x, int y, int r, bgi::Color outline, bgi::Color radius) {
    bgi::setcolor(radius);
    bgi::line(x, y, x + r, y);
    bgi::setcolor(outline);
    FullEllipse({x, y}, r, r / 4);
    FullEllipse({x, y + 2 * r}, r, r / 4);
    bgi::line(x - r, y, x - r, y + 2 * r);
    bgi::line(x + r, y, x + r, y + 2 * r);
}

void DrawConeFigure(int x, int y, int r, bgi::Color outline, bgi::Color radius, bgi::Color height) {
    const Point base{x + r, y}, apex{x + r, y - r - r / 2};
    bgi::setcolor(radius);
    Line(base, {x + 2 * r, y});
    bgi::setcolor(height);
    Line(base, apex);
    bgi::setcolor(outline);
    Line({x, y}, apex);
    Line(apex, {x + 2 * r, y});
    FullEllipse(base, r, r / 4);
}

void DrawFrustumFigure(int x, int y, int s, bgi::Color outline, bgi::Color radius,
                       bgi::Color height) {
    const int g = x + s;
    bgi::setcolor(radius);
    bgi::line(g, y, g + s / 2, y);
    bgi::line(g, y + s, x + 2 * s, y + s);
    bgi::setcolor(height);
    bgi::line(g, y, g, y + s);
    bgi::setcolor(outline);
    FullEllipse({g, y}, s / 2, s / 8);
    FullEllipse({g, y + s}, s, s / 4);
    bgi::line(x + s / 2, y, x, y + s);
    bgi::line(g + s / 2, y, x + 2 * s, y + s);
}

void DrawPyramidFigure(int x, int y, int k, bgi::Color color) {
    const Point a{x, y}, b{x + k, y - k}, c{x + 3 * k, y - k}, d{x + 2 * k, y};
    const Point apex{x + k + k / 4, y - 4 * k};
    bgi::setcolor(color);
    figure::Quadrilateral(a, b, c, d);
    Line(apex, b);
    Line(apex, d);
    Line(apex, c);
    Line(apex, a);
}

void DrawCuboidFigure(int x, int y, int k, bgi::Color outline, bgi::Color diagonal) {
    DrawBox(x, y, k, 3 * k, outline, diagonal);
}

void DrawCubeFigure(int x, int y, int k, bgi::Color outline, bgi::Color diagonal) {
    DrawBox(x, y, k, k + k / 2, outline, diagonal);
}

void DrawBarrelFigure(int x, int y, int s, bgi::Color outline, bgi::Color radius,
                      bgi::Color height) {
    const int g = s / 2, h = s / 3;
    bgi::setcolor(radius);
    bgi::line(x, y - g, x + h, y - g);
    bgi::line(x, y, x + g, y);
    bgi::line(x, y + g, x + h, y + g);
    bgi::setcolor(height);
    bgi::line(x, y - g, x, y + g);
    bgi::setcolor(outline);
    FullEllipse({x, y}, g, s / 6);
    // Each bulge is an arc of a circle centred on the far side.
    bgi::arc(x - g, y, 330, 30, s);
    bgi::arc(x + g, y, 149, 211, s);
    FullEllipse({x, y - g}, h + 4, s / 12);
    FullEllipse({x, y + g}, h + 4, s / 12);
}

void DrawCapFigure(int x, int y, int s, bgi::Color outline, bgi::Color radius, bgi::Color sphere) {
    const int g = s / 2, h = y - s / 8;
    bgi::setcolor(sphere);
    bgi::circle(x, y, g);
    bgi::setcolor(radius);
    bgi::line(x, h, x + g, h);
    bgi::line(x, h, x, y - g);
    bgi::setcolor(outline);
    FullEllipse({x, h}, g, s / 22);
    bgi::arc(x, y, 16, 166, g);
}

void DrawSphereSectorFigure(int x, int y, int s, const SectorColors& colors) {
    const auto& [outline, fill, radius, sphere] = colors;
    const int h = s + s / 12, l = y - s / 3;
    bgi::setcolor(sphere);
    bgi::circle(x, y, h);
    bgi::setcolor(radius);
    bgi::line(x, y, x + h, y);
    figure::OutlinedSlice({x, y}, 17, 162, h, outline, fill);
    bgi::setcolor(outline);
    FullEllipse({x, l}, s, s / 14);
    bgi::setcolor(radius);
    bgi::line(x, l, x + s + s / 29, l);
    bgi::line(x, l, x, y - s - s / 16);
}
