// Lines, bars, circles, arcs, ellipses and pie slices on the active page.
#include <cmath>

#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/framebuffer.h"

namespace bgi {

using platform::Draw;
using platform::PlotPixel;

namespace {

constexpr double kPi = 3.14159265358979323846;

void NormalizeAngles(int& start_deg, int& end_deg) {
    start_deg %= 360;
    if (start_deg < 0) start_deg += 360;
    end_deg %= 360;
    if (end_deg < 0) end_deg += 360;
    if (end_deg <= start_deg) end_deg += 360;
}

// Angle of a point of an ellipse measured counter-clockwise from east, as the eye sees it.
double PointAngle(int dx, int dy, int xradius, int yradius) {
    double a = std::atan2(-static_cast<double>(dy) / (yradius > 0 ? yradius : 1),
                          static_cast<double>(dx) / (xradius > 0 ? xradius : 1)) *
               180.0 / kPi;
    return a < 0 ? a + 360.0 : a;
}

bool AngleWithin(double angle, int start_deg, int end_deg) {
    if (angle < start_deg) angle += 360.0;
    return angle >= start_deg - 1e-9 && angle <= end_deg + 1e-9;
}

// The part of an outline to plot: the angle range, or all of it when full.
struct ArcSpan {
    int start_deg = 0;
    int end_deg = 360;
    bool full = true;
};

// Plots the points of an ellipse outline with radii a and b that lie within the span.
void PlotEllipse(int cx, int cy, int a, int b, const ArcSpan& span) {
    const int start_deg = span.start_deg, end_deg = span.end_deg;
    const bool full = span.full;
    if (a < 0 || b < 0) return;
    auto plot4 = [&](int dx, int dy) {
        const int pts[4][2] = {{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}};
        for (const auto& p : pts)
            if (full || AngleWithin(PointAngle(p[0], p[1], a, b), start_deg, end_deg))
                PlotPixel(cx + p[0], cy + p[1], Draw().color);
    };
    if (a == 0 || b == 0) {
        for (int d = -a; d <= a; ++d)
            plot4(d, 0);
        for (int d = -b; d <= b; ++d)
            plot4(0, d);
        return;
    }
    // Midpoint ellipse, both regions.
    long long a2 = static_cast<long long>(a) * a, b2 = static_cast<long long>(b) * b;
    long long x = 0, y = b;
    long long px = 0, py = 2 * a2 * y;
    long long p = b2 - a2 * b + a2 / 4;
    while (px < py) {
        plot4(static_cast<int>(x), static_cast<int>(y));
        ++x;
        px += 2 * b2;
        if (p < 0) {
            p += b2 + px;
        } else {
            --y;
            py -= 2 * a2;
            p += b2 + px - py;
        }
    }
    // The second region's decision value is taken at the half-pixel point.
    const double xm = static_cast<double>(x) + 0.5;
    p = static_cast<long long>(static_cast<double>(b2) * xm * xm +
                               static_cast<double>(a2 * (y - 1) * (y - 1) - a2 * b2));
    while (y >= 0) {
        plot4(static_cast<int>(x), static_cast<int>(y));
        --y;
        py -= 2 * a2;
        if (p > 0) {
            p += a2 - py;
        } else {
            ++x;
            px += 2 * b2;
            p += a2 - py + px;
        }
    }
}

void Swap(int& a, int& b) {
    int t = a;
    a = b;
    b = t;
}

} // namespace

void setcolor(Color color) {
    Draw().color = color & 15;
}

Color getcolor() {
    return static_cast<Color>(Draw().color);
}

void setfillstyle(Fill pattern, Color color) {
    Draw().fillPattern = pattern;
    Draw().fillColor = color & 15;
}

void putpixel(int x, int y, Color color) {
    PlotPixel(x, y, color);
}

Color getpixel(int x, int y) {
    const auto& s = Draw();
    int sx = x + s.viewLeft, sy = y + s.viewTop;
    if (sx < 0 || sy < 0 || sx >= platform::kScreenWidth || sy >= platform::kScreenHeight)
        return BLACK;
    return static_cast<Color>(platform::PagePixels(s.activePage)[sy * platform::kScreenWidth + sx]);
}

void line(int x1, int y1, int x2, int y2) {
    platform::PlotLine(x1, y1, x2, y2, Draw().color);
}

void moveto(int x, int y) {
    Draw().penX = x;
    Draw().penY = y;
}

void lineto(int x, int y) {
    line(Draw().penX, Draw().penY, x, y);
    moveto(x, y);
}

void bar(int left, int top, int right, int bottom) {
    if (left > right) Swap(left, right);
    if (top > bottom) Swap(top, bottom);
    const auto& s = Draw();
    for (int y = top; y <= bottom; ++y) {
        if (s.fillPattern == SOLID_FILL) {
            platform::PlotRow(left, right, y, s.fillColor);
            continue;
        }
        for (int x = left; x <= right; ++x)
            PlotPixel(x, y, platform::FillColorAt(x + s.viewLeft, y + s.viewTop));
    }
}

void circle(int x, int y, int radius) {
    PlotEllipse(x, y, radius, radius, {});
}

void arc(int x, int y, int start_deg, int end_deg, int radius) {
    ellipse(x, y, start_deg, end_deg, radius, radius);
}

void ellipse(int x, int y, int start_deg, int end_deg, int xradius, int yradius) {
    bool full =
        (end_deg - start_deg) >= 360 || (start_deg % 360 == end_deg % 360 && start_deg != end_deg);
    NormalizeAngles(start_deg, end_deg);
    PlotEllipse(x, y, xradius, yradius, {.start_deg = start_deg, .end_deg = end_deg, .full = full});
}

void pieslice(int x, int y, int start_deg, int end_deg, int radius) {
    bool full = (end_deg - start_deg) >= 360;
    NormalizeAngles(start_deg, end_deg);
    const auto& s = Draw();
    long long limit = static_cast<long long>(radius) * radius + radius;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            if (static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy > limit) continue;
            if (!full && (dx != 0 || dy != 0) &&
                !AngleWithin(PointAngle(dx, dy, radius, radius), start_deg, end_deg))
                continue;
            PlotPixel(x + dx, y + dy,
                      platform::FillColorAt(x + dx + s.viewLeft, y + dy + s.viewTop));
        }
    PlotEllipse(x, y, radius, radius, {.start_deg = start_deg, .end_deg = end_deg, .full = full});
    if (!full) {
        double a1 = start_deg * kPi / 180.0, a2 = end_deg * kPi / 180.0;
        line(x, y, x + static_cast<int>(std::lround(radius * std::cos(a1))),
             y - static_cast<int>(std::lround(radius * std::sin(a1))));
        line(x, y, x + static_cast<int>(std::lround(radius * std::cos(a2))),
             y - static_cast<int>(std::lround(radius * std::sin(a2))));
    }
}

} // namespace bgi

namespace platform {

void PlotLine(int x1, int y1, int x2, int y2, int color) {
    if (y1 == y2) {
        PlotRow(x1, x2, y1, color);
        return;
    }
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        PlotPixel(x1, y1, color);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

} // namespace platform
