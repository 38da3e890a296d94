// The running sum of typed numbers.
#include "mathpad/calc/calc_values.h"
#include "mathpad/calc/calc_window.h"
#include "mathpad/calc/calculators.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"

void RunSumUp(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const CalcTexts& captions,
              CalcRecord& record) {
    const PString& title = captions.title;
    const PString& numberLabel = captions.numberLabel;
    const PString& resultCaption = captions.resultCaption;
    const PString& cancelCaption = captions.cancelCaption;
    Pane& pane = record.pane;
    record.overflowText = PString("Overflow!");
    Real6 sum;
    PlacePane(x, y, 333, 119, frameColor, pane);
    ConfineMouse(x, y + 77, 333, 44);
    UnfoldPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, OrDefault(title, "Sum-up"), pane);
    DrawRule(x + 5, y + 25, 322, pane);
    DrawRule(x + 5, y + 79, 322, pane);
    CalcGroup(x + 9, y + 38, 150, 29, OrDefault(numberLabel, "Number"), pane);
    CalcGroup(x + 169, y + 38, 155, 29, OrDefault(resultCaption, "Result"), pane);
    CalcWell(x + 12, y + 44, 144, 20, pane);

    const NumberField field = CalcField(x, x + 16, y + 48, 16, y + 86);
    for (;;) {
        PString text;
        bgi::Color color = bgi::BLACK;
        SumUpText(text, color, record.overflowText, sum);
        CalcWell(x + 175, y + 44, 144, 20, pane);
        CalcText(x + 182, y + 50, color, text, pane);
        PString typed;
        if (!ReadNumberText(typed, field, cancelCaption, record)) break;
        Real6 value;
        TextReal(value, typed);
        AddToSum(value, sum);
    }
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
