// The average of a series of numbers, one typed at a time.
#include "mathpad/calc/calc_values.h"
#include "mathpad/calc/calc_window.h"
#include "mathpad/calc/calculators.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"

void RunAverage(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                const CalcTexts& captions, CalcRecord& record) {
    const PString& title = captions.title;
    const PString& numberLabel = captions.numberLabel;
    const PString& nextLabel = captions.nextLabel;
    const PString& cancelCaption = captions.cancelCaption;
    Pane& pane = record.pane;
    const PString heading = OrDefault(title, "Average");
    PlacePane(x, y, 310, 149, frameColor, pane);
    ConfineMouse(x, y + 105, 310, 44);
    DrawPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, heading, pane);
    CalcGroup(x + 15, y + 38, 277, 29, PString(), pane);
    CalcGroup(x + 15, y + 75, 133, 29, PString("Sum"), pane);
    CalcGroup(x + 159, y + 75, 133, 29, heading, pane);
    CalcWell(x + 164, y + 82, 123, 19, pane);
    CalcWell(x + 80, y + 44, 105, 20, pane);
    record.overflowText = PString("Overflow!");
    AverageSeries series;
    DrawRule(x + 5, y + 25, 299, pane);
    DrawRule(x + 5, y + 112, 299, pane);

    const PString next = LabelOf(OrDefault(nextLabel, "Next"), 4);
    const PString number = LabelOf(OrDefault(numberLabel, "Number"), 6);
    const NumberField field = CalcField(x, x + 84, y + 48, 11, y + 116);
    for (;;) {
        AverageTexts texts;
        ShowAverageTexts(record.overflowText, texts, series);
        CalcText(x + 199, y + 50, bgi::BLACK, next, pane);
        CalcText(x + 22, y + 50, bgi::BLACK, number, pane);
        FillBox(x + 241, y + 46, 44, 14, bgi::LIGHTGRAY, pane);
        CalcText(x + 244, y + 50, bgi::BLACK, texts.next, pane);
        FillBox(x + 20, y + 84, 125, 14, bgi::LIGHTGRAY, pane);
        CalcText(x + 21, y + 88, bgi::BLACK, texts.sumLine, pane);
        CalcWell(x + 164, y + 82, 123, 19, pane);
        CalcText(x + 171, y + 89, texts.averageColor, texts.average, pane);

        PString typed;
        if (!ReadNumberText(typed, field, cancelCaption, record)) break;
        Real6 value;
        TextReal(value, typed);
        AddToAverage(value, series);
    }
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
