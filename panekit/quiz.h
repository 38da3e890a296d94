// Quiz feedback of the graded tests: messages, the face, scoring, grades and result boxes.
#pragma once

#include <cstdint>

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Messages per list, as the program handed them over (ProgramTexts).
int FeedbackMessageCount();
// Message number 1..FeedbackMessageCount() of the praise (correct) or the reproach list;
// an empty text outside that range.
PString FeedbackMessage(bool correct, int number);
// A random message of the list; number 1 comes up twice as often as each other one.
PString PickFeedbackMessage(bool correct);

// The smiling or frowning face around (x, y); erase then covers it with a light grey disc.
void DrawFace(bool erase, bool happy, int x, int y);

// The running score of a ten-question test.
struct QuizScore {
    int8_t asked = 0;
    int8_t correct = 0;
    int8_t points = 0;
};

// One more answer: a right one counts once in correct and five times in points.
void ScoreAnswer(bool right, QuizScore& score);
// Ten or more answers scored.
bool TestFinished(const QuizScore& score);
// points div asked (0 before any answer): with ten questions, correct div 2.
int TestGrade(const QuizScore& score);

// The grade's text and colour; below 2 reads as 2, above 5 as 5.
void GradeText(PString& out, int grade);
bgi::Color GradeColor(int grade);

// "Finisz!" with the topic and the grade, until its "&Koniec" button is chosen. The box stays
// on screen.
void ShowTestResult(int x, int y, int grade, const PString& topic);
// A problem's result, as AskOkNo answers: OK for the next problem, No for the end (also
// Esc), stopped for Ctrl+Q.
uint8_t ShowProblemResult(int x, int y, int grade, const PString& topic);
