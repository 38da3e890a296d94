// The twelve worked examples: the problem list, one problem's screen and the viewer between.
#pragma once

#include "panekit/pickmenu.h"

inline constexpr int kExampleCount = 12;

// The list of problems; the entry (0 to 11) or kMenuEscaped.
MenuCode ExamplesMenu(int x, int y);
// Shows problem first (0 to 11) and lets the pupil pick others until leaving; the screen is
// left black.
void RunExamples(int first);
// Draws problem k + 1 (k from 0 to 11) on a black background with its origin at (x, y).
void ExampleScreen(int k, int x, int y);
// The list at its place in the "Zadania" menu, then the viewer unless the list was left.
void OpenWorkedExamples();
