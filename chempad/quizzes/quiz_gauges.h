// The two vertical gauges both chemistry tests show beside their questions.
#pragma once

#include "panekit/gauge.h"

// Answered questions in red at (x + 412, y + 166), asked of total (ten unless told).
void ShowAnsweredGauge(int x, int y, int asked, Gauge& gauge, int total = 10);
// Right answers in blue at (x + 449, y + 166), correct of total.
void ShowRightGauge(int x, int y, int correct, Gauge& gauge, int total = 10);
