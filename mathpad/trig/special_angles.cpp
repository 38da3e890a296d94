#include "mathpad/trig/special_angles.h"

#include "mathpad/geometry/typesetting.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 352, kHeight = 471;
constexpr bgi::Color kTextColor = bgi::WHITE;
constexpr bgi::Color kGridColor = bgi::BLACK;

struct AngleCell {
    int y;
    PString numerator, denominator, degrees;
};

// The radian measure of 180 and 360 has no fraction; its text is written beside the cell.
const AngleCell kCells[8] = {
    {82, PString("Pi"), PString("12"), PString("15")},
    {126, PString("Pi"), PString("6"), PString("30")},
    {170, PString("Pi"), PString("4"), PString("45")},
    {215, PString("Pi"), PString("3"), PString("60")},
    {258, PString("Pi"), PString("2"), PString("90 ")},
    {298, PString("Pi"), PString(), PString("180")},
    {344, PString("3"), PString("2"), PString("270")},
    {388, PString("2Pi"), PString(), PString("360")},
};

struct PlacedText {
    int x, y;
    PString text;
};

const PlacedText kFixedTexts[] = {
    {94, 42, PString("Sin      Cos     Tan     Ctg")},
    {33, 64, PString("0       0        1       0      ---")},
    {22, 308, PString("Pi")},
    {31, 349, PString("Pi")},
    {18, 393, PString("2Pi")},
    {95, 92, PString("6-  2")},
    {161, 92, PString("6+  2")},
    {218, 94, PString("2 -  3")},
    {284, 94, PString("2 +  3")},
    {233, 185, PString("1       1")},
    {99, 274, PString("1        0      ---      0")},
    {99, 316, PString("0        -1      0      ---")},
    {99, 359, PString("-1       0      ---      0")},
    {99, 405, PString("0        1       0      ---")},
};

struct Point {
    int x, y;
};

// The bare root signs of the 15-degree row.
const Point kRootSigns[] = {{77, 93}, {111, 93}, {144, 93}, {177, 93}, {242, 94}, {307, 94}};

struct RootFraction {
    int x, y;
    PString radicand, denominator;
};

const RootFraction kRootFractions[] = {
    {155, 137, PString("3"), PString("2")}, {222, 137, PString("3"), PString("3")},
    {89, 180, PString("2"), PString("2")},  {155, 180, PString("2"), PString("2")},
    {89, 224, PString("3"), PString("2")},  {288, 224, PString("3"), PString("3")},
};

const Point kRootThree[] = {{288, 140}, {222, 233}};

struct Fraction {
    int x, y, bar;
    PString numerator, denominator;
};

// The 15-degree values stand over "   4"; the halves of 30 and 60 degrees are plain fractions.
const Fraction kFractions[] = {
    {77, 94, 50, PString(), PString("   4")},
    {144, 94, 50, PString(), PString("   4")},
    {99, 133, 0, PString("1"), PString("2")},
    {166, 224, 0, PString("1"), PString("2")},
};

void DrawValues(int x, int y, Pane& pane) {
    for (const PlacedText& t : kFixedTexts)
        DrawText(x + t.x, y + t.y, t.text, pane);
    for (const Point& p : kRootSigns)
        DrawRootSign(x + p.x, y + p.y, 0, pane);
    for (const Fraction& f : kFractions)
        DrawFraction(x + f.x, y + f.y, f.bar,
                     {.numerator = f.numerator, .denominator = f.denominator}, pane);
    for (const RootFraction& r : kRootFractions)
        DrawRootFraction(x + r.x, y + r.y, 0, r.radicand, r.denominator, pane);
    for (const Point& p : kRootThree)
        DrawRootText(x + p.x, y + p.y, 0, PString("3"), pane);
}

void DrawGrid(int x, int y) {
    paint::Line(kGridColor, x + 9, y + 57, x + 338, y + 57);
    for (int k = 0; k <= 5; ++k)
        paint::Line(kGridColor, x + 9 + 66 * k, y + 33, x + 9 + 66 * k, y + 428);
    for (int k = 0; k <= 9; ++k)
        paint::Line(kGridColor, x + 9, y + 33 + 44 * k, x + 338, y + 33 + 44 * k);
}

} // namespace

void DrawRootText(int x, int y, int length, const PString& radicand, Pane& pane) {
    DrawRootSign(x, y, length, pane);
    DrawText(x + 16, y, radicand, pane);
}

void DrawRootFraction(int x, int y, int length, const PString& radicand, const PString& denominator,
                      Pane& pane) {
    DrawRootSign(x, y, length, pane);
    DrawText(x + 16, y, radicand, pane);
    DrawFraction(x, y + 2, length + 22, {}, pane);
    DrawText(x + 12, y + 13, denominator, pane);
}

void DrawAngleCell(int x, int y, const PString& radNumerator, const PString& radDenominator,
                   const PString& degrees, Pane& pane) {
    if (!radDenominator.Empty())
        DrawFraction(x, y, radDenominator.length == 2 ? 14 : 0,
                     {.numerator = radNumerator, .denominator = radDenominator}, pane);
    paint::Line(kTextColor, x, y + 33, x + 44, y + 2);
    DrawIndexedText(x + 19, y + 22, degrees, PString("o"), PString(), pane);
}

void ShowSpecialAngles(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                       const PString& title, CalcRecord& record) {
    Pane& pane = record.pane;
    const PString heading = title.Empty() ? PString("Angels") : title;
    PlacePane(x, y, kWidth, kHeight, frameColor, pane);
    ConfineMouse(x, y, kWidth, kHeight);
    DrawPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, heading, pane);
    DrawRule(x + 5, y + 25, 341, pane);
    DrawRule(x + 5, y + 434, 341, pane);

    SetTextStyleColor(0, 0, 1, kTextColor, pane);
    DrawText(x + 18, y + 42, heading, pane);
    for (const AngleCell& cell : kCells)
        DrawAngleCell(x + 16, y + cell.y, cell.numerator, cell.denominator, cell.degrees, pane);
    DrawValues(x, y, pane);
    DrawGrid(x, y);

    WaitOk(x + 133, y + 439, PString(), pane);
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
