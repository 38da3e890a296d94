// The general calculators: each reads numbers until its line is left empty or cancelled.
#pragma once

#include "mathpad/calc/calc_record.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Empty captions take the English defaults named below; an empty cancelCaption gives the input
// line's own. closeColor kLeaveDrawn leaves the window drawn.

// Title "ax²+bx+c=0"; resultCaption "" -> "Result".
void RunQuadratic(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& resultCaption,
                  const PString& cancelCaption, CalcRecord& record);
// "Average", "Number", "Next".
void RunAverage(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& title,
                const PString& numberLabel, const PString& nextLabel, const PString& cancelCaption,
                CalcRecord& record);
void RunFactorial(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& cancelCaption,
                  CalcRecord& record);
// "Number", "Result".
void RunCombinations(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& inputCaption,
                     const PString& resultCaption, const PString& cancelCaption,
                     CalcRecord& record);
// "Roots", "Number".
void RunRoots(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& title,
              const PString& numberLabel, const PString& cancelCaption, CalcRecord& record);
// "Sum-up", "Number", "Result".
void RunSumUp(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& title,
              const PString& numberLabel, const PString& resultCaption,
              const PString& cancelCaption, CalcRecord& record);
