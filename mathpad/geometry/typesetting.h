// Formulas in the 8 x 8 font: root signs, stacked fractions and texts with a power and an index.
#pragma once

#include "panekit/pane.h"
#include "panekit/pstring.h"

// All three draw at absolute positions in the current colour and leave the colour as it was.

// The overbar covers length pixels (at least 1) and ends at x + 27 + length; the formula under
// the root goes right of x + 19. Draws in the current text style.
void DrawRootSign(int x, int y, int length, Pane& pane);
struct FractionTexts {
    PString numerator{};
    PString numeratorPower{};
    PString denominator{};
    PString denominatorPower{};
};
// Numerator over a bar of barLength dashes (7 when it is 0 or less) over the denominator; either
// power may be empty. Sets the default font, horizontal, size 1.
void DrawFraction(int x, int y, int barLength, const FractionTexts& texts, Pane& pane);
// The text, then the power raised 4 pixels and the index lowered 3, both right after the text.
// Sets the default font, horizontal, size 1.
void DrawIndexedText(int x, int y, const PString& text, const PString& power, const PString& index,
                     Pane& pane);
