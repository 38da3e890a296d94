// The small "Testy" menu that leads to the two graded tests.
#pragma once

#include <cstdint>

#include "panekit/pstring.h"

// tall 1 draws the menu with its title bar; testFile holds the compounds test.
void TestsMenu(int x, int y, uint8_t tall, const PString& testFile);
