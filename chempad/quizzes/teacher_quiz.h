// The teacher's own test: questions exported from a learning platform as GIFT ("CH-TEST.GIFT").
#pragma once

#include "panekit/pstring.h"

// As --test names it.
constexpr const char* kTeacherTestName = "nauczyciel";

// The teacher's file where chempad finds its files: "CH-TEST.GIFT", else ".gift", else ".txt";
// empty when there is none.
PString TeacherTestFile();
// Ten questions (or all, when fewer) in a 499 x 233 window at (x, y), from a random one on in
// file order, then the grade; an empty answer or Esc ends it early. A file that gives no test
// gets a warning instead, and skipped questions are told before the test starts.
void TeacherTest(int x, int y, const PString& fileName);
