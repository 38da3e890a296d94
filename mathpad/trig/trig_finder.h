// The value finder: sine, cosine, tangent and cotangent of one typed angle.
#pragma once

#include "mathpad/calc/calc_record.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Reads angles of up to three digits until the line is left empty or cancelled. An empty label
// means "Number:"; an empty cancelCaption gives the input line's own; closeColor kLeaveDrawn leaves
// the window drawn.
void RunTrigFinder(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& label,
                   const PString& cancelCaption, CalcRecord& record);
