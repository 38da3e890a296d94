// The square and cube root of a typed number.
#include "mathpad/calc/calc_values.h"
#include "mathpad/calc/calc_window.h"
#include "mathpad/calc/calculators.h"
#include "mathpad/geometry/typesetting.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/text.h"

void RunRoots(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const CalcTexts& captions,
              CalcRecord& record) {
    const PString& title = captions.title;
    const PString& numberLabel = captions.numberLabel;
    const PString& cancelCaption = captions.cancelCaption;
    Pane& pane = record.pane;
    PlacePane(x, y, 255, 149, frameColor, pane);
    ConfineMouse(x, y + 105, 255, 44);
    DrawPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, OrDefault(title, "Roots"), pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    DrawIndexedText(x + 22, y + 77, PString("(X)"), PString("1/2"), PString(), pane);
    DrawIndexedText(x + 22, y + 96, PString("(X)"), PString("1/3"), PString(), pane);
    DrawRule(x + 5, y + 25, 245, pane);
    DrawRule(x + 5, y + 112, 245, pane);

    const PString label = LabelOf(OrDefault(numberLabel, "Number"), 6);
    NumberField field = CalcField(x, x + 86, y + 43, 11, y + 116);
    field.backColor = bgi::WHITE;
    field.textColor = bgi::BLACK;
    for (;;) {
        CalcText(x + 22, y + 45, bgi::BLACK, label, pane);
        CalcWell(x + 82, y + 39, 104, 20, pane);
        PString typed;
        if (!ReadNumberText(typed, field, cancelCaption, record)) break;
        FillBox(x + 72, y + 66, 166, 44, bgi::LIGHTGRAY, pane);
        Real6 value;
        TextReal(value, typed);
        PString squareRoot, cubeRoot;
        RootTexts(value, squareRoot, cubeRoot);
        CalcText(x + 77, y + 77, bgi::BLACK, squareRoot, pane);
        CalcText(x + 77, y + 96, bgi::BLACK, cubeRoot, pane);
    }
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
