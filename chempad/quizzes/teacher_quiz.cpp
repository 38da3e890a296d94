// The teacher's own test: questions exported from a learning platform as GIFT ("CH-TEST.GIFT").
#include "chempad/quizzes/teacher_quiz.h"

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_window.h"
#include "chempad/extras/polish_input.h"
#include "chempad/quizzes/quiz_gauges.h"
#include "chempad/quizzes/quiz_result.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/data_places.h"
#include "panekit/answer_report.h"
#include "panekit/frames.h"
#include "panekit/gift_quiz.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"
#include "panekit/pupil.h"
#include "panekit/quiz.h"
#include "panekit/smallboxes.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 499;
constexpr int kHeight = 233;
constexpr int kTitleWidth = 45;
constexpr int kFeedbackWaitMs = 999;
constexpr bgi::Color kWrongAnswerColor = bgi::YELLOW;
// The yellow answer stops short of the face.
constexpr int kShownAnswerChars = 36;

const PString kFileNames[3] = {"CH-TEST.GIFT"_mz, "CH-TEST.gift"_mz, "CH-TEST.txt"_mz};

// Big enough for a hundred questions; one test runs at a time.
GiftTest giftTest;

void DrawTestWindow(int x, int y, const PString& topic, Pane& pane) {
    PlacePane(x, y, kWidth, kHeight, bgi::BLACK, pane);
    DrawPane(pane);
    ConfineMouse(x, y, kWidth, kHeight);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, SubPString(topic, 1, kTitleWidth), pane);
    DrawRule(x + 5, y + 25, 489, pane);
    PaneStatusLine("Wpisz albo wybierz odpowiedź.  Esc -Wyjście"_mz, pane);
}

void ShowQuestion(int x, int y, const GiftQuestion& question, Pane& pane) {
    PString lines[kGiftTextLines];
    const int count = GiftTextLines(question.text, lines);
    FillBox(x + 12, y + 43, 392, 46, bgi::LIGHTGRAY, pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    for (int i = 0; i < count; ++i)
        DrawText(x + 14, y + 45 + 11 * i, lines[i], pane);
    if (TeacherMode != 1) return;
    const PString hint = "Pomoc: "_mz + GiftAcceptedAnswer(question);
    FillBox(x + 12, y + 29, 466, 12, bgi::LIGHTGRAY, pane);
    SetTextStyleColor(0, 0, 1, bgi::DARKGRAY, pane);
    DrawText(x + 14, y + 31, SubPString(hint, 1, 55), pane);
}

// false when the pupil ends the test (an empty answer, cancel or Esc).
bool AskQuestion(int x, int y, const GiftQuestion& question, bool& right, PString& response,
                 Pane& pane) {
    if (question.kind == GiftKind::kTrueFalse || question.kind == GiftKind::kMultipleChoice) {
        FillBox(x + 12, y + 96, 392, 112, bgi::LIGHTGRAY, pane);
        const bool answered =
            PickGiftChoice(x + 10, y + 96, question, right, response, MainMenuBox);
        FillBox(x + 8, y + 96, 400, 112, bgi::LIGHTGRAY, pane);
        return answered;
    }
    FillBox(x + 12, y + 96, 392, 38, bgi::LIGHTGRAY, pane);
    SetTextStyleColor(0, 0, 1, bgi::WHITE, pane);
    DrawText(x + 14, y + 100, "Twoja odpowiedź:"_mz, pane);
    PString answer;
    AnswerField(answer, x + 266, y + 176, x + 14, y + 116, {.maxLen = GiftAnswerLength(question)},
                pane);
    if (answer.Empty()) return false;
    FillBox(x + 12, y + 96, 392, 38, bgi::LIGHTGRAY, pane);
    FillBox(x + 33, y + 173, 455, 29, bgi::LIGHTGRAY, pane);
    right = GiftAnswerRight(answer, question);
    response = answer;
    return true;
}

// The accepted answer stays in yellow under the question while the feedback shows.
void ShowFeedback(int x, int y, bool right, const GiftQuestion& question, Pane& pane) {
    DrawFace(false, right, x + 333, y + 155);
    const PString message = PickFeedbackMessage(right);
    const PString accepted = SubPString(GiftAcceptedAnswer(question), 1, kShownAnswerChars);
    if (!right) {
        SetTextStyleColor(0, 0, 1, kWrongAnswerColor, pane);
        DrawText(x + 11, y + 154, accepted, pane);
    }
    SetTextStyle(0, 0, 1, pane);
    TypeText(x + 11, y + 194, bgi::BLACK, message, pane);
    dos::Delay(kFeedbackWaitMs);
    TypeText(x + 11, y + 194, bgi::LIGHTGRAY, message, pane);
    DrawFace(true, true, x + 333, y + 155);
    FillBox(x + 9, y + 152, accepted.length * 8 + 24, 20, bgi::LIGHTGRAY, pane);
}

} // namespace

PString TeacherTestFile() {
    for (const PString& name : kFileNames)
        if (FileExists(name)) return name;
    return PString();
}

void TeacherTest(int x, int y, const PString& fileName) {
    Pane& pane = MainPane;
    ChemWaitBox(x + 66, y + 66, Book);
    ReadGiftFile(DataFileToRead(fileName), giftTest);
    if (giftTest.fault != GiftFileFault::kNone) {
        MissingFileBox(121, 198, GiftFaultMessage(giftTest, fileName));
        return;
    }
    if (giftTest.skipped > 0) {
        ShowInformationBox(121, 198, bgi::BLACK, kLeaveDrawn, "Komunikat!"_mz,
                           GiftSkippedMessage(giftTest), pane);
        RestoreTable();
    }
    if (!AskPupilOnce(x + 62, y + 41, kLeaveDrawn, pane)) return;
    BeginTestReport(kTeacherTestName);
    const PString topic = GiftTopic(giftTest);
    Gauge gauge;
    DrawTestWindow(x, y, topic, pane);
    GiftRun run;
    StartGiftRun(giftTest, run);
    ShowAnsweredGauge(x, y, 0, gauge, run.total);
    ShowRightGauge(x, y, 0, gauge, run.total);
    while (!GiftRunFinished(run)) {
        const GiftQuestion& question = NextGiftQuestion(giftTest, run);
        ShowQuestion(x, y, question, pane);
        NoteQuestionAsked(question.text);
        bool right = false;
        PString response;
        if (!AskQuestion(x, y, question, right, response, pane)) {
            EndTestReport();
            return;
        }
        ReportAnswer(question.text, response, GiftAcceptedAnswer(question), right);
        if (right) ShowRightGauge(x, y, run.score.correct + 1, gauge, run.total);
        ShowFeedback(x, y, right, question, pane);
        ScoreGiftAnswer(right, run);
        ShowAnsweredGauge(x, y, run.score.asked, gauge, run.total);
    }
    FinishChemTest(x + 33, y + 33, topic, run.score, pane);
    EndTestReport();
}
