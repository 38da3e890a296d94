#include "mathpad/calc/calc_values.h"

#include <cmath>

#include "panekit/helpers.h"
#include "panekit/numtext.h"

namespace {

constexpr int kFactorialChars = 26;
constexpr int kCombinationChars = 32;
constexpr int kRootChars = 18;
constexpr int kSumLineChars = 15;
constexpr int kAverageChars = 12;
constexpr int kAverageFits = 10;
constexpr int kSumFits = 16;

const PString kNoRoot("-");
const PString kRootOverflow("Overflow!");

int32_t WithinFactorialRange(int32_t n) {
    return n > kLargestFactorial ? kLargestFactorial : n;
}

} // namespace

void FitText(PString& out, bgi::Color& color, const PString& text, int maxChars,
             const PString& overflowText) {
    color = bgi::BLACK;
    out = text;
    if (out.length > maxChars) {
        out = overflowText;
        color = bgi::RED;
    }
    out.Truncate(maxChars);
}

void SolveQuadratic(Real6 a, Real6 b, Real6 c, QuadraticTexts& out) {
    const long double av = Extended(a), bv = Extended(b);
    const Real6 d = RoundReal6(bv * bv - 4 * av * Extended(c));
    RealText(out.discriminant, d);
    out.x1 = out.x2 = kNoRoot;
    if (d.value < 0 || av == 0) return;
    const long double root = std::sqrt(Extended(d));
    RealText(out.x1, RoundReal6((-bv - root) / (2 * av)));
    RealText(out.x2, RoundReal6((-bv + root) / (2 * av)));
}

void FactorialText(PString& out, int32_t n) {
    out = PString();
    if (n < 0) return;
    DecimalText(out, Factorial(WithinFactorialRange(n)), 3);
    out.Truncate(kFactorialChars);
}

void CombinationTexts(int32_t n, int32_t k, PString& combinations, PString& variations) {
    combinations = variations = PString();
    if (n < k) return;
    n = WithinFactorialRange(n);
    k = WithinFactorialRange(k);
    DecimalText(combinations, Combinations(n, k), 3);
    DecimalText(variations, Variations(n, k), 3);
    combinations.Truncate(kCombinationChars);
    variations.Truncate(kCombinationChars);
}

void RootTexts(Real6 value, PString& squareRoot, PString& cubeRoot) {
    squareRoot = cubeRoot = kRootOverflow;
    if (value.value <= 0) return;
    const Real6 degrees[2] = {RoundReal6(2), RoundReal6(3)};
    PString* texts[2] = {&squareRoot, &cubeRoot};
    for (int i = 0; i < 2; ++i) {
        Real6 root;
        RootOf(root, value, degrees[i]);
        PString number;
        RealText(number, root);
        *texts[i] = PString("= ") + number;
        texts[i]->Truncate(kRootChars);
    }
}

void AddToAverage(Real6 value, AverageSeries& series) {
    series.sum = RoundReal6(Extended(series.sum) + Extended(value));
    series.average = RoundReal6(Extended(series.sum) / series.count);
    ++series.count;
}

void ShowAverageTexts(const PString& overflowText, AverageTexts& out, AverageSeries& series) {
    IntText(out.next, series.count);
    out.next.Truncate(4);
    RealText(out.sumLine, series.sum);
    out.sumLine.Append('/');
    PString done;
    IntText(done, series.count - 1);
    out.sumLine.Append(done);
    out.sumLine.Truncate(kSumLineChars);
    RealText(out.average, series.average);
    out.average.Truncate(kAverageChars);
    out.averageColor = bgi::BLACK;
    if (out.average.length > kAverageFits) {
        out.average = overflowText;
        out.averageColor = bgi::RED;
        series = AverageSeries{};
    }
}

void SumUpText(PString& out, bgi::Color& color, const PString& overflowText, Real6& sum) {
    RealText(out, sum);
    color = bgi::BLACK;
    if (out.length > kSumFits) {
        sum = Real6{};
        out = overflowText;
        color = bgi::RED;
    }
    out.Truncate(kSumFits);
}

void AddToSum(Real6 value, Real6& sum) {
    sum = RoundReal6(Extended(sum) + Extended(value));
}
