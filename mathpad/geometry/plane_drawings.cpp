// The plane figures.
#include "mathpad/geometry/figure_lines.h"
#include "mathpad/geometry/shape_drawings.h"

using figure::Line;
using figure::Point;

namespace {

struct SlantedColors {
    bgi::Color outline = bgi::BLACK;
    bgi::Color diagonal = bgi::BLACK;
    bgi::Color height = bgi::BLACK;
};

// The slanted quadrilateral of the rhombus and the parallelogram; cx is C's offset in units of k.
void DrawSlantedFigure(int x, int y, int k, int cx, const SlantedColors& colors) {
    const auto& [outline, diagonal, height] = colors;
    const Point a{x, y}, b{x + k, y - k}, c{x + cx * k, y - k}, d{x + (cx - 1) * k, y};
    bgi::setcolor(diagonal);
    Line(a, c);
    Line(b, d);
    bgi::setcolor(height);
    Line(b, {x + k, y});
    bgi::setcolor(outline);
    figure::Quadrilateral(a, b, c, d);
}

} // namespace

void DrawSquareFigure(int x, int y, int s, bgi::Color outline, bgi::Color diagonal) {
    bgi::setcolor(diagonal);
    bgi::line(x, y, x + s, y + s);
    bgi::line(x, y + s, x + s, y);
    bgi::setcolor(outline);
    bgi::line(x, y, x + s, y);
    bgi::line(x, y, x, y + s);
    bgi::line(x, y + s, x + s, y + s);
    bgi::line(x + s, y, x + s, y + s);
}

void DrawRectangleFigure(int x, int y, int s, bgi::Color outline, bgi::Color diagonal) {
    const int f = y + s / 2;
    bgi::setcolor(diagonal);
    bgi::line(x, y, x + s, f);
    bgi::line(x, f, x + s, y);
    bgi::setcolor(outline);
    bgi::line(x, y, x + s, y);
    bgi::line(x, y, x, f);
    bgi::line(x + s, y, x + s, f);
    bgi::line(x, f, x + s, f);
}

void DrawCircleFigure(int x, int y, int r, bgi::Color outline, bgi::Color radius) {
    bgi::setcolor(radius);
    bgi::line(x, y, x + r, y);
    bgi::setcolor(outline);
    bgi::circle(x, y, r);
}

void DrawTriangleFigure(int x, int y, int k, bgi::Color outline, bgi::Color height) {
    bgi::setcolor(height);
    bgi::line(x + k, y - k, x + k, y);
    bgi::setcolor(outline);
    bgi::line(x, y, x + k, y - k);
    bgi::line(x + k, y - k, x + 2 * k, y);
    bgi::line(x, y, x + 2 * k, y);
}

void DrawRhombusFigure(int x, int y, int k, bgi::Color outline, bgi::Color diagonal,
                       bgi::Color height) {
    DrawSlantedFigure(x, y, k, 3, {.outline = outline, .diagonal = diagonal, .height = height});
}

void DrawParallelogramFigure(int x, int y, int k, bgi::Color outline, bgi::Color diagonal,
                             bgi::Color height) {
    DrawSlantedFigure(x, y, k, 5, {.outline = outline, .diagonal = diagonal, .height = height});
}

void DrawTrapezoidFigure(int x, int y, int s, bgi::Color outline, bgi::Color height) {
    const int g = x + s + s / 3;
    bgi::setcolor(height);
    bgi::line(g, y, g, y + s);
    bgi::setcolor(outline);
    bgi::line(x, y, g, y);
    bgi::line(x, y, x, y + s);
    bgi::line(x, y + s, x + 2 * s, y + s);
    bgi::line(g, y, x + 2 * s, y + s);
}

void DrawKiteFigure(int x, int y, int s, bgi::Color outline, bgi::Color diagonal) {
    // Two halves rather than s, so an odd size puts the short diagonal at 2 * (s / 2).
    const int axisX = x + s / 2 + s / 2;
    const Point left{x, y}, right{x + s + s / 3, y}, top{axisX, y - s / 2},
        bottom{axisX, y + s / 2};
    bgi::setcolor(diagonal);
    Line(left, right);
    Line(top, bottom);
    bgi::setcolor(outline);
    Line(left, top);
    Line(left, bottom);
    Line(top, right);
    Line(bottom, right);
}

void DrawSectorFigure(int x, int y, int r, bgi::Color outline, bgi::Color fill) {
    figure::OutlinedSlice({x, y}, 18, 166, r, outline, fill);
}
