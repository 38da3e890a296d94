#include "tests/support/click_edges.h"

#include <gtest/gtest.h>

namespace {

struct EdgePoint {
    const char* edge;
    int x, y;
    // One pixel further out.
    int dx, dy;
};

bool Within(const ClickReach& reach, int x, int y) {
    return x >= reach.left && x <= reach.right && y >= reach.top && y <= reach.bottom;
}

} // namespace

void ExpectClickEdges(const ClickRect& rect, const ClickProbe& reaches, const ClickReach& reach) {
    const int midX = (rect.left + rect.right) / 2, midY = (rect.top + rect.bottom) / 2;
    const EdgePoint points[] = {
        {"top", rect.left, rect.top, 0, -1},     {"top", midX, rect.top, 0, -1},
        {"top", rect.right, rect.top, 0, -1},    {"bottom", rect.left, rect.bottom, 0, 1},
        {"bottom", midX, rect.bottom, 0, 1},     {"bottom", rect.right, rect.bottom, 0, 1},
        {"left", rect.left, rect.top, -1, 0},    {"left", rect.left, midY, -1, 0},
        {"left", rect.left, rect.bottom, -1, 0}, {"right", rect.right, rect.top, 1, 0},
        {"right", rect.right, midY, 1, 0},       {"right", rect.right, rect.bottom, 1, 0},
    };
    for (const EdgePoint& p : points) {
        if (!Within(reach, p.x, p.y)) continue;
        EXPECT_TRUE(reaches(p.x, p.y)) << rect.name << ": a click on its " << p.edge << " edge at ("
                                       << p.x << ", " << p.y << ") misses it";
        const int ox = p.x + p.dx, oy = p.y + p.dy;
        if (!Within(reach, ox, oy)) continue;
        EXPECT_FALSE(reaches(ox, oy)) << rect.name << ": a click one pixel outside its " << p.edge
                                      << " edge at (" << ox << ", " << oy << ") reaches it";
    }
}

ClickRect RectOf(std::string name, const ClickBox& box, int x, int y) {
    const ClickBox placed = BoxAt(x, y, box);
    return {std::move(name), placed.left, placed.top, placed.right, placed.bottom};
}

ClickReach ConfinedReach(int x, int y, int w, int h) {
    return {x + 9, y + 9, x + w - 22, y + h - 22};
}

// Built member by member: GCC 12 warns of a string in a braced temporary here.
void AddClickCase(std::vector<ClickCase>& cases, ClickRect rect, ClickProbe reaches,
                  ClickReach reach) {
    ClickCase added;
    added.rect = std::move(rect);
    added.reaches = std::move(reaches);
    added.reach = reach;
    cases.push_back(std::move(added));
}
