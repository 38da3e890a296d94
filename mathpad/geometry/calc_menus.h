// The "Wzory" and "Zadania" menus, the three calculator lists, and the main-menu commands that
// lead through them to the calculator dialog.
#pragma once

#include "panekit/pickmenu.h"
#include "panekit/pstring.h"

MenuCode FormulasMenu(int x, int y);
MenuCode ExercisesMenu(int x, int y);
MenuCode PlaneCalcMenu(int x, int y);
MenuCode SolidCalcMenu(int x, int y);
MenuCode ExtraCalcMenu(int x, int y);

// "Wz&ory...": the menu, a list, then the chosen calculator; the sidebar with these captions
// is redrawn where the lists leave it uncovered.
void RunFormulasCommand(const PString (&sidebarCaptions)[8]);
// "&Zadania...": the menu and its entries.
void RunExercisesCommand(const PString (&sidebarCaptions)[8]);
// Whether a graded test has that --test name.
bool IsGradedTestName(const char* name);
// The graded test of that name as the menu opens it; false for a name of none.
bool RunGradedTest(const char* name, const PString (&sidebarCaptions)[8]);
