// The element-symbols test: the pupil sees a Polish element name and types its symbol.
#include "chempad/quizzes/symbols_quiz.h"

#include "chempad/elements/element_table.h"
#include "chempad/extras/polish_input.h"
#include "chempad/quizzes/quiz_gauges.h"
#include "chempad/quizzes/quiz_result.h"
#include "chempad/shell/chem_shell.h"
#include "panekit/answer_report.h"
#include "panekit/frames.h"
#include "panekit/helpers.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"
#include "panekit/pupil.h"
#include "panekit/quiz.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 499;
constexpr int kHeight = 255;
constexpr int kSymbolWidth = 3;
constexpr int kFeedbackWaitMs = 999;

void DrawTestWindow(int x, int y, Pane& pane) {
    PlacePane(x, y, kWidth, kHeight, bgi::BLACK, pane);
    DrawPane(pane);
    ConfineMouse(x, y, kWidth, kHeight);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, "Test z symboli pierwiastków"_mz, pane);
    DrawRule(x + 5, y + 25, 489, pane);
    PaneStatusLine("Wpisz symbol i naciśnij Enter.  Esc -Wyjście"_mz, pane);
}

void ShowQuestion(int x, int y, const PString& line, Pane& pane) {
    FillBox(x + 22, y + 73, 384, 33, bgi::LIGHTGRAY, pane);
    SetTextStyle(0, 0, 3, pane);
    ShadowText(x + 29, y + 77, bgi::BLUE, SubPString(line, 1, 14), pane);
    if (TeacherMode != 1) return;
    const PString hint = "Pomoc: "_mz + SubPString(line, 15, kSymbolWidth);
    FillBox(x + 12, y + 29, 466, 12, bgi::LIGHTGRAY, pane);
    SetTextStyleColor(0, 0, 1, bgi::DARKGRAY, pane);
    DrawText(x + 14, y + 31, SubPString(hint, 1, 55), pane);
}

// The stored symbol is blank-padded, so a padded answer compares byte for byte.
PString PaddedAnswer(const PString& answer) {
    PString padded = answer;
    while (padded.length < kSymbolWidth)
        padded.Append(' ');
    return padded;
}

void ShowFeedback(int x, int y, const PString& message, Pane& pane) {
    SetTextStyle(0, 0, 1, pane);
    TypeText(x + 11, y + 214, bgi::BLACK, message, pane);
    dos::Delay(kFeedbackWaitMs);
    TypeText(x + 11, y + 214, bgi::LIGHTGRAY, message, pane);
    DrawFace(true, true, x + 333, y + 155);
}

} // namespace

PString RandomElementLine() {
    int r = RandomBelow(kElementCount + 1);
    if (r == 0) r = 1;
    PString line;
    ElementLine(line, r);
    return line;
}

void SymbolsTest(int x, int y) {
    Pane& pane = MainPane;
    QuizScore score;
    Gauge gauge;
    if (!AskPupilOnce(x + 62, y + 52, kLeaveDrawn, pane)) return;
    BeginTestReport(kSymbolsTestName);
    DrawTestWindow(x, y, pane);
    ShowAnsweredGauge(x, y, 0, gauge);
    ShowRightGauge(x, y, 0, gauge);
    SetTextStyleColor(0, 0, 1, bgi::WHITE, pane);
    DrawText(x + 14, y + 59, "Jaki jest symbol pierwiastka:"_mz, pane);
    DrawText(x + 42, y + 135, "Symbol:"_mz, pane);

    while (!TestFinished(score)) {
        const PString line = RandomElementLine();
        ShowQuestion(x, y, line, pane);
        NoteQuestionAsked(SubPString(line, 1, 14));
        PString answer;
        AnswerField(answer, x + 266, y + 198, x + 99, y + 133, {.maxLen = kSymbolWidth}, pane);
        if (answer.Empty()) {
            EndTestReport();
            return;
        }
        FillBox(x + 265, y + 196, 226, 29, bgi::LIGHTGRAY, pane);

        const bool right = PaddedAnswer(answer) == SubPString(line, 15, kSymbolWidth);
        ReportAnswer(SubPString(line, 1, 14), answer, SubPString(line, 15, kSymbolWidth), right);
        if (right) ShowRightGauge(x, y, score.correct + 1, gauge);
        DrawFace(false, right, x + 333, y + 155);
        ShowFeedback(x, y, PickFeedbackMessage(right), pane);

        ScoreAnswer(right, score);
        ShowAnsweredGauge(x, y, score.asked, gauge);
    }
    FinishChemTest(x + 33, y + 33, "Symbole pierwiastków"_mz, score, pane);
    EndTestReport();
}
