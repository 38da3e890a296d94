// The element-symbols test: the pupil sees a Polish element name and types its symbol.
#pragma once

#include "panekit/pstring.h"

// As --test names it.
constexpr const char* kSymbolsTestName = "symbole";

// Ten questions in a 499 x 255 window at (x, y), then the grade; an empty answer ends it early.
// The window stays drawn.
void SymbolsTest(int x, int y);

// The ElementLine of a random element (reseeded from the clock); element 1 comes up twice as
// often as each other one.
PString RandomElementLine();
