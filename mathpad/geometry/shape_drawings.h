// Line drawings of the plane and solid figures, from toolbar icons to sheet figures.
#pragma once

// Each figure is fixed by an anchor, one size and its colours; sizes are divided as whole
// numbers. Drawing a figure again with every colour set to the background erases it. Each
// operation sets its colours itself and leaves the last one set.

// Plane figures.
void DrawSquareFigure(int x, int y, int s, int outline, int diagonal);
void DrawRectangleFigure(int x, int y, int s, int outline, int diagonal);
void DrawCircleFigure(int x, int y, int r, int outline, int radius);
void DrawTriangleFigure(int x, int y, int k, int outline, int height);
void DrawRhombusFigure(int x, int y, int k, int outline, int diagonal, int height);
void DrawParallelogramFigure(int x, int y, int k, int outline, int diagonal, int height);
void DrawTrapezoidFigure(int x, int y, int s, int outline, int height);
void DrawKiteFigure(int x, int y, int s, int outline, int diagonal);
void DrawSectorFigure(int x, int y, int r, int outline, int fill);

// Solid figures.
void DrawSphereFigure(int x, int y, int r, int outline, int radius);
void DrawCylinderFigure(int x, int y, int r, int outline, int radius);
void DrawConeFigure(int x, int y, int r, int outline, int radius, int height);
void DrawFrustumFigure(int x, int y, int s, int outline, int radius, int height);
void DrawPyramidFigure(int x, int y, int k, int color);
void DrawCuboidFigure(int x, int y, int k, int outline, int diagonal);
void DrawCubeFigure(int x, int y, int k, int outline, int diagonal);
void DrawBarrelFigure(int x, int y, int s, int outline, int radius, int height);
void DrawCapFigure(int x, int y, int s, int outline, int radius, int sphere);
void DrawSphereSectorFigure(int x, int y, int s, int outline, int fill, int radius, int sphere);
