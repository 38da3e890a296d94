// The formula test: ten questions for the formula of a quantity, gauges, feedback and a grade.
#include "mathpad/quizzes/formula_quiz.h"

#include "mathpad/quizzes/formula_questions.h"
#include "mathpad/quizzes/quiz_feedback.h"
#include "mathpad/quizzes/quiz_help.h"
#include "mathpad/shell/shell.h"
#include "panekit/answer_report.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/gauge.h"
#include "panekit/helpers.h"
#include "panekit/inputline.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/pupil.h"
#include "panekit/quiz.h"
#include "panekit/results_log.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 488;
constexpr bgi::Color kRightColor = bgi::BLUE;
constexpr bgi::Color kAskedColor = bgi::RED;

Pane testPane;
InputPane answerPane;
// Both gauges of the test window are drawn through this one record, placed anew each time.
Gauge testGauge;

const PString kTopic("Test - WZORY");

void ShowGaugeV(int x, int y, bgi::Color color, int percent) {
    GaugeInit(x, y, 110, bgi::LIGHTGRAY, testGauge);
    GaugeSetColor(color, testGauge);
    GaugeFrameV(testGauge);
    GaugeShowV(percent, PString("%"), testGauge);
}

void ShowRightGauge(int x, int y, int correct) {
    ShowGaugeV(x + 412, y + 133, kRightColor, RatioByte(RoundReal6(correct), RoundReal6(10)));
}

void ShowAskedGauge(int x, int y, int asked) {
    ShowGaugeV(x + 449, y + 133, kAskedColor, RatioByte(RoundReal6(asked), RoundReal6(10)));
}

void ShowQuestion(int x, int y, const FormulaQuestion& question) {
    FillBox(x + 9, y + 86, 384, 12, bgi::LIGHTGRAY, testPane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::YELLOW, testPane);
    PaneText(0, 55, SubPString(question.name, 1, 40), testPane);
    if (TeacherMode) {
        FillBox(x + 9, y + 32, 300, 11, bgi::LIGHTGRAY, testPane);
        bgi::setcolor(bgi::DARKGRAY);
        PaneText(0, 0, PString("Pomoc: ") + question.formula, testPane);
    }
    FillBox(x + 14, y + 128, 300, 14, bgi::LIGHTGRAY, testPane);
}

// Empty when the pupil cancels or leaves the line empty.
PString ReadAnswer(int x, int y, const FormulaQuestion& question) {
    PString answer;
    InputDialog(answer, x + 15, y + 129, x + 199, x + 291, y + 205,
                {.maxLen = FormulaAnswerLength(question),
                 .backColor = bgi::LIGHTGRAY,
                 .textColor = bgi::BLACK,
                 .mode = kInputAny,
                 .upperCase = true,
                 .cancelCaption = "&Anuluj"_mz},
                answerPane);
    if (InputCancelled(answerPane)) return PString();
    return answer;
}

} // namespace

void ShowFormulaTestHelp(int x, int y) {
    Pane& pane = testPane;
    OpenTestHelp(x, y, 204, PString("Pomoc dla testu -WZORY"), PString("Opis wykresu:"), pane);
    PaneText(122, 69, "- wskaźnik poprawnych odpowiedzi."_mz, pane);
    PaneText(122, 104, "- wskaźnik zadanych pytań."_mz, pane);
    GaugeInit(x + 12, y + 99, 100, bgi::LIGHTGRAY, testGauge);
    GaugeShowH(100, PString("%"), testGauge);
    GaugeInit(x + 12, y + 133, 100, bgi::LIGHTGRAY, testGauge);
    GaugeSetColor(kAskedColor, testGauge);
    GaugeShowH(100, PString("%"), testGauge);
    WaitOk(x + 199, y + 171, PString("&OK"), pane);
}

void RunFormulaTest(int x, int y) {
    if (!AskPupilOnce(x + 57, y + 44, bgi::BLACK, testPane)) return;
    BeginTestReport(kFormulaTestName);
    OpenPane(0, x, y, kWidth, 239, {}, kTopic, testPane);
    ConfineMouse(x, y, kWidth, 239);
    DrawRule(x + 11, y + 199, 461, testPane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::WHITE, testPane);
    PaneText(0, 32, "Jakim wzorem można obliczyć:"_mz, testPane);
    PaneText(0, 82, "Tu wpisz wzór:"_mz, testPane);
    ShowRightGauge(x, y, 0);
    ShowAskedGauge(x, y, 0);

    QuizScore score;
    for (;;) {
        const FormulaQuestion& question = PickFormulaQuestion();
        ShowQuestion(x, y, question);
        NoteQuestionAsked(question.name);
        const PString answer = ReadAnswer(x, y, question);
        if (answer.Empty()) {
            EndTestReport();
            return;
        }
        const bool right = FormulaAnswerRight(answer, question);
        ReportAnswer(question.name, answer, question.formula, right);
        ScoreAnswer(right, score);
        ShowAskedGauge(x, y, score.asked);
        if (right) ShowRightGauge(x, y, score.correct);
        ShowAnswerFeedback(x, y, right, testPane);
        if (TestFinished(score)) {
            // Logged before the box, so a program ended from the box keeps the line.
            const uint8_t warn =
                LogTestOutcome({"mathpad"_mz, kTopic, score, TestGrade(score), TeacherMode});
            ShowTestResult(x + 33, y + 33, TestGrade(score), kTopic);
            // The main loop clears the test's area afterwards.
            if (warn) ShowResultsLogWarning(x + 33, y + 33, kLeaveDrawn, testPane);
            EndTestReport();
            return;
        }
    }
}
