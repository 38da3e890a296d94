// The small "Testy" menu that leads to the two graded tests.
#pragma once

#include <cstdint>

#include "panekit/pstring.h"

// tall 1 draws the menu with its title bar; testFile holds the compounds test.
void TestsMenu(int x, int y, uint8_t tall, const PString& testFile);
// Whether a graded test has that --test name.
bool IsGradedTestName(const char* name);
// The graded test of that name as the menu opens it.
void RunGradedTest(const char* name, const PString& testFile);
