// Small pictures drawn from circles, arcs and bars: faces, balls, stop sign, diskette, tubes.
#pragma once

#include "panekit/pane.h"
#include "panekit/platform/graphics.h"

void DrawSmiley(int x, int y, bgi::Color outlineColor, Pane& pane);
void DrawBall(int x, int y, Pane& pane);
void DrawBallTree(int x, int y, Pane& pane);
void DrawStopSign(int x, int y, Pane& pane);
void DrawDiskette(int x, int y, Pane& pane);
// A white box with a black outline and, when shadow = 1, a dark shadow below and right.
void DrawShadowBox(int x, int y, int w, int h, int shadow, Pane& pane);
// A shaded horizontal bar seven rows high and length pixels long (nothing for length <= 0).
void DrawTube(int x, int y, int length, bgi::Color color, bgi::Color edgeColor, Pane& pane);
