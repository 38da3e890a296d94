#include "mathpad/trig/trig_values.h"

#include "mathpad/calc/calc_record.h"
#include "panekit/helpers.h"
#include "panekit/numtext.h"

namespace {

constexpr int kTableDecimals = 4;
constexpr int kFinderDecimals = 10;
constexpr int kFinderValueChars = 12;

bool TangentDefined(int angle) {
    return angle % 180 != 90;
}

bool CotangentDefined(int angle) {
    return angle % 180 != 0;
}

// The cotangent of 270 is taken at -270, where it comes out as zero without a sign.
int CotangentArgument(int angle) {
    return angle == 270 ? -270 : angle;
}

// A value that rounds to zero is written without a minus sign.
void ValueText(PString& out, long double value, int decimals) {
    DecimalText(out, value, decimals);
    if (out.length > 0 && out.At(1) == '-') {
        bool allZero = true;
        for (int i = 2; i <= out.length; ++i)
            if (out.At(i) != '0' && out.At(i) != '.') allZero = false;
        if (allZero) out = SubPString(out, 2, out.length - 1);
    }
}

// False where the function is undefined.
bool FunctionValue(long double& out, int function, int angle) {
    const Real6 x = RoundReal6(angle);
    Real6 value;
    switch (function) {
    case kCosine:
        CosDeg(value, x);
        break;
    case kTangent:
        if (!TangentDefined(angle)) return false;
        TanDeg(value, x);
        break;
    case kCotangent:
        if (!CotangentDefined(angle)) return false;
        CotDeg(value, RoundReal6(CotangentArgument(angle)));
        break;
    default:
        SinDeg(value, x);
        break;
    }
    out = Extended(value);
    return true;
}

} // namespace

void AngleText(PString& out, int angle) {
    IntText(out, angle);
    while (out.length < 3)
        out = PString("0") + out;
}

void TableValueText(PString& out, int function, int angle) {
    long double value = 0;
    if (!FunctionValue(value, function, angle)) {
        out = PString(" -");
        return;
    }
    ValueText(out, value, kTableDecimals);
}

void FinderValueText(PString& out, int function, int angle) {
    // Past a full turn the angle is taken back into it, so that the undefined places show
    // their mark instead of the quotient of a rounding error.
    const int turned = angle > 360 ? angle % 360 : angle;
    long double value = 0;
    if (!FunctionValue(value, function, turned)) {
        out = PString("-");
        return;
    }
    ValueText(out, value, kFinderDecimals);
    while (out.length < 2)
        out = PString(" ") + out;
}

void FinderLine(PString& out, int function, const PString& typed, int angle) {
    static const PString kNames[4] = {PString("Sin("), PString("Cos("), PString("Tan("),
                                      PString("Ctg(")};
    out = kNames[function >= kSine && function <= kCotangent ? function - 1 : 0];
    out.Append(typed);
    out.Append(")= ");
    PString value;
    FinderValueText(value, function, angle);
    out.Append(SubPString(value, 1, kFinderValueChars));
    out.Append("   ");
}
