// The table of constants: pi, e, two roots, the first factorials and the radian.
#pragma once

#include "mathpad/calc/calc_record.h"
#include "panekit/pstring.h"

// Until its OK button; an empty title means "Constants", closeColor -1 leaves it drawn.
void ShowConstants(int x, int y, int frameColor, int closeColor, const PString& title,
                   CalcRecord& record);
