// The window of physical constants a chemistry pupil needs.
#pragma once

// The 499 x 244 window at (x, y) until its OK; the area is then filled with grey.
void ShowChemConstants(int x, int y);
