#include "mathpad/trig/trig_finder.h"

#include "mathpad/calc/number_input.h"
#include "mathpad/trig/trig_values.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/text.h"

void RunTrigFinder(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& label,
                   const PString& cancelCaption, CalcRecord& record) {
    Pane& pane = record.pane;
    OpenPane(0, x, y, 211, 152, {.frameColor = frameColor}, PString("Sin, Cos, Tan, Ctg"), pane);
    ConfineMouse(x, y + 111, 211, 44);
    DrawRule(x + 6, y + 115, 199, pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    PaneText(9, 8, SubPString(label.Empty() ? PString("Number:") : label, 1, 7), pane);
    DrawWell(x + 79, y + 36, 40, 20, {}, pane);

    NumberField field;
    field.x = x + 83;
    field.y = y + 40;
    field.maxLen = 3;
    field.mode = kInputDigits;
    field.okX = x + 11;
    field.cancelX = x + 111;
    field.buttonsY = y + 120;
    PString typed;
    while (ReadNumberText(typed, field, cancelCaption, record)) {
        FillBox(x + 4, y + 65, 199, 45, bgi::LIGHTGRAY, pane);
        SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
        // Three digits at most, so the text always reads as a whole number.
        const int angle = TextInt(typed);
        for (int function = kSine; function <= kCotangent; ++function) {
            PString line;
            FinderLine(line, function, typed, angle);
            PaneText(4, 35 + 10 * (function - 1), line, pane);
        }
    }
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
