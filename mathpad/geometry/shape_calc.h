// The shape calculators: a window with a figure, its formulas and one to four fields that
// computes the figure's area S and volume V at once.
#pragma once

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// kind picks the figure among the calculators with the same field count. captions holds one
// two-character caption per field ("A:B:" gives "A:" and "B:"); pieces beyond the field count
// are ignored. Each runs until a field is left empty or cancelled; the window is left black.
void ShapeCalc1(int x, int y, bgi::Color frameColor, int kind, const PString& title);
void ShapeCalc2(int x, int y, bgi::Color frameColor, int kind, const PString& title,
                const PString& captions);
void ShapeCalc3(int x, int y, bgi::Color frameColor, int kind, const PString& title,
                const PString& captions);
void ShapeCalc4(int x, int y, bgi::Color frameColor, int kind, const PString& title,
                const PString& captions);
