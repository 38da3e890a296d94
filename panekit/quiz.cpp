// Quiz feedback of the graded tests: messages, the face, scoring, grades and result boxes.
#include "panekit/quiz.h"

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/helpers.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/program_texts.h"
#include "panekit/text.h"

namespace {

using paint::Disc;

constexpr int kTopicLineChars = 39;

// The result boxes open on a window record of their own: their callers pass none.
Pane resultPane;

void OpenResultBox(int x, int y, int w) {
    OpenPane(1, x, y, w, 136, {}, PString("Finisz!"), resultPane);
    ConfineMouse(x, y, w, 136);
}

void DrawResultTexts(int x, int y, int grade, const PString& topic) {
    PString line("Temat: ");
    line.Append(topic);
    line.Truncate(kTopicLineChars);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, resultPane);
    DrawText(x + 14, y + 44, line, resultPane);
    DrawText(x + 14, y + 69, PString("Ocena:"), resultPane);
    PString gradeText;
    GradeText(gradeText, grade);
    bgi::setcolor(GradeColor(grade));
    DrawText(x + 99, y + 74, gradeText, resultPane);
}

} // namespace

int FeedbackMessageCount() {
    return static_cast<int>(CurrentProgramTexts().praise.size());
}

PString FeedbackMessage(bool correct, int number) {
    const ProgramTexts& texts = CurrentProgramTexts();
    const std::span<const PString> list = correct ? texts.praise : texts.reproach;
    if (number < 1 || number > FeedbackMessageCount() || number > static_cast<int>(list.size()))
        return PString();
    return list[number - 1];
}

PString PickFeedbackMessage(bool correct) {
    int r = RandomBelow(FeedbackMessageCount() + 1);
    return FeedbackMessage(correct, r == 0 ? 1 : r);
}

void DrawFace(bool erase, bool happy, int x, int y) {
    bgi::setcolor(bgi::BLACK);
    bgi::circle(x, y, 34);
    Disc(bgi::YELLOW, x, y, 33);
    bgi::setcolor(bgi::BLACK);
    bgi::circle(x - 18, y - 6, 8);
    bgi::circle(x + 18, y - 6, 8);
    Disc(bgi::WHITE, x - 18, y - 6, 7);
    Disc(bgi::WHITE, x + 18, y - 6, 7);
    Disc(bgi::BLACK, x - 18, y - 2, 4);
    Disc(bgi::BLACK, x + 18, y - 2, 4);
    if (happy)
        bgi::ellipse(x, y, 211, 333, 22, 22);
    else
        bgi::ellipse(x, y + 31, 33, 144, 22, 22);
    if (erase) Disc(bgi::LIGHTGRAY, x, y, 34);
}

void ScoreAnswer(bool right, QuizScore& score) {
    ++score.asked;
    if (!right) return;
    ++score.correct;
    score.points = static_cast<int8_t>(score.points + 5);
}

bool TestFinished(const QuizScore& score) {
    return score.asked >= 10;
}

int TestGrade(const QuizScore& score) {
    return score.asked > 0 ? score.points / score.asked : 0;
}

void GradeText(PString& out, int grade) {
    if (grade <= 2)
        out = PString("Niedostateczny (2)!!");
    else if (grade == 3)
        out = PString("Dostateczny (3)!!!");
    else if (grade == 4)
        out = PString("Dobry (4)!!!!");
    else
        out = PString("Bardzo dobry (5)!!!!!");
}

bgi::Color GradeColor(int grade) {
    if (grade <= 2) return bgi::RED;
    return grade == 3 ? bgi::WHITE : bgi::BLUE;
}

void ShowTestResult(int x, int y, int grade, const PString& topic) {
    OpenResultBox(x, y, 355);
    DrawResultTexts(x, y, grade, topic);
    const ProgramTexts& texts = CurrentProgramTexts();
    DrawRule(x + texts.resultRuleInset, y + 99, texts.resultRuleWidth, resultPane);
    WaitOk(x + 118, y + 103, PString("&Koniec"), resultPane);
}

uint8_t ShowProblemResult(int x, int y, int grade, const PString& topic) {
    OpenResultBox(x, y, 368);
    DrawRule(x + 6, y + 99, 354, resultPane);
    DrawResultTexts(x, y, grade, topic);
    return static_cast<uint8_t>(
        AskOkNo(x + 9, x + 187, y + 103, "&Następne zadanie"_mz, PString("&Koniec!"), resultPane));
}
