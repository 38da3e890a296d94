// Clicking a rectangle on each of its four edges and one pixel outside each of them.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "panekit/click_box.h"

// A click rectangle, both ends of each range included.
struct ClickRect {
    std::string name;
    int left, top, right, bottom;
};

// The screen's own box, placed for a window at (x, y).
ClickRect RectOf(std::string name, const ClickBox& box, int x = 0, int y = 0);

// Where the pointer can be while the screen waits (its ConfineMouse range); a point beyond it
// cannot be clicked and is left out.
struct ClickReach {
    int left = INT_MIN, top = INT_MIN, right = INT_MAX, bottom = INT_MAX;
};

// Whether a left click at (x, y) reaches the rectangle's target.
using ClickProbe = std::function<bool(int x, int y)>;

// Clicks every edge at both its ends and its middle, and one pixel outside each of those
// points; adds a failure naming the rectangle, the edge and the point for every wrong answer.
void ExpectClickEdges(const ClickRect& rect, const ClickProbe& reaches,
                      const ClickReach& reach = {});

// One rectangle of a screen's table: what a click there must reach, and where the pointer can go.
struct ClickCase {
    ClickRect rect;
    ClickProbe reaches;
    ClickReach reach = {};
};

// ConfineMouse(x, y, w, h) keeps the pointer within x + 9..x + w - 22 and y + 9..y + h - 22.
ClickReach ConfinedReach(int x, int y, int w, int h);
void AddClickCase(std::vector<ClickCase>& cases, ClickRect rect, ClickProbe reaches,
                  ClickReach reach = {});
