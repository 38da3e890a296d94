// The help windows of mathpad's two tests: their frame and the notation both tests use.
#pragma once

#include "panekit/pane.h"
#include "panekit/pstring.h"

// A window h pixels high at (x, y) with the rule above its button row, "Przyjęte oznaczenia:"
// and secondHeading in red, and the root and power notation under the first; the colour is
// left black for the caller's own lines.
void OpenTestHelp(int x, int y, int h, const PString& title, const PString& secondHeading,
                  Pane& pane);
