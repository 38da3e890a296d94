// The table of constants: pi, e, two roots, the first factorials and the radian.
#pragma once

#include "mathpad/calc/calc_record.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Until its OK button; an empty title means "Constants", closeColor kLeaveDrawn leaves it drawn.
void ShowConstants(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& title,
                   CalcRecord& record);
