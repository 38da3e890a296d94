// The numbered formula catalogue of the calculators and the result row that shows a value.
#pragma once

#include "panekit/pane.h"
#include "panekit/pstring.h"
#include "panekit/real6.h"

inline constexpr int kFormulaCount = 55;

// The 80-bit extended pi, significand C90FDAA22168C235, written out so no decimal rounding
// stands between it and the value the formulas were checked against.
inline constexpr long double kPiExtended = 0xC.90FDAA22168C235p-2L;

// A value whose text is too long for the result row, so the row shows the range message.
inline constexpr Real6 kOutOfRangeResult{0x1p100};

// How many inputs formula id reads (1 to 4); 0 for an id that names no formula.
int FormulaInputCount(int id);

// The result of formula id (1 to 55) on the first inputs, worked out in extended precision and
// rounded to Real6; 0 for any other id. Formula 36 gives kOutOfRangeResult when the product of
// its base areas is negative, as its root is undefined there.
Real6 EvaluateFormula(int id, const Real6 (&inputs)[4]);

// The caption "label:" at (x, y + 3) and the value with two decimals in a white well beside it,
// or "Przekroczony zakres !!!" when that text would be longer than 22 characters.
void ShowResult(int x, int y, const PString& label, Real6 value, Pane& pane);
