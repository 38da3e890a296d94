// The compounds test: compound names from the teacher's "CH-TEST.PTC", the pupil types formulas.
#pragma once

#include <cstdint>

#include "panekit/pstring.h"

// As --test names it.
constexpr const char* kCompoundsTestName = "zwiazki";

// Ten questions in a 499 x 233 window at (x, y), in file order from a random one, then the
// grade; an empty answer ends it early. The window stays drawn. A file that cannot be read or
// holds no header gets a warning instead.
void CompoundsTest(int x, int y);

// A question line: the name in characters 1-44, the accepted answer from character 45 on.
PString QuestionName(const PString& line);
PString AcceptedAnswer(const PString& line);
// The question after q: from 1 to questions, the last one followed by the first.
int32_t NextQuestion(int32_t q, int32_t questions);
