// Points and coloured lines shared by the figure drawings.
#pragma once

#include "panekit/platform/graphics.h"

namespace figure {

struct Point {
    int x, y;
};

inline void Line(Point a, Point b) {
    bgi::line(a.x, a.y, b.x, b.y);
}

// The four sides of a quadrilateral A-B-C-D in the order the figures draw them.
inline void Quadrilateral(Point a, Point b, Point c, Point d) {
    Line(a, b);
    Line(a, d);
    Line(b, c);
    Line(d, c);
}

inline void FullEllipse(Point centre, int xradius, int yradius) {
    bgi::ellipse(centre.x, centre.y, 0, 360, xradius, yradius);
}

// Outlined in one colour and filled with another: the slice is drawn twice.
inline void OutlinedSlice(Point centre, int start_deg, int end_deg, int radius, bgi::Color outline,
                          bgi::Color fill) {
    bgi::setcolor(outline);
    bgi::setfillstyle(bgi::SOLID_FILL, outline);
    bgi::pieslice(centre.x, centre.y, start_deg, end_deg, radius);
    bgi::setfillstyle(bgi::SOLID_FILL, fill);
    bgi::pieslice(centre.x, centre.y, start_deg, end_deg, radius);
}

} // namespace figure
