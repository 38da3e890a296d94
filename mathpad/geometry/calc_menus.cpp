#include "mathpad/geometry/calc_menus.h"

#include <string_view>


#include "mathpad/geometry/calculator.h"
#include "mathpad/geometry/examples.h"
#include "mathpad/geometry/formula_entries.h"
#include "mathpad/geometry/formulas.h"
#include "mathpad/shell/shell.h"
#include "mathpad/quizzes/formula_quiz.h"
#include "mathpad/quizzes/problem_quiz.h"
#include "panekit/frames.h"

namespace {

// The five menus never show together, so they share one record.
MenuBox CalcMenuBox;

constexpr bgi::Color kMenuFrameColor = bgi::LIGHTBLUE;

// Fills the shared record with the entries' menu texts; the lists erase themselves to black.
void SetListEntries(const CalcEntry* entries, int count) {
    for (int i = 0; i < count; ++i)
        SetMenuItem(i, entries[i].menuText, CalcMenuBox);
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::RED, CalcMenuBox);
    SetMenuCloseFill(bgi::BLACK, CalcMenuBox);
}

void SetSmallMenuEntries(const PString (&texts)[3]) {
    for (int i = 0; i < 3; ++i)
        SetMenuItem(i, texts[i], CalcMenuBox);
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::RED, CalcMenuBox);
}

void RunEntry(const CalcEntry& entry) {
    RunCalculator(199, 199, bgi::BLUE, FormulaInputCount(entry.formulaId), entry.formulaId,
                  {.title = entry.title,
                   .resultCaption = entry.resultCaption,
                   .caption1 = entry.captions[0],
                   .caption2 = entry.captions[1],
                   .caption3 = entry.captions[2],
                   .caption4 = entry.captions[3]});
}

// Runs the chosen entry of a list that returned code, unless it was left with Esc.
void RunListChoice(MenuCode code, const CalcEntry* entries, int count,
                   const PString (&sidebarCaptions)[8]) {
    if (code >= count) return;
    DrawSidebar(sidebarCaptions);
    RunEntry(entries[code]);
}

} // namespace

MenuCode FormulasMenu(int x, int y) {
    const PString texts[3] = {"Wzory &2D..."_mz, "Wzory &3D..."_mz, "&Dodatkowe wzory..."_mz};
    SetSmallMenuEntries(texts);
    return PickMenu(x, y, 37, 86, {.frameColor = kMenuFrameColor}, "Wzory"_mz, CalcMenuBox);
}

MenuCode ExercisesMenu(int x, int y) {
    const PString texts[3] = {"&Przykładowe zadania (rozwiązane)..."_mz, "&Test (wzory)..."_mz,
                              "T&est (zadania)..."_mz};
    SetSmallMenuEntries(texts);
    return PickMenu(x, y, 37, 86, {.frameColor = kMenuFrameColor}, "Zadania"_mz, CalcMenuBox);
}

MenuCode PlaneCalcMenu(int x, int y) {
    SetListEntries(PlaneCalcEntries, kPlaneCalcCount);
    return PickMenu(x, y, 56, 476, {.style = 3, .frameColor = kMenuFrameColor}, "Planimetria 2D"_mz,
                    CalcMenuBox);
}

MenuCode SolidCalcMenu(int x, int y) {
    SetListEntries(SolidCalcEntries, kSolidCalcCount);
    return PickMenu(x, y, 44, 412, {.style = 3, .frameColor = kMenuFrameColor},
                    "Stereometria 3D"_mz, CalcMenuBox);
}

MenuCode ExtraCalcMenu(int x, int y) {
    SetListEntries(ExtraCalcEntries, kExtraCalcCount);
    return PickMenu(x, y, 44, 77, {.style = 3, .frameColor = kMenuFrameColor}, "Dodatek"_mz,
                    CalcMenuBox);
}

void RunFormulasCommand(const PString (&sidebarCaptions)[8]) {
    const MenuCode code = FormulasMenu(66, 166);
    FillBox(66, 166, 344, 103, bgi::BLACK, MainPane);
    switch (code) {
    case 0:
        RunListChoice(PlaneCalcMenu(1, 1), PlaneCalcEntries, kPlaneCalcCount, sidebarCaptions);
        break;
    case 1:
        RunListChoice(SolidCalcMenu(1, 1), SolidCalcEntries, kSolidCalcCount, sidebarCaptions);
        break;
    case 2:
        // The fill above cut into the sidebar, and this short list does not cover it again.
        DrawSidebar(sidebarCaptions);
        RunListChoice(ExtraCalcMenu(1, 1), ExtraCalcEntries, kExtraCalcCount, sidebarCaptions);
        break;
    default:
        break;
    }
}

void RunExercisesCommand(const PString (&sidebarCaptions)[8]) {
    enum ExercisesEntry : MenuCode { kWorkedExamples = 0, kFormulaTest = 1, kProblemTest = 2 };
    const MenuCode code = ExercisesMenu(66, 188);
    FillBox(66, 188, 344, 99, bgi::BLACK, MainPane);
    // The worked examples open here; the quizzes want the sidebar drawn first.
    if (code == kWorkedExamples) OpenWorkedExamples();
    if (code == kFormulaTest) RunGradedTest(kFormulaTestName, sidebarCaptions);
    if (code == kProblemTest) RunGradedTest(kProblemTestName, sidebarCaptions);
}

bool IsGradedTestName(const char* name) {
    const std::string_view test = name;
    return test == kFormulaTestName || test == kProblemTestName;
}

bool RunGradedTest(const char* name, const PString (&sidebarCaptions)[8]) {
    if (!IsGradedTestName(name)) return false;
    // The tests want the sidebar drawn first.
    DrawSidebar(sidebarCaptions);
    if (std::string_view(name) == kFormulaTestName) {
        ShowFormulaTestHelp(66, 33);
        RunFormulaTest(66, 33);
        FillBox(66, 33, 499, 299, bgi::BLACK, MainPane);
    } else {
        RunProblemSeries();
        FillBox(66, 9, 499, 299, bgi::BLACK, MainPane);
    }
    return true;
}
