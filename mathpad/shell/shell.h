// mathpad's shell: start-up, splash, the sidebar menu and the command loop.
#pragma once

#include <cstdint>

#include "panekit/clockbox.h"
#include "panekit/pane.h"

// What the sidebar menu returns: an item's code or the code of a control key.
enum SidebarCode : uint8_t {
    kSidebarNothing = 0, // Ctrl+J
    kSidebarAbout = 1,
    kSidebarConstants = 2,
    kSidebarTrigonometry = 3,
    kSidebarGeometry = 4,
    kSidebarSinTable = 5,
    kSidebarFormulas = 6,
    kSidebarExercises = 7,
    kSidebarNoItem = 243,           // a key no item and no control key takes
    kSidebarPassword = 249,         // Ctrl+P
    kSidebarExtraCalculators = 251, // Ctrl+F
    kSidebarSystemInfo = 252,       // Ctrl+I, Tab
    kSidebarDateTime = 253,         // Ctrl+T, Ctrl+D
    kSidebarAverage = 254,          // Ctrl+A
    kSidebarLeave = 255,            // Esc, "&Wyjście"
};

// Set by the teacher password; read only by the graded quizzes.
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
SidebarCode SidebarMenu(const PString (&captions)[8]);
// The sidebar item (0..7) whose mouse rectangle holds (x, y), or -1.
int SidebarItemAt(int x, int y);
[[noreturn]] void CommandLoop();
