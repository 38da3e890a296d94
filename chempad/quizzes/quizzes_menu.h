// The small "Testy" menu that leads to the graded tests.
#pragma once

#include <cstdint>

#include "panekit/pstring.h"

// tall 1 draws the menu with its title bar; testFile holds the compounds test. The teacher's
// own test is a third entry while its GIFT file is there.
void TestsMenu(int x, int y, uint8_t tall, const PString& testFile);
