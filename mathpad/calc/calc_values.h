// What the extra calculators show: their results as texts, with the limits of each field.
#pragma once

#include <cstdint>

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"
#include "panekit/real6.h"

// The largest n whose factorial the extended type holds; larger arguments are taken as it.
constexpr int32_t kLargestFactorial = 1754;

// text cut to maxChars; when it is longer, overflowText in red instead.
void FitText(PString& out, bgi::Color& color, const PString& text, int maxChars,
             const PString& overflowText);

// D = b^2 - 4ac and the two roots with two decimals; "-" for a root that does not exist. With
// a = 0 the equation has no second-degree roots, so both are "-" too.
struct QuadraticTexts {
    PString discriminant, x1, x2;
};
void SolveQuadratic(Real6 a, Real6 b, Real6 c, QuadraticTexts& out);

// n! with three decimals; empty for a negative n (nothing is shown).
void FactorialText(PString& out, int32_t n);
// C and V with three decimals; both empty when n < k.
void CombinationTexts(int32_t n, int32_t k, PString& combinations, PString& variations);
// "= " and the square and cube root with two decimals; "Overflow!" unless value > 0.
void RootTexts(Real6 value, PString& squareRoot, PString& cubeRoot);

// The average of a series: count is the number of the value to be typed next.
struct AverageSeries {
    int32_t count = 1;
    Real6 sum, average;
};
void AddToAverage(Real6 value, AverageSeries& series);
// The next-number, sum and average texts. An average of more than 10 characters becomes
// overflowText in red and starts the series again.
struct AverageTexts {
    PString next, sumLine, average;
    bgi::Color averageColor = bgi::BLACK;
};
void ShowAverageTexts(const PString& overflowText, AverageTexts& out, AverageSeries& series);

// The running sum's text: 17 characters or more start it again from 0 and show overflowText
// in red.
void SumUpText(PString& out, bgi::Color& color, const PString& overflowText, Real6& sum);
void AddToSum(Real6 value, Real6& sum);
