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
constexpr bgi::Color kCalcFrameColor = bgi::LIGHTBLUE;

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
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::RED, HiddenMenuBox);
    return PickMenu(x, y, 27, 166, {}, PString("Hide functions"), HiddenMenuBox);
}

void RunHiddenCalcCommand() {
    const PString none;
    switch (HiddenCalcMenu(66, 99)) {
    case kQuadraticEntry:
        RunQuadratic(kCalcX, kCalcY, kCalcFrameColor, bgi::BLACK, none, none, CalcWindow);
        break;
    case kFinderEntry:
        RunTrigFinder(kCalcX, kCalcY, kCalcFrameColor, bgi::BLACK, none, none, CalcWindow);
        break;
    case kAverageEntry:
        RunAverage(kCalcX, kCalcY, kCalcFrameColor, bgi::BLACK, {}, CalcWindow);
        break;
    case kFactorialEntry:
        RunFactorial(kCalcX, kCalcY, kCalcFrameColor, bgi::BLACK, none, CalcWindow);
        break;
    case kCombinationsEntry:
        RunCombinations(kCalcX, kCalcY, kCalcFrameColor, bgi::BLACK, {}, CalcWindow);
        break;
    case kRootsEntry:
        RunRoots(kCalcX, kCalcY, kCalcFrameColor, bgi::BLACK, {}, CalcWindow);
        break;
    case kSumUpEntry:
        RunSumUp(kCalcX, kCalcY, kCalcFrameColor, bgi::BLACK, {}, CalcWindow);
        break;
    case kTemperatureEntry:
        RunTemperatureDialog(kCalcX, kCalcY, kCalcFrameColor, bgi::BLACK, none, none, MathTools);
        break;
    default:
        break;
    }
    FillBox(66, 99, 288, 181, bgi::BLACK, CalcWindow.pane);
}

void RunAverageCommand() {
    RunAverage(kCalcX, kCalcY, bgi::BLUE, bgi::BLACK, {}, CalcWindow);
}
