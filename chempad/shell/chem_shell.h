// chempad's shell: start-up, the main loop and menu, and what every screen shares.
#pragma once

#include <cstdint>

#include "panekit/pane.h"
#include "panekit/pickmenu.h"
#include "panekit/pstring.h"
#include "panekit/temperature.h"

// Set by the teacher password; read only by the graded quizzes.
extern uint8_t TeacherMode;
// The kit window record every screen draws with.
extern Pane MainPane;
// The main pick menu, also used by the quizzes menu.
extern MenuBox MainMenuBox;
// The kit's tool dialogs, set at start to chempad's overflow text and red input line.
extern ToolRecord ChemTools;

[[noreturn]] void StartChemistry();
// `chempad --set-teacher-password`; the exit code.
int SetTeacherPassword();
// 1 when a directory search finds the name (a file or a folder).
uint8_t FileExists(const PString& name);
// The warning box "Uwaga!" with the message, then the table is put back.
void MissingFileBox(int x, int y, const PString& message);
// Puts the saved table rectangle back and gives the mouse the whole screen again.
void RestoreTable();
