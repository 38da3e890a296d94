#include "mathpad/geometry/calculator.h"

#include "mathpad/geometry/formulas.h"
#include "panekit/frames.h"
#include "panekit/inputline.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/pane.h"
#include "panekit/text.h"

namespace {

Pane CalcPane;
InputPane CalcInput;

constexpr int kWidth = 355;
constexpr int kMaxInputChars = 10;
// The frustum-of-a-cone volume refuses inputs longer than this.
constexpr int kMaxFrustumInputChars = 8;
constexpr int kFrustumVolumeId = 43;

// Offsets from the window corner; field 4 sits 20 pixels left of field 2.
struct FieldPlace {
    int captionX, captionY;
    int wellX, wellY;
    int editX, editY;
};

constexpr FieldPlace kFields[4] = {
    {18, 39, 18, 48, 22, 52},
    {194, 39, 194, 48, 198, 52},
    {18, 79, 18, 88, 22, 92},
    {174, 79, 174, 88, 178, 92},
};

// Texts that are no number read as 0; the frustum volume rejects long texts outright.
Real6 ComputeResult(int id, int inputCount, const PString (&texts)[4]) {
    if (id == kFrustumVolumeId)
        for (int k = 0; k < inputCount; ++k)
            if (texts[k].length > kMaxFrustumInputChars) return kOutOfRangeResult;
    Real6 inputs[4] = {};
    for (int k = 0; k < inputCount; ++k)
        TextReal(inputs[k], texts[k]);
    return EvaluateFormula(id, inputs);
}

} // namespace

void RunCalculator(int x, int y, bgi::Color frameColor, int inputCount, int id,
                   const CalculatorTexts& labels) {
    const auto& [title, resultCaption, caption1, caption2, caption3, caption4] = labels;
    if (id < 1) id = 1;
    // The field table has four rows; a count outside it would read past them.
    if (inputCount < 1) inputCount = 1;
    if (inputCount > 4) inputCount = 4;
    const int h = inputCount <= 2 ? 166 : 199;
    const int resultRow = inputCount <= 2 ? 89 : 128;
    const PString* captions[4] = {&caption1, &caption2, &caption3, &caption4};

    OpenPane(1, x, y, kWidth, h, {.frameColor = frameColor}, title, CalcPane);
    ConfineMouse(x, y, kWidth, h);
    DrawRule(x + 10, y + h - 35, 333, CalcPane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, CalcPane);
    for (int k = 0; k < inputCount; ++k) {
        PString caption = *captions[k];
        caption.Append(':');
        DrawText(x + kFields[k].captionX, y + kFields[k].captionY, caption, CalcPane);
    }
    ShowResult(x + 9, y + resultRow, resultCaption, Real6{}, CalcPane);

    PString texts[4];
    for (;;) {
        for (int k = 0; k < inputCount; ++k)
            DrawWell(x + kFields[k].wellX, y + kFields[k].wellY, 97, 20, {}, CalcPane);
        for (int k = 0; k < inputCount; ++k) {
            texts[k] = PString{};
            // Only the first field names its Cancel button; the others show the kit's default.
            const PString cancelCaption = k == 0 ? "&Anuluj"_mz : PString{};
            InputDialog(texts[k], x + kFields[k].editX, y + kFields[k].editY, x + 99, x + 199,
                        y + h - 30, {.maxLen = kMaxInputChars, .cancelCaption = cancelCaption},
                        CalcInput);
            if (InputCancelled(CalcInput)) {
                FillPane(bgi::BLACK, CalcPane);
                return;
            }
        }
        ShowResult(x + 9, y + resultRow, resultCaption, ComputeResult(id, inputCount, texts),
                   CalcPane);
    }
}
