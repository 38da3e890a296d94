// The table screen's keyboard cursor: a frame over one clickable place, moved by the arrow keys
// and drawn so that taking it away leaves the screen exactly as it was.
#pragma once

#include <cstdint>

#include "chempad/elements/table_hits.h"

// The widest place is a legend entry, the tallest a cell; the frame keeps what it covers.
constexpr int kCursorMaxW = 204;
constexpr int kCursorMaxH = 48;
constexpr unsigned kCursorImageBytes = 4u + kCursorMaxW * kCursorMaxH;

struct TableCursor {
    // The places in reading order: rows of the screen top to bottom, each left to right.
    TablePlace places[kTablePlaceCount];
    int placeCount = 0;
    // The place the frame is on; it starts on hydrogen's cell.
    int place = -1;
    uint8_t shown = 0;
    // The pixels under the frame while it is shown.
    uint8_t under[kCursorImageBytes] = {};
};

// chempad's one cursor.
extern TableCursor Cursor;

// 1 for the codes that move the cursor: the arrows, and the letters that arrive as their codes.
uint8_t IsCursorKey(int code);
// Left and Right step to the previous and next place in reading order, round the end; Up and
// Down to the nearest place above or below, staying when there is none.
void MoveTableCursor(int code, TableCursor& cursor);
// Draws the frame on its place, keeping the pixels it covers; nothing when already shown.
void ShowTableCursor(TableCursor& cursor);
// Puts back the pixels under the frame; nothing when it is not shown.
void HideTableCursor(TableCursor& cursor);
// A mouse position inside the place the frame is on, away from its neighbours' borders.
void TableCursorPoint(const TableCursor& cursor, int& x, int& y);
