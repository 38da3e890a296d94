// The two vertical gauges both chemistry tests show beside their questions.
#pragma once

#include "panekit/gauge.h"

// Answered questions in red at (x + 412, y + 166), asked * 10 per cent.
void ShowAnsweredGauge(int x, int y, int asked, Gauge& gauge);
// Right answers in blue at (x + 449, y + 166), correct * 10 per cent.
void ShowRightGauge(int x, int y, int correct, Gauge& gauge);
