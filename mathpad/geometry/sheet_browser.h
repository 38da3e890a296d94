// The formula-sheet browsers: a toolbar of figure icons over one sheet at a time.
#pragma once

#include "panekit/click_box.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Run until OK, Enter, Esc, the OK hot letter, or Ctrl+Q / Ctrl+X after the figure menu; the
// window is then filled with closeFill (kLeaveDrawn leaves it).
void PlaneSheetBrowser(int x, int y, bgi::Color frameColor, bgi::Color closeFill);
void SolidSheetBrowser(int x, int y, bgi::Color frameColor, bgi::Color closeFill);

// The toolbar's click boxes, from the browser's corner: figure button i (0-based), or OK for i
// equal to the figure count.
ClickBox PlaneBrowserBox(int i);
ClickBox SolidBrowserBox(int i);

// The sheet's name in large letters on a white box 499 x 33 at (x, y + 9).
void DrawSheetTitle(int x, int y, const PString& title);
