// Line drawings of the plane and solid figures, from toolbar icons to sheet figures.
#pragma once

#include "panekit/platform/graphics.h"

// Each figure is fixed by an anchor, one size and its colours; sizes are divided as whole
// numbers. Drawing a figure again with every colour set to the background erases it. Each
// operation sets its colours itself and leaves the last one set.

// Plane figures.
void DrawSquareFigure(int x, int y, int s, bgi::Color outline, bgi::Color diagonal);
void DrawRectangleFigure(int x, int y, int s, bgi::Color outline, bgi::Color diagonal);
void DrawCircleFigure(int x, int y, int r, bgi::Color outline, bgi::Color radius);
void DrawTriangleFigure(int x, int y, int k, bgi::Color outline, bgi::Color height);
void DrawRhombusFigure(int x, int y, int k, bgi::Color outline, bgi::Color diagonal,
                       bgi::Color height);
void DrawParallelogramFigure(int x, int y, int k, bgi::Color outline, bgi::Color diagonal,
                             bgi::Color height);
void DrawTrapezoidFigure(int x, int y, int s, bgi::Color outline, bgi::Color height);
void DrawKiteFigure(int x, int y, int s, bgi::Color outline, bgi::Color diagonal);
void DrawSectorFigure(int x, int y, int r, bgi::Color outline, bgi::Color fill);

// Solid figures.
void DrawSphereFigure(int x, int y, int r, bgi::Color outline, bgi::Color radius);
void DrawCylinderFigure(int x, int y, int r, bgi::Color outline, bgi::Color radius);
void DrawConeFigure(int x, int y, int r, bgi::Color outline, bgi::Color radius, bgi::Color height);
void DrawFrustumFigure(int x, int y, int s, bgi::Color outline, bgi::Color radius,
                       bgi::Color height);
void DrawPyramidFigure(int x, int y, int k, bgi::Color color);
void DrawCuboidFigure(int x, int y, int k, bgi::Color outline, bgi::Color diagonal);
void DrawCubeFigure(int x, int y, int k, bgi::Color outline, bgi::Color diagonal);
void DrawBarrelFigure(int x, int y, int s, bgi::Color outline, bgi::Color radius,
                      bgi::Color height);
void DrawCapFigure(int x, int y, int s, bgi::Color outline, bgi::Color radius, bgi::Color sphere);
// The sector's colours; the defaults are the icon's, black on a grey cone.
struct SectorColors {
    bgi::Color outline = bgi::BLACK;
    bgi::Color fill = bgi::LIGHTGRAY;
    bgi::Color radius = bgi::BLACK;
    bgi::Color sphere = bgi::BLACK;
};
void DrawSphereSectorFigure(int x, int y, int s, const SectorColors& colors);
