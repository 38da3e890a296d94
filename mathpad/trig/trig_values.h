// The values the angle tables and the finder show, as texts.
#pragma once

#include <cstdint>

#include "panekit/pstring.h"

// The largest angle the scrolling table shows and the first angle of its last page.
constexpr int kLastTableAngle = 360;
constexpr int kLastFirstAngle = kLastTableAngle - 6;

// The angle as three digits with leading zeros.
void AngleText(PString& out, int angle);
// One row's value with four decimals, " -" where the function is undefined.
void TableValueText(PString& out, int function, int angle);
// The finder's value with ten decimals, "-" where the function is undefined.
void FinderValueText(PString& out, int function, int angle);
// "Sin(30)= 0.5000000000   ": the function's name, the typed text and the value.
void FinderLine(PString& out, int function, const PString& typed, int angle);
