// The calculator dialog: up to four input fields, a formula from the catalogue, a result row.
#pragma once

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Reads inputCount (1 to 4) numbers field by field, shows formula id's result, and offers the
// fields again until the pupil cancels; the window is left black.
struct CalculatorTexts {
    PString title{};
    PString resultCaption{};
    PString caption1{};
    PString caption2{};
    PString caption3{};
    PString caption4{};
};
void RunCalculator(int x, int y, bgi::Color frameColor, int inputCount, int id,
                   const CalculatorTexts& labels);
