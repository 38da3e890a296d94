// The teacher's own test from a GIFT file: question order, choices, messages and marking.
#pragma once

#include <cstdint>

#include "panekit/gift_reader.h"
#include "panekit/pickmenu.h"
#include "panekit/pstring.h"
#include "panekit/quiz.h"

// Questions one run asks: ten, or all when the file holds fewer.
constexpr int kGiftTestLength = 10;

// One run: the questions from a random one on in file order, wrapping after the last.
struct GiftRun {
    int total = 0;
    int asked = 0;
    int next = 0;
    QuizScore score;
};

void StartGiftRun(const GiftTest& test, GiftRun& run);
bool GiftRunFinished(const GiftRun& run);
// The question to ask now; the run moves on to the one after it.
const GiftQuestion& NextGiftQuestion(const GiftTest& test, GiftRun& run);
// A right or wrong answer into the score; the grade is points div asked as in the other tests.
void ScoreGiftAnswer(bool right, GiftRun& run);

// Refuses the typed questions none of whose accepted answers the program's input line can
// take (typeable tells a byte), so no pupil meets a question that cannot be answered.
void RefuseUntypeable(bool (*typeable)(uint8_t), GiftTest& test);

// The test's topic: its category, or "Test nauczyciela".
PString GiftTopic(const GiftTest& test);
// Why a file gave no test, for a warning box (three lines of 42 characters).
PString GiftFaultMessage(const GiftTest& test, const PString& fileName);
// How many questions were skipped and the first reasons with their lines.
PString GiftSkippedMessage(const GiftTest& test);

// Asks a true/false or multiple-choice question in a pick menu (hot letters A-F; true/false
// as "&Prawda" and "&Fałsz"), the choices in a random order. right tells the answer and
// response holds the chosen text; false when the pupil left with Esc.
bool PickGiftChoice(int x, int y, const GiftQuestion& question, bool& right, PString& response,
                    MenuBox& menu);
// The menu's height for the question's number of entries.
int GiftChoiceMenuHeight(const GiftQuestion& question);
