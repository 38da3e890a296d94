// The teacher's own test: questions exported from a learning platform as GIFT ("MA-TEST.GIFT").
#pragma once

#include "panekit/pstring.h"

// As --test names it.
constexpr const char* kTeacherTestName = "nauczyciel";

// The teacher's file in the working folder, else in the user's data folder: "MA-TEST.GIFT",
// ".gift" or ".txt"; empty when there is none.
PString TeacherTestFile();
// Ten questions (or all, when fewer) in a 488 x 239 window at (x, y), from a random one on in
// file order, then the grade; an empty or cancelled answer or Esc ends it early. The window
// stays on screen; a file that gives no test gets a warning instead.
void RunTeacherTest(int x, int y, const PString& fileName);
