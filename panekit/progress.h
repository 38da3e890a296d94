// The progress box with its message and percentage bar, and the please-wait box.
#pragma once

#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// A 327 x 69 window at (x, y); an empty title becomes "Information".
void OpenProgressBox(int x, int y, bgi::Color frameColor, const PString& title, Pane& pane);
// An empty text becomes "Please wait..."; cut to 38 characters.
void ProgressMessage(const PString& text, Pane& pane);
// 3 pixels a percent, clamped to 0..100, in the last opened progress box.
void ProgressPercent(int percent, Pane& pane);
// Empty lines become "Please" and "Wait....".
void PleaseWaitBox(int x, int y, int w, bgi::Color frameColor, const PString& line1,
                   const PString& line2, Pane& pane);
