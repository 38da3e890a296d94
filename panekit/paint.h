// The kit's drawing shorthand: a device primitive in a given colour, in one call.
#pragma once

#include "panekit/platform/graphics.h"

namespace paint {

inline void Line(int color, int x1, int y1, int x2, int y2) {
    bgi::setcolor(color);
    bgi::line(x1, y1, x2, y2);
}

// Solid, both corners included.
inline void Bar(int color, int x1, int y1, int x2, int y2) {
    bgi::setfillstyle(bgi::SOLID_FILL, color);
    bgi::bar(x1, y1, x2, y2);
}

inline void Arc(int color, int x, int y, int start_deg, int end_deg, int radius) {
    bgi::setcolor(color);
    bgi::arc(x, y, start_deg, end_deg, radius);
}

inline void Circle(int color, int x, int y, int radius) {
    bgi::setcolor(color);
    bgi::circle(x, y, radius);
}

// A filled pie slice whose outline has the fill colour too.
inline void Slice(int color, int x, int y, int start_deg, int end_deg, int radius) {
    bgi::setcolor(color);
    bgi::setfillstyle(bgi::SOLID_FILL, color);
    bgi::pieslice(x, y, start_deg, end_deg, radius);
}

inline void Disc(int color, int x, int y, int radius) { Slice(color, x, y, 0, 360, radius); }

} // namespace paint
