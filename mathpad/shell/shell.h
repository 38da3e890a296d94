// mathpad's shell: start-up, splash, the sidebar menu and the command loop.
#pragma once

#include <cstdint>

#include "panekit/click_box.h"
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
// The click boxes of the eight buttons on the screen, top to bottom; the lower three take clicks
// a little beyond their right edge.
constexpr ClickBox kSidebarItemBoxes[8] = {
    {7, 6, 152, 33},    {7, 35, 152, 62},   {7, 64, 152, 91},   {7, 93, 152, 120},
    {7, 122, 152, 149}, {7, 151, 169, 178}, {7, 180, 169, 207}, {7, 209, 169, 236},
};
int SidebarItemAt(int x, int y);
[[noreturn]] void CommandLoop();
