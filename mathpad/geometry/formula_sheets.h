// The formula sheets of the plane and solid figures: drawing, legend and formulas on a white field.
#pragma once

// A sheet is drawn at its origin (X, Y); with erase set every colour is white, which wipes the
// sheet from the white field.
void SquareSheet(int x, int y, int erase);
void CircleSheet(int x, int y, int erase);
void RectangleSheet(int x, int y, int erase);
void TriangleSheet(int x, int y, int erase);
void RhombusSheet(int x, int y, int erase);
void ParallelogramSheet(int x, int y, int erase);
void TrapezoidSheet(int x, int y, int erase);
void KiteSheet(int x, int y, int erase);
void SectorSheet(int x, int y, int erase);

void SphereSheet(int x, int y, int erase);
void CylinderSheet(int x, int y, int erase);
void ConeSheet(int x, int y, int erase);
void FrustumSheet(int x, int y, int erase);
void PyramidSheet(int x, int y, int erase);
void CuboidSheet(int x, int y, int erase);
void CubeSheet(int x, int y, int erase);
void BarrelSheet(int x, int y, int erase);
void CapSheet(int x, int y, int erase);
void SphereSectorSheet(int x, int y, int erase);

// All sheets of one kind in erase mode, whichever is shown.
void ErasePlaneSheets(int x, int y);
void EraseSolidSheets(int x, int y);
