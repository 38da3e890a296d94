#include "mathpad/geometry/shape_results.h"

#include <cstdio>

#include "mathpad/geometry/formulas.h"
#include "panekit/numtext.h"

namespace {

constexpr int kResultChars = 11;

ShapeResults AreaOnly(long double s) {
    return {RoundReal6(s), Real6{}, true, false};
}

ShapeResults AreaAndVolume(long double s, long double v) {
    return {RoundReal6(s), RoundReal6(v), true, true};
}

ShapeResults VolumeOnly(long double v) {
    return {Real6{}, RoundReal6(v), false, true};
}

// One input: a side or a radius.
ShapeResults OneField(int kind, long double a) {
    switch (kind) {
    case 1:
        return AreaOnly(a * a);
    case 2:
        return AreaOnly(a * a * kPiExtended);
    case 3:
        return AreaAndVolume(a * a * 6, a * a * a);
    case 4:
        return AreaAndVolume(a * a * kPiExtended * 4, a * a * a * kPiExtended * 4 / 3);
    default:
        return {};
    }
}

ShapeResults TwoFields(int kind, long double p1, long double p2) {
    switch (kind) {
    // The rhombus reads its second field as the height although the window captions it "B:".
    case 1:
    case 2:
    case 4:
        return AreaOnly(p1 * p2);
    case 3:
    case 6:
    case 7:
        return AreaOnly(p1 * p2 / 2);
    case 5:
        return AreaAndVolume(p1 * 2 * kPiExtended * (p2 + p1), p1 * p1 * kPiExtended * p2);
    default:
        return {};
    }
}

ShapeResults ThreeFields(int kind, long double a, long double b, long double c) {
    switch (kind) {
    case 1:
        return AreaOnly((a + b) * c / 2);
    // Cone: R, h, l.
    case 2:
        return AreaAndVolume(a * kPiExtended * (a + c), a * a * kPiExtended * b / 3);
    // Pyramid: four side faces of half the base each.
    case 3:
        return AreaAndVolume(a * b + (a * b / 2) * 4, a * b * c / 3);
    case 4:
        return AreaAndVolume((a * b + b * c + c * a) * 2, a * b * c);
    // Barrel: h, R, r.
    case 5:
        return VolumeOnly((a * kPiExtended / 15) * (b * 8 * b + c * 4 * b + c * 3 * c));
    default:
        return {};
    }
}

// Frustum of a cone: R, r, H, l.
ShapeResults FourFields(int kind, long double bigR, long double r, long double h, long double l) {
    if (kind != 1) return {};
    return AreaAndVolume((bigR + r) * kPiExtended * l + bigR * bigR * kPiExtended +
                             r * r * kPiExtended,
                         kPiExtended * h * (bigR * bigR + bigR * r + r * r) / 3);
}

} // namespace

ShapeResults ComputeShapeResults(int fieldCount, int kind, const Real6 (&values)[4]) {
    const long double a = Extended(values[0]);
    const long double b = Extended(values[1]);
    const long double c = Extended(values[2]);
    const long double d = Extended(values[3]);
    switch (fieldCount) {
    case 1:
        return OneField(kind, a);
    case 2:
        return TwoFields(kind, a, b);
    case 3:
        return ThreeFields(kind, a, b, c);
    case 4:
        return FourFields(kind, a, b, c, d);
    default:
        return {};
    }
}

PString ShapeResultText(Real6 value) {
    PString text;
    RealText(text, value);
    int wholeChars = 0;
    while (wholeChars < text.length && text.At(wholeChars + 1) != '.')
        ++wholeChars;
    if (wholeChars <= kResultChars) {
        text.Truncate(kResultChars);
        return text;
    }
    // The most mantissa digits that still fit, rounded rather than cut.
    char buffer[32];
    for (int digits = kResultChars; digits >= 0; --digits) {
        const int n = std::snprintf(buffer, sizeof buffer, "%.*LE", digits, Extended(value));
        if (n > 0 && n <= kResultChars) return PString(buffer);
    }
    return PString(buffer);
}
