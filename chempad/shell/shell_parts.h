// The pieces of chempad's shell that its start-up, main loop and main menu share.
#pragma once

#include <cstdint>

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// The table screen's title line, kept scrambled and unscrambled (blanks kept) for each drawing.
extern PString TableBanner;

void ShowChemSplash(int x, int y);
// Returns after a key (read and dropped) or four passes of the scrolling line.
void PressAnyKeyBox(int x, int y, bgi::Color frameColor);
// Removes what writes killed midway left beside the data files (older than an hour).
void RemoveStaleTemporaryFiles();
// Warns about missing data files and writes the sample test when it is missing.
void CheckDataFiles(int x, int y);
[[noreturn]] void MainLoop();
// The main pick menu; returns after the chosen item's screen closes.
void MainMenu(int x, int y);

// At start: where the password comes from (the administrator's settings file, then
// CHEMPAD_TEACHER_PASSWORD, then the shipped value); one line on stderr for a setting that
// cannot be used, which locks teacher mode for the run.
void FindTeacherPassword();
// The box saying teacher mode is locked, when it is; then the table is put back.
void ShowTeacherLockBox(int x, int y);
// 1 when the typed text opens teacher mode, else 0.
uint8_t AskTeacherPassword(int x, int y);

// Screens that the main loop and the main menu both open.
void AskToLeave();
void ShowChemAbout();
// Num Lock on, then the temperature converter at (x, y).
void ShowTemperature(int x, int y);
// The search box with that title; a non-empty text opens its topic.
void SearchTopics(const PString& title);
// A reference list, then the chosen entry's topic.
void ShowElementIndex();
void ShowDictionary();
void ShowDefinitions();
