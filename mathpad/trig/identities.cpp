// The identities screen: a right triangle, the four ratios and the basic identities.
#include "mathpad/trig/identities.h"

#include "mathpad/geometry/typesetting.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

using paint::Line;

Pane identitiesPane;

struct SideRatio {
    const char* label;
    int labelX, labelY;
    int fractionX, fractionY;
    const char* numerator;
    const char* denominator;
};

constexpr SideRatio kRatios[4] = {
    {"Sin =", 277, 134, 316, 130, "a", "c"},
    {"Cos =", 277, 166, 316, 162, "b", "c"},
    {"Tan =", 377, 134, 416, 130, "a", "b"},
    {"Ctg =", 377, 166, 416, 162, "b", "a"},
};

void DrawTriangle(int x, int y, Pane& pane) {
    Line(bgi::BLACK, x + 19, y + 107, x + 566, y + 107);
    // The right angle is at the bottom left.
    Line(bgi::BLACK, x + 66, y + 133, x + 66, y + 255);
    Line(bgi::BLACK, x + 66, y + 255, x + 266, y + 255);
    Line(bgi::BLACK, x + 66, y + 133, x + 266, y + 255);
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 4, pane);
    DrawText(x + 46, y + 166, PString("a"), pane);
    DrawText(x + 142, y + 247, PString("b"), pane);
    DrawText(x + 159, y + 155, PString("c"), pane);
}

void DrawIdentities(int x, int y, Pane& pane) {
    const PString none;
    for (const SideRatio& r : kRatios) {
        SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
        DrawText(x + r.labelX, y + r.labelY, PString(r.label), pane);
        DrawFraction(x + r.fractionX, y + r.fractionY, 0,
                     {.numerator = PString(r.numerator), .denominator = PString(r.denominator)},
                     pane);
    }
    DrawIndexedText(x + 277, y + 199, PString("Sin"), PString("2"), none, pane);
    DrawIndexedText(x + 312, y + 199, PString("(x) + cos"), PString("2"), none, pane);
    DrawIndexedText(x + 392, y + 199, PString("(x) = 1"), none, none, pane);
    DrawText(x + 289, y + 233, PString("Tan(x) ="), pane);
    DrawFraction(x + 357, y + 229, 44,
                 {.numerator = PString("sin(x)"), .denominator = PString("cos(x)")}, pane);
    DrawText(x + 434, y + 233, PString("Ctg(x) ="), pane);
    DrawFraction(x + 499, y + 229, 44,
                 {.numerator = PString("cos(x)"), .denominator = PString("sin(x)")}, pane);
}

} // namespace

void ShowTrigIdentities(int x, int y) {
    Pane& pane = identitiesPane;
    OpenPane(0, x, y, 588, 299, {.frameColor = bgi::LIGHTBLUE}, PString("Trygonometria"), pane);
    ConfineMouse(x, y, 588, 299);
    DrawWell(x + 14, y + 37, 558, 247, {.insetT = 27}, pane);
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 4, pane);
    ShadowText(x + 22, y + 62, bgi::BLUE, PString("Trygonometria"), pane);
    DrawTriangle(x, y, pane);
    DrawIdentities(x, y, pane);
    WaitOk(x + 18, y + 41, PString("&OK!"), pane);
    FillPane(bgi::BLACK, pane);
}
