// The kit's texts that differ between the programs using it, handed over by the program.
#pragma once

#include <span>

#include "panekit/pstring.h"

struct ProgramTexts {
    // The graded tests' praise (right answer) and reproach lists, as long as each other; the
    // lists stay where they are for the whole run.
    std::span<const PString> praise{};
    std::span<const PString> reproach{};
    // The about box's second line when its caller passes none.
    PString aboutLineB{};
    // The test result box's rule, sized to the texts above it: from x + resultRuleInset,
    // resultRuleWidth pixels long.
    int resultRuleInset = 7;
    int resultRuleWidth = 335;
};

// Once at start, before any box or test runs; until then the lists are empty.
void SetProgramTexts(const ProgramTexts& texts);
const ProgramTexts& CurrentProgramTexts();
