// The formula test: ten questions for the formula of a quantity, gauges, feedback and a grade.
#pragma once

// As --test names it.
constexpr const char* kFormulaTestName = "wzory";

// The notation and the two gauges explained, until "&OK".
void ShowFormulaTestHelp(int x, int y);
// Ten answers end with the result box; an empty or cancelled answer ends the test at once.
// The window stays on screen.
void RunFormulaTest(int x, int y);
