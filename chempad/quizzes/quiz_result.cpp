// Logged before the box, so a program ended from the box keeps the line.
#include "chempad/quizzes/quiz_result.h"

#include "chempad/shell/chem_shell.h"
#include "panekit/results_log.h"

void FinishChemTest(int x, int y, const PString& topic, const QuizScore& score, Pane& pane) {
    const uint8_t warn =
        LogTestOutcome({"chempad"_mz, topic, score, TestGrade(score), TeacherMode});
    ShowTestResult(x, y, TestGrade(score), topic);
    // The caller's RestoreTable repairs what the box covers.
    if (warn) ShowResultsLogWarning(x, y, kLeaveDrawn, pane);
}
