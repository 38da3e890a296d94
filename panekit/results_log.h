// The results log: one CSV line per graded test, in the file the setting TUTOR_RESULTS_FILE names.
#pragma once

#include <cstdint>
#include <string>

#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/pstring.h"
#include "panekit/pupil.h"
#include "panekit/quiz.h"

// One graded test as it ended; the texts are Mazovia bytes.
struct TestOutcome {
    PString program;
    // As the result box shows it after "Temat: ".
    PString topic;
    QuizScore score;
    int grade = 0;
    uint8_t teacherMode = 0;
};

// The file the setting names; empty when it is not set.
std::string ResultsFileName();
// Whether graded tests are recorded: the setting names a file, or a web page keeps them.
bool ResultsRecorded();
// The first line of a new log, with its line end.
std::string ResultsHeader();
// The outcome's line at that date and time, for that pupil: UTF-8, fields quoted where CSV
// needs it, CR LF.
std::string ResultsLine(const dos::Date& date, const dos::Time& time, const TestOutcome& outcome,
                        const Pupil& pupil);
// Records the outcome's line with the current pupil: in the page's log, and appended to the
// file the setting names. 1 when the file could not be written (a link or other non-regular
// file, a missing folder, no right to write) and no warning has been shown yet (the caller then
// shows ShowResultsLogWarning), else 0.
uint8_t LogTestOutcome(const TestOutcome& outcome);
// "Uwaga!": the results could not be written to the file, at (x, y); closeColor as for
// ShowWarningBox.
void ShowResultsLogWarning(int x, int y, bgi::Color closeColor, Pane& pane);
