// The problem test's word problems and the answers accepted for them.
#pragma once

#include "panekit/pstring.h"

struct WordProblem {
    // Up to three lines; unused ones are empty.
    PString lines[3];
    // In capitals, as the answer line upper-cases what is typed; the first is the one teacher
    // mode shows. One, two or four of them; unused ones are empty.
    PString answers[4];
};

constexpr int kWordProblemCount = 15;
extern const WordProblem WordProblems[kWordProblemCount];

// Problem n for n = 1..15; 0 counts as 1, and anything else too.
const WordProblem& WordProblemNumber(int n);
// Exactly one of the accepted answers (spaces, the decimal point and "*" count).
bool ProblemAnswerRight(const PString& answer, const WordProblem& problem);
