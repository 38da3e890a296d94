// mathpad's shell: start-up, splash, the sidebar menu and the command loop.
#pragma once

#include <cstdint>

#include "panekit/clockbox.h"
#include "panekit/pane.h"

using MenuCode = uint8_t;

// Set by the teacher password; read only by the tests.
extern uint8_t TeacherMode;
// Splash, sidebar and every area the command loop clears.
extern Pane MainPane;
// Farewell, about and system-information boxes.
extern Pane DialogPane;
// The Date & Time box; the sidebar sets its colours and place.
extern ClockRecord DateTimeBox;

[[noreturn]] void StartMathpad();
void ShowSplash();
void DrawSidebar(const PString (&captions)[8]);
void SidebarButton(int x, int y, int pressed, const PString& caption);
MenuCode SidebarMenu(const PString (&captions)[8]);
[[noreturn]] void CommandLoop();
