// The problem test: one word problem at a time, its answer graded 5 or 2, then the next one.
#include "mathpad/quizzes/problem_quiz.h"

#include "mathpad/quizzes/quiz_help.h"
#include "mathpad/quizzes/word_problems.h"
#include "mathpad/shell/shell.h"
#include "panekit/answer_report.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/helpers.h"
#include "panekit/inputline.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/pupil.h"
#include "panekit/quiz.h"
#include "panekit/results_log.h"
#include "panekit/text.h"

namespace {

constexpr int kLineChars = 57;
constexpr int kAnswerChars = 14;
constexpr int kRightGrade = 5, kWrongGrade = 2;

Pane problemPane;
InputPane answerPane;

const PString kTopic("Test - ZADANIA");

PString ProblemTitle(const WordProblem& problem) {
    PString title = kTopic;
    if (!TeacherMode) return title;
    PString gap;
    Spaces(gap, 4);
    title.Append(gap);
    title.Append('/');
    title.Append(problem.answers[0]);
    title.Append('/');
    return title;
}

} // namespace

void ShowProblemTestHelp(int x, int y) {
    Pane& pane = problemPane;
    OpenTestHelp(x, y, 177, PString("Pomoc dla testu -ZADANIA"), PString("UWAGA:"), pane);
    PaneText(4, 66, "Pisząc wynik pisz zawsze z jednym miejscem po przecinku"_mz, pane);
    PaneText(4, 79, "(np. 345.7), jeżeli jest jakaś liczba po przecinku."_mz, pane);
    WaitOk(x + 199, y + 145, PString("&OK"), pane);
}

MenuCode RunProblem(int n) {
    const WordProblem& problem = WordProblemNumber(n);
    OpenPane(1, 9, 9, 499, 181, {}, ProblemTitle(problem), problemPane);
    ConfineMouse(9, 9, 499, 181);
    DrawRule(18, 153, 479, problemPane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, problemPane);
    for (int i = 0; i < 3; ++i)
        if (!problem.lines[i].Empty())
            PaneText(0, 10 * i, SubPString(problem.lines[i], 1, kLineChars), problemPane);
    PaneText(0, 77, "Wpisz odpowieź:"_mz, problemPane);
    DrawWell(148, 116, 128, 20, {}, problemPane);

    NoteQuestionAsked(problem.lines[0]);
    PString answer;
    InputDialog(answer, 152, 120, 208, 300, 158,
                {.maxLen = kAnswerChars,
                 .backColor = bgi::BLUE,
                 .textColor = bgi::WHITE,
                 .mode = kInputAny,
                 .upperCase = true,
                 .cancelCaption = "&Anuluj"_mz},
                answerPane);
    if (answer.Empty() || InputCancelled(answerPane)) return kMenuEscaped;
    const bool right = ProblemAnswerRight(answer, problem);
    ReportAnswer(problem.lines[0], answer, problem.answers[0], right);
    const int grade = right ? kRightGrade : kWrongGrade;
    // One problem, one line: right counts five points, as in the ten-question tests.
    QuizScore score;
    ScoreAnswer(right, score);
    const uint8_t warn = LogTestOutcome({"mathpad"_mz, kTopic, score, grade, TeacherMode});
    const MenuCode choice = ShowProblemResult(42, 42, grade, kTopic);
    // Erased to the screen's black: the next problem's window covers only part of it.
    if (warn) ShowResultsLogWarning(42, 42, bgi::BLACK, problemPane);
    return choice;
}

void RunProblemSeries() {
    ShowProblemTestHelp(9, 9);
    if (!AskPupilOnce(71, 24, bgi::BLACK, problemPane)) return;
    BeginTestReport(kProblemTestName);
    MenuCode choice;
    do
        choice = RunProblem(RandomBelow(kWordProblemCount + 1));
    while (choice != kAnswerNo && choice != kMenuEscaped);
    EndTestReport();
}
