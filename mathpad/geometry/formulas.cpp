#include "mathpad/geometry/formulas.h"

#include <cmath>

#include "panekit/frames.h"
#include "panekit/numtext.h"
#include "panekit/text.h"

namespace {

constexpr long double kTwoPi = kPiExtended * 2;
constexpr long double kFourPi = kPiExtended * 4;
constexpr long double kPiThird = kPiExtended / 3;
constexpr long double kTwoPiThird = kTwoPi / 3;
constexpr long double kFourPiThird = kFourPi / 3;
constexpr long double kThird = 1.0L / 3;
constexpr long double kTwoThirds = 2.0L / 3;

constexpr int kMaxResultChars = 22;

constexpr unsigned char kInputCounts[kFormulaCount + 1] = {
    0,                            // no formula 0
    2, 1, 1, 3, 1, 1, 1, 2, 2, 2, // 1-10
    2, 2, 2, 2, 1, 3, 4, 1, 1, 1, // 11-20
    1, 1, 1, 2, 3, 3, 3, 3, 3, 1, // 21-30
    1, 1, 2, 2, 3, 3, 2, 2, 2, 2, // 31-40
    2, 3, 3, 1, 1, 1, 2, 2, 1, 1, // 41-50
    2, 2, 3, 2, 3,                // 51-55
};

// Degrees to radians as the formulas do it: the product with pi first, then the division.
long double SinDegrees(long double x) {
    return std::sin(x * kPiExtended / 180);
}

} // namespace

int FormulaInputCount(int id) {
    if (id < 1 || id > kFormulaCount) return 0;
    return kInputCounts[id];
}

Real6 EvaluateFormula(int id, const Real6 (&inputs)[4]) {
    const long double a = Extended(inputs[0]);
    const long double b = Extended(inputs[1]);
    const long double c = Extended(inputs[2]);
    const long double d = Extended(inputs[3]);
    const long double root3 = std::sqrt(3.0L);
    long double r = 0;
    // One formula a line reads like the catalogue.
    // clang-format off
    switch (id) {
    case 1: r = a * b / 2; break;
    case 2: r = a * a * root3 / 4; break;
    case 3: r = a * root3 / 2; break;
    case 4: r = a + b + c; break;
    case 5: r = a * a; break;
    case 6: r = a * a / 2; break;
    case 7: r = a * 4; break;
    case 8: r = a * b; break;
    case 9: r = (a * a / 2) * SinDegrees(b); break;
    case 10: r = (a + b) * 2; break;
    case 11: r = std::sqrt(a * a + b * b); break;
    case 12: r = a * b; break;
    case 13: r = a * b / 2; break;
    case 14: r = a * a * SinDegrees(b); break;
    case 15: r = a * 4; break;
    case 16: r = (a + b) * c / 2; break;
    case 17: r = a + b + c + d; break;
    case 18: r = a * a * 6 * root3 / 4; break;
    case 19: r = a * 6; break;
    case 20: r = a * a * kPiExtended; break;
    case 21: r = a * a * kPiExtended / 4; break;
    case 22: r = a * kTwoPi; break;
    case 23: r = a * kPiExtended; break;
    case 24: r = a * kPiExtended * b; break;
    case 25: r = (a * b / 2) * SinDegrees(c); break;
    case 26: r = a * b * SinDegrees(c); break;
    case 27: r = (a * b + b * c + c * a) * 2; break;
    case 28: r = std::sqrt(a * a + b * b + c * c); break;
    case 29: r = a * b * c; break;
    case 30: r = a * 6 * a; break;
    case 31: r = a * a * a; break;
    case 32: r = a * root3; break;
    case 33: r = a + b; break;
    case 34: r = a * kThird * b; break;
    case 35: r = a + b + c; break;
    case 36:
        // Base areas of opposite signs have no root; the row shows the range message then.
        if (a * b < 0) return kOutOfRangeResult;
        r = c * kThird * (a + b + std::sqrt(a * b));
        break;
    case 37: r = b * kTwoPi * (a + b); break;
    case 38: r = b * b * kPiExtended * a; break;
    case 39: r = b * kPiExtended * (b + a); break;
    case 40: r = std::sqrt(a * a + b * b); break;
    case 41: r = b * b * kPiThird * a; break;
    case 42: r = a + b * b * kPiExtended + c * c * kPiExtended; break;
    case 43: r = kPiThird * a * (b * b + b * c + c * c); break;
    case 44: r = a * a * kFourPi; break;
    case 45: r = a * a * kPiExtended; break;
    case 46: r = a * kFourPiThird * a * a; break;
    case 47: r = a * b / 2; break;
    case 48: r = (a / 180) * kPiExtended * b; break;
    case 49: r = a * kThird; break;
    case 50: r = a * kTwoThirds; break;
    case 51: r = a * kTwoPi * b + (a * a - (a - b) * (a - b)) * kPiExtended; break;
    case 52: r = b * b * kPiExtended * a - b * kPiThird * b * b; break;
    case 53: r = a * kPiExtended * (b * 2 + c); break;
    case 54: r = a * a * kTwoPiThird * b; break;
    case 55: r = (c * kPiExtended / 15) * (a * a * 8 + b * 4 * a + b * b * 3); break;
    default: break;
    }
    // clang-format on
    return RoundReal6(r);
}

void ShowResult(int x, int y, const PString& label, Real6 value, Pane& pane) {
    PString caption = label;
    caption.Append(':');
    const int w = 8 * caption.length;
    SetLabelColors(bgi::BLACK, bgi::LIGHTGRAY, pane);
    LabelText(x, y + 3, caption, pane);
    DrawWell(x + w + 3, y, 222, 20, {}, pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    PString text;
    RealText(text, value);
    if (text.length > kMaxResultChars) text = "Przekroczony zakres !!!"_mz;
    DrawText(x + w + 9, y + 7, text, pane);
}
