// The table screen's keyboard cursor.
#include "chempad/elements/table_cursor.h"

#include <algorithm>
#include <cstdlib>

#include "panekit/keys.h"
#include "panekit/platform/graphics.h"

TableCursor Cursor;

namespace {

// Light red stands out on every fill of the screen (the cells' four colours, the yellow
// labels, the white legend).
constexpr bgi::Color kFrameColor = bgi::LIGHTRED;
// Places whose tops lie this close read as one row (the legend entries beside the cells, the
// wider VIIIB label among the B labels).
constexpr int kRowSlack = 8;
// Moving up or down, a step sideways weighs this many steps in the moving direction.
constexpr int kSidewaysWeight = 3;
constexpr int kHydrogenPlace = 0;

// Where the frame is drawn: the place's mouse positions moved to where the box is drawn.
struct FrameBox {
    int left, top, right, bottom;
};

FrameBox FrameOf(const TablePlace& place) {
    return {place.left + kFingertipDx, place.top, place.right + kFingertipDx, place.bottom};
}

void CenterOf(const TablePlace& place, int& x, int& y) {
    x = (place.left + place.right) / 2;
    y = (place.top + place.bottom) / 2;
}

void PlaceInReadingOrder(TableCursor& cursor) {
    TablePlace listed[kTablePlaceCount];
    ListTablePlaces(listed);
    // Hydrogen's cell comes first in the hit tests' order; the frame starts there.
    const TablePlace hydrogen = listed[kHydrogenPlace];
    std::stable_sort(listed, listed + kTablePlaceCount,
                     [](const TablePlace& a, const TablePlace& b) { return a.top < b.top; });
    int row[kTablePlaceCount];
    for (int i = 0, rowTop = listed[0].top, number = 0; i < kTablePlaceCount; ++i) {
        if (listed[i].top - rowTop > kRowSlack) {
            rowTop = listed[i].top;
            ++number;
        }
        row[i] = number;
    }
    int order[kTablePlaceCount];
    for (int i = 0; i < kTablePlaceCount; ++i)
        order[i] = i;
    std::stable_sort(order, order + kTablePlaceCount, [&](int a, int b) {
        return row[a] != row[b] ? row[a] < row[b] : listed[a].left < listed[b].left;
    });
    for (int i = 0; i < kTablePlaceCount; ++i) {
        cursor.places[i] = listed[order[i]];
        const TablePlace& p = cursor.places[i];
        if (p.left == hydrogen.left && p.top == hydrogen.top && p.right == hydrogen.right &&
            p.bottom == hydrogen.bottom)
            cursor.place = i;
    }
    cursor.placeCount = kTablePlaceCount;
}

void EnsurePlaces(TableCursor& cursor) {
    if (cursor.placeCount == 0) PlaceInReadingOrder(cursor);
}

// The nearest place whose centre lies above (direction -1) or below (+1), or -1.
int NearestUpOrDown(const TableCursor& cursor, int direction) {
    int x0, y0;
    CenterOf(cursor.places[cursor.place], x0, y0);
    int best = -1, bestScore = 0;
    for (int i = 0; i < cursor.placeCount; ++i) {
        int x, y;
        CenterOf(cursor.places[i], x, y);
        const int dy = (y - y0) * direction;
        if (dy <= 0) continue;
        const int score = dy + kSidewaysWeight * std::abs(x - x0);
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

uint8_t IsCursorKey(int code) {
    return code == kScanUp || code == kScanDown || code == kScanLeft || code == kScanRight ? 1 : 0;
}

void MoveTableCursor(int code, TableCursor& cursor) {
    EnsurePlaces(cursor);
    const int count = cursor.placeCount;
    if (code == kScanRight) {
        cursor.place = (cursor.place + 1) % count;
    } else if (code == kScanLeft) {
        cursor.place = (cursor.place + count - 1) % count;
    } else if (code == kScanUp || code == kScanDown) {
        const int next = NearestUpOrDown(cursor, code == kScanUp ? -1 : 1);
        if (next >= 0) cursor.place = next;
    }
}

void ShowTableCursor(TableCursor& cursor) {
    EnsurePlaces(cursor);
    if (cursor.shown) return;
    const FrameBox box = FrameOf(cursor.places[cursor.place]);
    bgi::getimage(box.left, box.top, box.right, box.bottom, cursor.under);
    const bgi::Color saved = bgi::getcolor();
    bgi::setcolor(kFrameColor);
    // Two lines wide: the box's own outline and the row of pixels inside it.
    for (int inset = 0; inset < 2; ++inset) {
        const int l = box.left + inset, t = box.top + inset;
        const int r = box.right - inset, b = box.bottom - inset;
        bgi::line(l, t, r, t);
        bgi::line(r, t, r, b);
        bgi::line(r, b, l, b);
        bgi::line(l, b, l, t);
    }
    bgi::setcolor(saved);
    cursor.shown = 1;
}

void HideTableCursor(TableCursor& cursor) {
    if (!cursor.shown) return;
    const FrameBox box = FrameOf(cursor.places[cursor.place]);
    bgi::putimage(box.left, box.top, cursor.under, bgi::COPY_PUT);
    cursor.shown = 0;
}

void TableCursorPoint(const TableCursor& cursor, int& x, int& y) {
    CenterOf(cursor.places[cursor.place], x, y);
}
