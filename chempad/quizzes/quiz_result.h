// The end of a chemistry test: its line in the results log, then the result box.
#pragma once

#include "panekit/pane.h"
#include "panekit/pstring.h"
#include "panekit/quiz.h"

// Logs the outcome, shows the result box at (x, y) and, the first time the log cannot be
// written, the warning over it.
void FinishChemTest(int x, int y, const PString& topic, const QuizScore& score, Pane& pane);
