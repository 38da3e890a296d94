// What the shape calculators compute: the area S and the volume V of one figure.
#pragma once

#include "panekit/pstring.h"
#include "panekit/real6.h"

// A calculator writes only the rows its figure has; the others stay empty.
struct ShapeResults {
    Real6 area;
    Real6 volume;
    bool showsArea = false;
    bool showsVolume = false;
};

// The figure is named by the calculator's field count (1 to 4) and its kind within that count;
// values hold the fields in order. A count and kind that name no figure give neither row.
ShapeResults ComputeShapeResults(int fieldCount, int kind, const Real6 (&values)[4]);

// A result as its row shows it, at most 11 characters: the two-decimal text, cut to 11 while
// the cut only loses decimals; a longer whole part in scientific form (9.99997E+17), so the
// row never shows a number its digits do not mean.
PString ShapeResultText(Real6 value);
