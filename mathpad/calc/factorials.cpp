// The factorial, and the combinations and variations built from factorials.
#include "mathpad/calc/calc_values.h"
#include "mathpad/calc/calc_window.h"
#include "mathpad/calc/calculators.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/text.h"

namespace {

constexpr int kCountChars = 4;

// A count that is negative is asked for again; false when the line ends the calculator.
bool ReadCount(int32_t& out, const NumberField& field, const PString& cancelCaption,
               CalcRecord& record) {
    for (;;) {
        PString typed;
        if (!ReadNumberText(typed, field, cancelCaption, record)) return false;
        out = TextInt(typed);
        if (out >= 0) return true;
    }
}

} // namespace

void RunFactorial(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                  const PString& cancelCaption, CalcRecord& record) {
    Pane& pane = record.pane;
    OpenPane(0, x, y, 311, 144, {.frameColor = frameColor}, PString("N!  (0..1753)"), pane);
    ConfineMouse(x, y + 105, 311, 41);
    DrawRule(x + 5, y + 108, 301, pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    PaneText(9, 8, PString("Number:"), pane);
    CalcText(x + 28, y + 85, bgi::BLACK, PString("N!:"), pane);
    CalcWell(x + 79, y + 36, 48, 20, pane);
    CalcWell(x + 55, y + 79, 232, 18, pane);

    const NumberField field = CalcField(x, x + 83, y + 40, kCountChars, y + 113);
    for (;;) {
        PString typed;
        const bool read = ReadNumberText(typed, field, cancelCaption, record);
        CalcWell(x + 55, y + 79, 232, 18, pane);
        if (!read) break;
        PString result;
        FactorialText(result, TextInt(typed));
        CalcText(x + 62, y + 85, bgi::BLACK, result, pane);
    }
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}

void RunCombinations(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                     const CalcTexts& captions, CalcRecord& record) {
    const PString& inputCaption = captions.inputCaption;
    const PString& resultCaption = captions.resultCaption;
    const PString& cancelCaption = captions.cancelCaption;
    Pane& pane = record.pane;
    OpenPane(0, x, y, 422, 144, {.frameColor = frameColor},
             PString("N! - C =N!/(N-K)!*N!  or  V =N!/(N-K)!  (0..1753)"), pane);
    ConfineMouse(x, y + 105, 422, 41);
    CalcGroup(x + 15, y + 38, 79, 59, OrDefault(inputCaption, "Number"), pane);
    CalcGroup(x + 99, y + 38, 306, 59, OrDefault(resultCaption, "Result"), pane);
    CalcText(x + 22, y + 51, bgi::BLACK, PString("N:"), pane);
    CalcText(x + 22, y + 74, bgi::BLACK, PString("K:"), pane);
    CalcText(x + 106, y + 54, bgi::BLACK, PString("C:"), pane);
    CalcText(x + 106, y + 76, bgi::BLACK, PString("V:"), pane);
    CalcWell(x + 122, y + 48, 277, 19, pane);
    CalcWell(x + 122, y + 72, 277, 19, pane);
    CalcWell(x + 39, y + 45, 49, 20, pane);
    CalcWell(x + 39, y + 68, 49, 20, pane);
    DrawRule(x + 5, y + 25, 412, pane);
    DrawRule(x + 5, y + 108, 412, pane);

    const NumberField nField = CalcField(x, x + 43, y + 49, kCountChars, y + 113);
    const NumberField kField = CalcField(x, x + 43, y + 72, kCountChars, y + 113);
    int32_t n = 0, k = 0;
    while (ReadCount(n, nField, cancelCaption, record) &&
           ReadCount(k, kField, cancelCaption, record)) {
        CalcWell(x + 122, y + 48, 277, 19, pane);
        CalcWell(x + 122, y + 72, 277, 19, pane);
        PString combinations, variations;
        CombinationTexts(n, k, combinations, variations);
        CalcText(x + 128, y + 55, bgi::BLACK, combinations, pane);
        CalcText(x + 128, y + 79, bgi::BLACK, variations, pane);
    }
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
