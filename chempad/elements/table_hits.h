// Which targets of the table screen lie under the mouse, and opening their topics on a click.
#pragma once

#include <cstdint>

#include "chempad/elements/element_table.h"
#include "chempad/elements/topic_window.h"
#include "panekit/click_box.h"
#include "panekit/pstring.h"

// A topic to open: the topic window's mode (element, period or group) and its key.
struct TableTarget {
    TopicMode mode = kTopicQuick;
    const PString* key = nullptr;
};

// A rectangle of the table screen (mouse positions) and the topic a click there opens.
struct TableHitBox {
    ClickBox box;
    PString key;
};

// The period numbers, the group labels (neighbours share a border, and the transition metals'
// labels a key) and the legend captions.
extern const TableHitBox kPeriodBoxes[7];
extern const TableHitBox kGroupBoxes[16];
extern const TableHitBox kLegendBoxes[4];
// The title bar's close box.
constexpr ClickBox kTableCloseBox = {0, 0, 33, 20};
// An element's cell; it answers 4 pixels left of its drawing, under the cursor's fingertip.
ClickBox ElementCellBox(const Element& element);

// A point on a corner of four cells and a label lies in at most this many rectangles.
constexpr int kMaxTableTargets = 8;

// The targets whose rectangles hold the mouse position (x, y), in opening order: cells, then
// period numbers, then group labels. Fills at most max entries and returns their count.
int TableTargetsAt(int x, int y, TableTarget* targets, int max);
// The category topic (mode 1) of the legend caption at (x, y), which the main loop opens; null
// when no caption lies there.
const PString* LegendKeyAt(int x, int y);
// 1 when (x, y) lies on the title bar's close box.
uint8_t InCloseBox(int x, int y);
// A clickable place of the table screen (a cell, a period number, a group label, a legend
// entry): the mouse positions that open it, inclusive.
using TablePlace = ClickBox;
// The 110 cells, 7 period numbers, 16 group labels and 4 legend entries.
constexpr int kTablePlaceCount = 137;
// The mouse position is the cursor image's corner; its fingertip is this far to the right, so
// a place is drawn this much right of its mouse positions.
constexpr int kFingertipDx = 4;
// Fills out with every place, in the order the hit tests try them, the legend last.
void ListTablePlaces(TablePlace* out);
// Opens the topic of every target at (x, y), one after the other, as a left click there does.
void OpenTargetsAt(int x, int y);
// On a left click (MouseButtons 1, read by the main loop's PollMouse) opens the topic of every
// target under MouseX, MouseY, one after the other.
void TableHitTest();
