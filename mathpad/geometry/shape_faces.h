// The face of a shape calculator: its figure, the figure's letters and the formula lines.
#pragma once

#include "panekit/pane.h"

// Draws the face of the figure named by field count and kind in the window at (x, y); a count
// and kind that name no figure draw nothing.
void DrawShapeFace(int fieldCount, int kind, int x, int y, Pane& pane);
