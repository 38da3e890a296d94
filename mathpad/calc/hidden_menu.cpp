#include "mathpad/calc/hidden_menu.h"

#include "mathpad/calc/calc_record.h"
#include "mathpad/calc/calculators.h"
#include "mathpad/trig/trig_finder.h"
#include "panekit/frames.h"
#include "panekit/temperature.h"

namespace {

MenuBox HiddenMenuBox;
// mathpad's temperature converter keeps the kit's defaults: "Overflow!" on a blue line.
ToolRecord MathTools;

constexpr int kCalcX = 99, kCalcY = 99;
constexpr int kCalcFrameColor = 9;

const PString kItems[8] = {
    PString("&Quadratic..."),
    PString("Sin, &Cos, Tan, Ctg..."),
    PString("&Average..."),
    PString("N&!..."),
    PString("Combination, &Permutation..."),
    PString("Square and cube &root..."),
    PString("&Sum-up..."),
    PString("&Temperature..."),
};

} // namespace

MenuCode HiddenCalcMenu(int x, int y) {
    for (int i = 0; i < 8; ++i)
        SetMenuItem(i, kItems[i], HiddenMenuBox);
    SetMenuColors(14, 15, 4, HiddenMenuBox);
    return PickMenu(0, 1, x, y, 27, 166, 9, PString("Hide functions"), HiddenMenuBox);
}

void RunHiddenCalcCommand() {
    const PString none;
    switch (HiddenCalcMenu(66, 99)) {
    case kQuadraticEntry:
        RunQuadratic(kCalcX, kCalcY, kCalcFrameColor, 0, none, none, CalcWindow);
        break;
    case kFinderEntry:
        RunTrigFinder(kCalcX, kCalcY, kCalcFrameColor, 0, none, none, CalcWindow);
        break;
    case kAverageEntry:
        RunAverage(kCalcX, kCalcY, kCalcFrameColor, 0, none, none, none, none, CalcWindow);
        break;
    case kFactorialEntry:
        RunFactorial(kCalcX, kCalcY, kCalcFrameColor, 0, none, CalcWindow);
        break;
    case kCombinationsEntry:
        RunCombinations(kCalcX, kCalcY, kCalcFrameColor, 0, none, none, none, CalcWindow);
        break;
    case kRootsEntry:
        RunRoots(kCalcX, kCalcY, kCalcFrameColor, 0, none, none, none, CalcWindow);
        break;
    case kSumUpEntry:
        RunSumUp(kCalcX, kCalcY, kCalcFrameColor, 0, none, none, none, none, CalcWindow);
        break;
    case kTemperatureEntry:
        RunTemperatureDialog(kCalcX, kCalcY, kCalcFrameColor, 0, none, none, MathTools);
        break;
    default:
        break;
    }
    FillBox(66, 99, 288, 181, 0, CalcWindow.pane);
}

void RunAverageCommand() {
    const PString none;
    RunAverage(kCalcX, kCalcY, 1, 0, none, none, none, none, CalcWindow);
}
