// The sine and cosine graph: two periods of each curve on labelled axes.
#pragma once

#include "panekit/platform/graphics.h"

enum class WaveKind { Sine, Cosine };

// Drawn at (x, y) until "&OK"; closeColor kLeaveDrawn leaves the window on screen.
void ShowSinCosGraph(int x, int y, bgi::Color closeColor);
// 301 points, 150 pixels a period and 35 pixels high, around the row y0 + 50; sine in green,
// cosine in red. No lines join the points.
void PlotWave(int x0, int y0, WaveKind kind);
// Black arrowheads: pointing right with its tip at (x + 15, y + 8), pointing up with its tip
// at (x, y); each with a short shaft.
void DrawArrowRight(int x, int y);
void DrawArrowUp(int x, int y);
// An axis label at client (x, y) of the graph window: "Pi" as it is, "Pi2" as Pi over 2,
// "32Pi" as 3 over 2 followed by Pi. Other codes draw nothing.
void DrawPiLabel(int x, int y, const char* code);
