#include "mathpad/geometry/shape_calc.h"

#include "mathpad/geometry/shape_faces.h"
#include "mathpad/geometry/shape_results.h"
#include "panekit/frames.h"
#include "panekit/inputline.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/paint.h"
#include "panekit/pane.h"
#include "panekit/text.h"

namespace {

Pane ShapePane;
InputPane ShapeInput;

constexpr int kWidth = 333;
constexpr int kHeight = 222;
constexpr int kMaxInputChars = 6;

// Offsets from the window corner.
struct FieldPlace {
    int captionX, captionY;
    int wellX, wellY;
    int editX, editY;
};

constexpr FieldPlace kFields[4] = {
    {36, 46, 55, 41, 59, 45},
    {36, 66, 55, 61, 59, 65},
    {133, 46, 149, 41, 153, 45},
    {233, 46, 251, 41, 255, 45},
};
// The one-field calculators take a side or a radius.
constexpr int kSingleCaptionX = 22;

void DrawFrame(int x, int y, bgi::Color frameColor, bool withFormulaHeading, const PString& title) {
    PlacePane(x, y, kWidth, kHeight, frameColor, ShapePane);
    ConfineMouse(x, y + 178, kWidth, 44);
    UnfoldPane(ShapePane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, title, ShapePane);
    DrawRule(x + 5, y + 25, 323, ShapePane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, ShapePane);
    if (withFormulaHeading) {
        DrawText(x + 15, y + 88, "Wzór:"_mz, ShapePane);
        paint::Line(bgi::BLACK, x + 11, y + 97, x + 88, y + 97);
    }
    DrawText(x + 15, y + 144, "Wynik:"_mz, ShapePane);
    paint::Line(bgi::BLACK, x + 11, y + 153, x + 77, y + 153);
    DrawText(x + 15, y + 159, "S:"_mz, ShapePane);
    DrawText(x + 15, y + 171, "V:"_mz, ShapePane);
    DrawRule(x + 7, y + 182, 318, ShapePane);
}

void DrawFields(int x, int y, int fieldCount, const PString& captions) {
    for (int k = 0; k < fieldCount; ++k) {
        const FieldPlace& f = kFields[k];
        // The well before it left its own colour set.
        SetTextStyleColor(0, 0, 1, bgi::BLACK, ShapePane);
        if (fieldCount == 1)
            DrawText(x + kSingleCaptionX, y + f.captionY, "R/a:"_mz, ShapePane);
        else
            DrawText(x + f.captionX, y + f.captionY, SubPString(captions, 2 * k + 1, 2), ShapePane);
        DrawWell(x + f.wellX, y + f.wellY, 66, 20, {}, ShapePane);
    }
}

void DrawResultText(int x, int y, Real6 value) {
    DrawText(x, y, ShapeResultText(value), ShapePane);
}

void ShowResults(int x, int y, const ShapeResults& results) {
    FillBox(x + 31, y + 156, 144, 24, bgi::LIGHTGRAY, ShapePane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, ShapePane);
    if (results.showsArea) DrawResultText(x + 34, y + 159, results.area);
    if (results.showsVolume) DrawResultText(x + 34, y + 171, results.volume);
}

// Reads field k; false when the pupil left it empty or cancelled it.
bool ReadField(int x, int y, int k, Real6& value) {
    PString text;
    InputDialog(text, x + kFields[k].editX, y + kFields[k].editY, x + 107, x + 200, y + 188,
                {.maxLen = kMaxInputChars,
                 .backColor = bgi::WHITE,
                 .textColor = bgi::BLACK,
                 .mode = kInputNumber,
                 .cancelCaption = "&Anuluj"_mz},
                ShapeInput);
    if (text.Empty()) return false;
    TextReal(value, text);
    return true;
}

// The window's title and the fields' captions, one character each.
struct ShapeCalcTexts {
    PString title{};
    PString captions{};
};

void RunShapeCalc(int x, int y, bgi::Color frameColor, int fieldCount, int kind,
                  const ShapeCalcTexts& texts) {
    const auto& [title, captions] = texts;
    // The frustum, the one four-field figure, shows no formulas and so no heading for them.
    DrawFrame(x, y, frameColor, fieldCount < 4, title);
    for (;;) {
        DrawShapeFace(fieldCount, kind, x, y, ShapePane);
        DrawFields(x, y, fieldCount, captions);
        Real6 values[4] = {};
        for (int k = 0; k < fieldCount; ++k) {
            if (!ReadField(x, y, k, values[k])) {
                FillPane(bgi::BLACK, ShapePane);
                return;
            }
        }
        ShowResults(x, y, ComputeShapeResults(fieldCount, kind, values));
    }
}

} // namespace

void ShapeCalc1(int x, int y, bgi::Color frameColor, int kind, const PString& title) {
    RunShapeCalc(x, y, frameColor, 1, kind, {.title = title});
}

void ShapeCalc2(int x, int y, bgi::Color frameColor, int kind, const PString& title,
                const PString& captions) {
    RunShapeCalc(x, y, frameColor, 2, kind, {.title = title, .captions = captions});
}

void ShapeCalc3(int x, int y, bgi::Color frameColor, int kind, const PString& title,
                const PString& captions) {
    RunShapeCalc(x, y, frameColor, 3, kind, {.title = title, .captions = captions});
}

void ShapeCalc4(int x, int y, bgi::Color frameColor, int kind, const PString& title,
                const PString& captions) {
    RunShapeCalc(x, y, frameColor, 4, kind, {.title = title, .captions = captions});
}
