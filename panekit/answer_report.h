// What a graded test tells the web page about itself: its start, each question and answer, each
// result and its end, for a learning platform to record. Outside a browser nothing is told.
#pragma once

#include <string>

#include "panekit/pstring.h"
#include "panekit/quiz.h"

// The test's own short name, as --test takes it ("symbole"); the clock of the first question
// starts.
void BeginTestReport(const char* test);
// The question (a Mazovia text) is on the screen: the answer's time counts from here.
void NoteQuestionAsked(const PString& question);
// question, response and expected are Mazovia texts; trailing blanks are dropped.
void ReportAnswer(const PString& question, const PString& response, const PString& expected,
                  bool right);
// A graded result as the log records it (the problem test has one per problem); csvLine is the
// log's line, UTF-8.
void ReportTestResult(const QuizScore& score, int grade, const std::string& csvLine);
// The test is over: finished, or left with Esc.
void EndTestReport();
