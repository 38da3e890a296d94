// The compounds test: compound names from the teacher's "CH-TEST.PTC", the pupil types formulas.
#include "chempad/quizzes/compounds_quiz.h"

#include "chempad/elements/topic_file.h"
#include "chempad/elements/topic_window.h"
#include "chempad/extras/polish_input.h"
#include "chempad/quizzes/quiz_gauges.h"
#include "chempad/quizzes/quiz_result.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/file_warnings.h"
#include "panekit/answer_report.h"
#include "panekit/frames.h"
#include "panekit/helpers.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"
#include "panekit/pupil.h"
#include "panekit/quiz.h"
#include "panekit/text.h"

namespace {

const PString kCompoundsTestFile = "CH-TEST.PTC"_mz;

constexpr int kWidth = 499;
constexpr int kHeight = 233;
constexpr int kNameWidth = 44;
constexpr int kAnswerWidth = 44;
constexpr int kTitleWidth = 45;
constexpr int kFeedbackWaitMs = 999;
constexpr bgi::Color kWrongAnswerColor = bgi::YELLOW;

PString HeaderTitle(const PString& header) {
    return SubPString(header, 1, kTitleWidth);
}

PString HeaderPrompt(const PString& header) {
    return SubPString(header, 56, 44);
}

void DrawTestWindow(int x, int y, const PString& header, Pane& pane) {
    PlacePane(x, y, kWidth, kHeight, bgi::BLACK, pane);
    DrawPane(pane);
    ConfineMouse(x, y, kWidth, kHeight);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, HeaderTitle(header), pane);
    DrawRule(x + 5, y + 25, 489, pane);
    PaneStatusLine("Wpisz symbol i naciśnij Enter.  Esc -Wyjście"_mz, pane);
}

// Every question reads the file again from its top, so the title bar says so meanwhile.
PString ReadQuestion(int32_t q, const PString& header, Pane& pane) {
    PaneTitle(bgi::RED, bgi::WHITE, "Wczytywanie pytania..."_mz, pane);
    const PString line = GetLine(kCompoundsTestFile, q, Book);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, HeaderTitle(header), pane);
    return line;
}

void ShowQuestion(int x, int y, const PString& line, Pane& pane) {
    FillBox(x + 22, y + 73, 384, 22, bgi::LIGHTGRAY, pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    DrawText(x + 29, y + 77, QuestionName(line), pane);
    if (TeacherMode != 1) return;
    const PString hint = "Pomoc: "_mz + AcceptedAnswer(line);
    FillBox(x + 12, y + 29, 466, 12, bgi::LIGHTGRAY, pane);
    SetTextStyleColor(0, 0, 1, bgi::DARKGRAY, pane);
    DrawText(x + 14, y + 31, SubPString(hint, 1, 55), pane);
}

// The accepted answer stays in yellow under the question while the feedback shows.
void ShowFeedback(int x, int y, const PString& message, int answerLength, Pane& pane) {
    SetTextStyle(0, 0, 1, pane);
    TypeText(x + 11, y + 194, bgi::BLACK, message, pane);
    dos::Delay(kFeedbackWaitMs);
    TypeText(x + 11, y + 194, bgi::LIGHTGRAY, message, pane);
    DrawFace(true, true, x + 333, y + 155);
    FillBox(x + 9, y + 152, answerLength * 8 + 24, 20, bgi::LIGHTGRAY, pane);
}

// A file that is no readable regular file, or whose first line is empty, has no header to
// show; the pupil is told instead of being shown "-1".
bool WarnAboutUnusableFile(int32_t lines) {
    if (lines < 0) {
        const PString problem = DataFileProblem(kCompoundsTestFile);
        MissingFileBox(121, 198,
                       problem.Empty() ? "Nie mogę odczytać pliku: CH-TEST.PTC"_mz : problem);
        return true;
    }
    if (lines == 0) {
        MissingFileBox(121, 198, "Pusty plik: CH-TEST.PTC"_mz);
        return true;
    }
    return false;
}

} // namespace

PString QuestionName(const PString& line) {
    return SubPString(line, 1, kNameWidth);
}

PString AcceptedAnswer(const PString& line) {
    return SubPString(line, kNameWidth + 1, kAnswerWidth);
}

int32_t NextQuestion(int32_t q, int32_t questions) {
    ++q;
    return q <= 0 || q > questions ? 1 : q;
}

void CompoundsTest(int x, int y) {
    Pane& pane = MainPane;
    QuizScore score;
    Gauge gauge;
    ChemWaitBox(x + 66, y + 66, Book);
    const int32_t lines = CountLines(kCompoundsTestFile, Book);
    if (WarnAboutUnusableFile(lines)) return;
    const int32_t questions = lines - 1;
    const PString header = GetLine(kCompoundsTestFile, 0, Book);
    if (!AskPupilOnce(x + 62, y + 41, kLeaveDrawn, pane)) return;
    BeginTestReport(kCompoundsTestName);

    DrawTestWindow(x, y, header, pane);
    ShowAnsweredGauge(x, y, 0, gauge);
    ShowRightGauge(x, y, 0, gauge);
    SetTextStyleColor(0, 0, 1, bgi::WHITE, pane);
    DrawText(x + 14, y + 59, HeaderPrompt(header), pane);
    DrawText(x + 14, y + 100, "Twoja odpowiedź:"_mz, pane);

    // A random first question, then the file's order.
    int32_t q = RandomBelow(questions);
    while (!TestFinished(score)) {
        q = NextQuestion(q, questions);
        const PString line = ReadQuestion(q, header, pane);
        ShowQuestion(x, y, line, pane);
        const PString accepted = AcceptedAnswer(line);
        const int answerLength = accepted.length;
        FillBox(x + 12, y + 112, 376, 22, bgi::LIGHTGRAY, pane);
        NoteQuestionAsked(QuestionName(line));
        PString answer;
        AnswerField(answer, x + 266, y + 176, x + 14, y + 116, {.maxLen = answerLength}, pane);
        if (answer.Empty()) {
            EndTestReport();
            return;
        }
        FillBox(x + 33, y + 173, 455, 29, bgi::LIGHTGRAY, pane);

        const bool right = answer == accepted;
        ReportAnswer(QuestionName(line), answer, accepted, right);
        if (right) ShowRightGauge(x, y, score.correct + 1, gauge);
        DrawFace(false, right, x + 333, y + 155);
        const PString message = PickFeedbackMessage(right);
        if (!right) {
            SetTextStyleColor(0, 0, 1, kWrongAnswerColor, pane);
            DrawText(x + 11, y + 154, accepted, pane);
        }
        ShowFeedback(x, y, message, answerLength, pane);

        ScoreAnswer(right, score);
        ShowAnsweredGauge(x, y, score.asked, gauge);
    }
    FinishChemTest(x + 33, y + 33, header, score, pane);
    EndTestReport();
}
