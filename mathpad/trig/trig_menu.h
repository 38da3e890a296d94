// The "Trygonometria" menu and the main-menu command that opens its screens.
#pragma once

#include "panekit/pickmenu.h"

// Identities, the special-angle table or the graph (0-2), or 255 for Esc; the menu stays drawn.
MenuCode TrigMenu(int x, int y);
// The menu at (66, 77), the chosen screen, then the menu's area cleared.
void RunTrigCommand();
