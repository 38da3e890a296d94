// The way into the shape calculators: the solid figures' menu and the calculator behind each
// entry of the plane and solid figure menus.
#pragma once

#include "panekit/pickmenu.h"
#include "panekit/pstring.h"

enum class FigureFamily { Plane, Solid };

inline constexpr int kPlaneShapeCount = 9;
inline constexpr int kSolidShapeCount = 8;

// Sets no colours of its own: it runs in those last set on menu, the record it shares with the
// "Geometria" menu.
MenuCode SolidCalcFigureMenu(int x, int y, MenuBox& menu);

// Redraws the sidebar with these captions and runs the calculator of the menu entry; an entry
// outside the family's menu (Esc) does nothing.
void RunShapeCalculator(FigureFamily family, MenuCode entry, const PString (&sidebarCaptions)[8]);
