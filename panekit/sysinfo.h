// The system-information dialog and its disk panel: machine facts and a drive's space.
#pragma once

#include <cstdint>

#include "panekit/click_box.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Names of the CMOS floppy types 0-4; types 5 and above have none.
extern const PString FloppyTypeNames[5];

// The dialog at (x, y) until Esc, Enter, Alt+O, Ctrl+Q or a click on its button; a letter
// shows that drive. closeColor kLeaveDrawn leaves the window drawn.
// The box's button, from its corner.
constexpr ClickBox kSystemInfoButtonBox = {351, 39, 418, 64};

void RunSystemInfo(int x, int y, bgi::Color frameColor, bgi::Color closeColor, Pane& pane);

// The disk panel for a drive (0 = current, 1 = A ... 26 = Z).
void ShowDiskPanel(int x, int y, int drive, Pane& pane);

// The panel's texts of a byte count: the short form ("{ 1,4 MB }", KB, MB, GB or TB by the
// count of digits) and the long form, its label and the digits grouped by thousands. A negative
// count is a drive that is not ready: "{ 0 KB }" and "Disk is not ready !!!!" for the free
// space, empty texts for the size.
void DiskFreeTexts(int64_t bytes, PString& shortText, PString& longText);
void DiskSizeTexts(int64_t bytes, PString& shortText, PString& longText);

// The free share of a drive in whole percent, 0..100; 0 for a drive that is not ready or
// reports a size of 0.
int DiskFreePercent(int64_t free, int64_t size);
