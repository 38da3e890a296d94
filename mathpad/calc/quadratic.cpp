// The quadratic equation: the discriminant and both roots of ax² + bx + c = 0.
#include "mathpad/calc/calc_values.h"
#include "mathpad/calc/calc_window.h"
#include "mathpad/calc/calculators.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"

namespace {

constexpr int kResultChars = 10;
constexpr int kInputChars = 11;

struct Place {
    int x, y;
};

constexpr Place kResultWells[3] = {{22, 82}, {164, 82}, {303, 82}};
constexpr Place kResultTexts[3] = {{28, 89}, {170, 89}, {309, 89}};
constexpr Place kInputWells[3] = {{39, 43}, {174, 43}, {306, 43}};
constexpr Place kInputFields[3] = {{43, 47}, {178, 47}, {310, 47}};

} // namespace

void RunQuadratic(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                  const PString& resultCaption, const PString& cancelCaption, CalcRecord& record) {
    Pane& pane = record.pane;
    record.overflowText = PString("Overflow!");
    PlacePane(x, y, 429, 149, frameColor, pane);
    ConfineMouse(x, y + 105, 429, 44);
    DrawPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, PString("ax +bx+c=0"), pane);
    // The exponent of the first x in the title.
    CalcText(x + 26, y + 9, bgi::WHITE, PString("2"), pane);

    CalcGroup(x + 15, y + 38, 399, 29, PString(), pane);
    CalcGroup(x + 15, y + 75, 399, 29, OrDefault(resultCaption, "Result"), pane);
    CalcText(x + 22, y + 49, bgi::BLACK, PString("A:"), pane);
    CalcText(x + 155, y + 49, bgi::BLACK, PString("B:"), pane);
    CalcText(x + 288, y + 49, bgi::BLACK, PString("C:"), pane);
    CalcText(x + 139, y + 89, bgi::BLACK, PString("X1:"), pane);
    CalcText(x + 276, y + 89, bgi::BLACK, PString("X2:"), pane);
    for (const Place& p : kResultWells)
        CalcWell(x + p.x, y + p.y, 99, 19, pane);
    for (const Place& p : kInputWells)
        CalcWell(x + p.x, y + p.y, 105, 20, pane);
    DrawRule(x + 5, y + 25, 419, pane);
    DrawRule(x + 5, y + 112, 419, pane);

    for (;;) {
        Real6 coefficients[3];
        for (int i = 0; i < 3; ++i) {
            PString typed;
            const NumberField field =
                CalcField(x, x + kInputFields[i].x, y + kInputFields[i].y, kInputChars, y + 116);
            if (!ReadNumberText(typed, field, cancelCaption, record)) {
                if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
                return;
            }
            TextReal(coefficients[i], typed);
        }
        QuadraticTexts texts;
        SolveQuadratic(coefficients[0], coefficients[1], coefficients[2], texts);
        const PString* shown[3] = {&texts.discriminant, &texts.x1, &texts.x2};
        for (int i = 0; i < 3; ++i) {
            CalcWell(x + kResultWells[i].x, y + kResultWells[i].y, 99, 19, pane);
            PString text;
            bgi::Color color = bgi::BLACK;
            FitText(text, color, *shown[i], kResultChars, record.overflowText);
            CalcText(x + kResultTexts[i].x, y + kResultTexts[i].y, color, text, pane);
        }
    }
}
