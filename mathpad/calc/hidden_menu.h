// The menu of the general calculators, and the main menu's command that runs it.
#pragma once

#include "panekit/pickmenu.h"

enum HiddenCalcEntry : MenuCode {
    kQuadraticEntry = 0,
    kFinderEntry = 1,
    kAverageEntry = 2,
    kFactorialEntry = 3,
    kCombinationsEntry = 4,
    kRootsEntry = 5,
    kSumUpEntry = 6,
    kTemperatureEntry = 7,
};

// "Hide functions"; it stays drawn when it ends.
MenuCode HiddenCalcMenu(int x, int y);
// The menu, the chosen calculator, then the menu's area erased.
void RunHiddenCalcCommand();
// The average calculator straight from the main menu.
void RunAverageCommand();
