// The problem test: one word problem at a time, its answer graded 5 or 2, then the next one.
#pragma once

#include "panekit/pickmenu.h"

// As --test names it.
constexpr const char* kProblemTestName = "zadania";

// The notation and how to write decimals, until "&OK".
void ShowProblemTestHelp(int x, int y);
// Problem n (0 and 1 both the first): 255 for an empty or cancelled answer, otherwise the
// result box's choice (1 next problem, 2 end, 0 Ctrl+Q). The windows stay on screen.
MenuCode RunProblem(int n);
// The help, then random problems until the pupil ends the series.
void RunProblemSeries();
