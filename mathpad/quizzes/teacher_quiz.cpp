// The teacher's own test: questions exported from a learning platform as GIFT ("MA-TEST.GIFT").
#include "mathpad/quizzes/teacher_quiz.h"

#include <string>

#include "mathpad/quizzes/quiz_feedback.h"
#include "mathpad/shell/shell.h"
#include "panekit/answer_report.h"
#include "panekit/frames.h"
#include "panekit/gauge.h"
#include "panekit/gift_quiz.h"
#include "panekit/helpers.h"
#include "panekit/inputline.h"
#include "panekit/mouse.h"
#include "panekit/platform/files.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/host_folders.h"
#include "panekit/platform/system.h"
#include "panekit/pupil.h"
#include "panekit/quiz.h"
#include "panekit/results_log.h"
#include "panekit/smallboxes.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 488;
constexpr int kHeight = 239;
constexpr bgi::Color kRightColor = bgi::BLUE;
constexpr bgi::Color kAskedColor = bgi::RED;
constexpr int kHintChars = 48;

const char* const kFileNames[3] = {"MA-TEST.GIFT", "MA-TEST.gift", "MA-TEST.txt"};

Pane testPane;
InputPane answerPane;
MenuBox choiceMenu;
Gauge testGauge;
// Big enough for a hundred questions; one test runs at a time.
GiftTest giftTest;

void ShowGaugeV(int x, int y, bgi::Color color, int count, int total) {
    GaugeInit(x, y, 110, bgi::LIGHTGRAY, testGauge);
    GaugeSetColor(color, testGauge);
    GaugeFrameV(testGauge);
    GaugeShowV(RatioByte(RoundReal6(count), RoundReal6(total)), PString("%"), testGauge);
}

void ShowGauges(int x, int y, const GiftRun& run) {
    ShowGaugeV(x + 412, y + 133, kRightColor, run.score.correct, run.total);
    ShowGaugeV(x + 449, y + 133, kAskedColor, run.asked, run.total);
}

void ShowQuestion(int x, int y, const GiftQuestion& question) {
    PString lines[kGiftTextLines];
    const int count = GiftTextLines(question.text, lines);
    FillBox(x + 9, y + 50, 392, 46, bgi::LIGHTGRAY, testPane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::YELLOW, testPane);
    for (int i = 0; i < count; ++i)
        PaneText(0, 18 + 11 * i, lines[i], testPane);
    if (!TeacherMode) return;
    FillBox(x + 9, y + 32, 392, 11, bgi::LIGHTGRAY, testPane);
    bgi::setcolor(bgi::DARKGRAY);
    PaneText(0, 0, SubPString("Pomoc: "_mz + GiftAcceptedAnswer(question), 1, kHintChars),
             testPane);
}

bool TakesByte(uint8_t byte) {
    return InputModeTakes(kInputAny, byte);
}

// false when the pupil ends the test (an empty or cancelled answer, Esc in the menu).
bool AskQuestion(int x, int y, const GiftQuestion& question, bool& right, PString& response) {
    if (question.kind == GiftKind::kTrueFalse || question.kind == GiftKind::kMultipleChoice) {
        FillBox(x + 9, y + 104, 392, 26, bgi::LIGHTGRAY, testPane);
        const bool answered = PickGiftChoice(x + 8, y + 104, question, right, response, choiceMenu);
        FillBox(x + 8, y + 104, 400, 106, bgi::LIGHTGRAY, testPane);
        DrawRule(x + 11, y + 199, 461, testPane);
        return answered;
    }
    FillBox(x + 9, y + 104, 392, 40, bgi::LIGHTGRAY, testPane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::WHITE, testPane);
    PaneText(0, 82, "Twoja odpowiedź:"_mz, testPane);
    PString answer;
    InputDialog(answer, x + 15, y + 129, x + 199, x + 291, y + 205,
                {.maxLen = GiftAnswerLength(question),
                 .backColor = bgi::LIGHTGRAY,
                 .textColor = bgi::BLACK,
                 .mode = kInputAny,
                 .cancelCaption = "&Anuluj"_mz},
                answerPane);
    if (InputCancelled(answerPane) || answer.Empty()) return false;
    FillBox(x + 9, y + 104, 392, 40, bgi::LIGHTGRAY, testPane);
    right = GiftAnswerRight(answer, question);
    response = answer;
    return true;
}

bool IsFile(const std::string& path) {
    return !path.empty() && path.size() <= 255 && dos::PathExists(path.c_str());
}

} // namespace

PString TeacherTestFile() {
    const std::string home = dos::UserDataHome();
    for (const char* name : kFileNames) {
        if (IsFile(name)) return PString(name);
        if (!home.empty() && IsFile(home + "/" + MATHPAD_DATA_NAME + "/" + name))
            return PString(home + "/" + MATHPAD_DATA_NAME + "/" + name);
    }
    return PString();
}

void RunTeacherTest(int x, int y, const PString& fileName) {
    ReadGiftFile(fileName, giftTest);
    RefuseUntypeable(TakesByte, giftTest);
    const PString shownName =
        fileName.length > 30 ? SubPString(fileName, fileName.length - 29, 30) : fileName;
    if (giftTest.fault != GiftFileFault::kNone) {
        ShowWarningBox(99, 133, bgi::LIGHTRED, bgi::BLACK, "Uwaga!"_mz,
                       GiftFaultMessage(giftTest, shownName), testPane);
        return;
    }
    if (giftTest.skipped > 0)
        ShowInformationBox(99, 133, bgi::LIGHTBLUE, bgi::BLACK, "Komunikat!"_mz,
                           GiftSkippedMessage(giftTest), testPane);
    if (!AskPupilOnce(x + 57, y + 44, bgi::BLACK, testPane)) return;
    BeginTestReport(kTeacherTestName);
    const PString topic = GiftTopic(giftTest);
    OpenPane(0, x, y, kWidth, kHeight, {}, SubPString(topic, 1, 50), testPane);
    ConfineMouse(x, y, kWidth, kHeight);
    DrawRule(x + 11, y + 199, 461, testPane);

    GiftRun run;
    StartGiftRun(giftTest, run);
    ShowGauges(x, y, run);
    while (!GiftRunFinished(run)) {
        const GiftQuestion& question = NextGiftQuestion(giftTest, run);
        ShowQuestion(x, y, question);
        NoteQuestionAsked(question.text);
        bool right = false;
        PString response;
        if (!AskQuestion(x, y, question, right, response)) {
            EndTestReport();
            return;
        }
        ReportAnswer(question.text, response, GiftAcceptedAnswer(question), right);
        ScoreGiftAnswer(right, run);
        ShowGauges(x, y, run);
        ShowAnswerFeedback(x, y, right, testPane);
    }
    // Logged before the box, so a program ended from the box keeps the line.
    const uint8_t warn =
        LogTestOutcome({"mathpad"_mz, topic, run.score, TestGrade(run.score), TeacherMode});
    ShowTestResult(x + 33, y + 33, TestGrade(run.score), topic);
    if (warn) ShowResultsLogWarning(x + 33, y + 33, kLeaveDrawn, testPane);
    EndTestReport();
}
