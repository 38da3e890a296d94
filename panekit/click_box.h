// Click rectangles as data: each screen names its own once, for its hit tests and its tests.
#pragma once

#include "panekit/mouse.h"

// Where a left click counts, both ends of each range included: offsets from the corner the
// window is drawn at, or screen positions for a screen drawn at (0, 0).
struct ClickBox {
    int left, top, right, bottom;
};

// The box of a window drawn at (x, y), in screen positions.
constexpr ClickBox BoxAt(int x, int y, const ClickBox& box) {
    return {x + box.left, y + box.top, x + box.right, y + box.bottom};
}

constexpr bool BoxHolds(const ClickBox& box, int px, int py) {
    return px >= box.left && px <= box.right && py >= box.top && py <= box.bottom;
}

// Whether the last poll found the left button alone down in the box of a window at (x, y).
inline bool ClickedInBox(int x, int y, const ClickBox& box) {
    return LeftClickIn(x + box.left, y + box.top, x + box.right, y + box.bottom) != 0;
}
