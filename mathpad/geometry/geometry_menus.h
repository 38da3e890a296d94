// The "Geometria" menu, the two figure menus and the main-menu command that leads through them.
#pragma once

#include "panekit/pickmenu.h"
#include "panekit/pstring.h"

// Shared by the geometry, figure, example, trigonometry and extra-calculator menus, which never
// show together; a menu that sets no colours runs with the ones last set here.
extern MenuBox SharedMenuBox;

// Entries of the "Geometria" menu.
enum GeometryEntry : MenuCode {
    kGeometryPlaneSheets = 0,
    kGeometrySolidSheets = 1,
    kGeometryPlaneCalcs = 2,
    kGeometrySolidCalcs = 3,
};

constexpr int kPlaneFigureCount = 9;
constexpr int kSolidFigureCount = 10;

MenuCode GeometryMenu(int x, int y);
// closeFill kLeaveDrawn leaves the menu on screen.
MenuCode PlaneFigureMenu(int x, int y, bgi::Color closeFill);
MenuCode SolidFigureMenu(int x, int y, bgi::Color closeFill);

// "&Geometria...": the menu, then a sheet browser or the shape calculators.
void RunGeometryCommand(const PString (&sidebarCaptions)[8]);
