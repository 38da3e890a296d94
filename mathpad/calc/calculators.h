// The general calculators: each reads numbers until its line is left empty or cancelled.
#pragma once

#include "mathpad/calc/calc_record.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Empty captions take the English defaults named below; an empty cancelCaption gives the input
// line's own. closeColor kLeaveDrawn leaves the window drawn.

// The texts of the calculators that take more than one; each reads only its own.
struct CalcTexts {
    PString title{};
    PString numberLabel{};
    PString nextLabel{};
    PString inputCaption{};
    PString resultCaption{};
    PString cancelCaption{};
};

// Title "ax²+bx+c=0"; resultCaption "" -> "Result".
void RunQuadratic(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                  const PString& resultCaption, const PString& cancelCaption, CalcRecord& record);
// "Average", "Number", "Next".
void RunAverage(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                const CalcTexts& captions, CalcRecord& record);
void RunFactorial(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                  const PString& cancelCaption, CalcRecord& record);
// "Number", "Result".
void RunCombinations(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                     const CalcTexts& captions, CalcRecord& record);
// "Roots", "Number".
void RunRoots(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const CalcTexts& captions,
              CalcRecord& record);
// "Sum-up", "Number", "Result".
void RunSumUp(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const CalcTexts& captions,
              CalcRecord& record);
