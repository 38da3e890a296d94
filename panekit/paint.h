// The kit's drawing shorthand: a device primitive in a given colour, in one call.
#pragma once

#include "panekit/platform/graphics.h"

namespace paint {

// The light colour of one of the eight dark ones (blue to light blue).
inline bgi::Color Brighter(bgi::Color color) {
    return static_cast<bgi::Color>(color + 8);
}

inline void Line(bgi::Color color, int x1, int y1, int x2, int y2) {
    bgi::setcolor(color);
    bgi::line(x1, y1, x2, y2);
}

// Solid, both corners included.
inline void Bar(bgi::Color color, int x1, int y1, int x2, int y2) {
    bgi::setfillstyle(bgi::SOLID_FILL, color);
    bgi::bar(x1, y1, x2, y2);
}

inline void Arc(bgi::Color color, int x, int y, int start_deg, int end_deg, int radius) {
    bgi::setcolor(color);
    bgi::arc(x, y, start_deg, end_deg, radius);
}

inline void Circle(bgi::Color color, int x, int y, int radius) {
    bgi::setcolor(color);
    bgi::circle(x, y, radius);
}

// A filled pie slice whose outline has the fill colour too.
inline void Slice(bgi::Color color, int x, int y, int start_deg, int end_deg, int radius) {
    bgi::setcolor(color);
    bgi::setfillstyle(bgi::SOLID_FILL, color);
    bgi::pieslice(x, y, start_deg, end_deg, radius);
}

inline void Disc(bgi::Color color, int x, int y, int radius) {
    Slice(color, x, y, 0, 360, radius);
}

} // namespace paint
