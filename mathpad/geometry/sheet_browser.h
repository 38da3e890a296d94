// The formula-sheet browsers: a toolbar of figure icons over one sheet at a time.
#pragma once

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Run until OK, Enter, Esc, the OK hot letter, or Ctrl+Q / Ctrl+X after the figure menu; the
// window is then filled with closeFill (kLeaveDrawn leaves it).
void PlaneSheetBrowser(int x, int y, bgi::Color frameColor, bgi::Color closeFill);
void SolidSheetBrowser(int x, int y, bgi::Color frameColor, bgi::Color closeFill);

// The sheet's name in large letters on a white box 499 x 33 at (x, y + 9).
void DrawSheetTitle(int x, int y, const PString& title);
