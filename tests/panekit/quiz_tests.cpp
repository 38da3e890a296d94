// Quiz feedback: message tables and their random pick, the face, scoring, grades, result boxes.
#include <gtest/gtest.h>

#include "tests/support/trace_capture.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "mathpad/shell/kit_texts.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/platform/mazovia.h"
#include "panekit/platform/system.h"
#include "panekit/program_texts.h"
#include "panekit/quiz.h"
#include "tests/support/each_program.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

// Every test starts and ends with the texts mathpad hands over.
class QuizTest : public QueuedInputTest {
  protected:
    void SetUp() override {
        QueuedInputTest::SetUp();
        SetProgramTexts(MathpadKitTexts());
    }
    void TearDown() override {
        SetProgramTexts(MathpadKitTexts());
        QueuedInputTest::TearDown();
    }
};

using QuizEachProgram = UnderEachProgram<QuizTest>;
INSTANTIATE_TEST_SUITE_P(BothPrograms, QuizEachProgram, EachProgram(), ProgramName);

// Another program's lists: 17 messages each, "p1".."p17" and "r1".."r17".
struct SeventeenMessages {
    std::array<PString, 17> praise, reproach;
    SeventeenMessages() {
        char text[4];
        for (int i = 0; i < 17; ++i) {
            std::snprintf(text, sizeof text, "p%d", i + 1);
            praise[i] = PString(text);
            std::snprintf(text, sizeof text, "r%d", i + 1);
            reproach[i] = PString(text);
        }
    }
    ProgramTexts Texts() const {
        return {
            .praise = praise, .reproach = reproach, .resultRuleInset = 5, .resultRuleWidth = 345};
    }
};

// ---- Messages ----

TEST_F(QuizTest, MessagesComeFromTheProgramsLists) {
    EXPECT_EQ(FeedbackMessageCount(), 16);
    EXPECT_EQ(FeedbackMessage(true, 16), "Oczywiście !!!"_mz);
    EXPECT_EQ(FeedbackMessage(false, 4), "Jak możesz tego nie wiedzieć !!!!"_mz);
    EXPECT_EQ(FeedbackMessage(false, 8), "Odpowiedź beznadziejna !!!!"_mz);
    EXPECT_EQ(FeedbackMessage(false, 14), "Odpowiedź beznadziejna !!!"_mz);
    EXPECT_TRUE(FeedbackMessage(true, 17).Empty());
    EXPECT_TRUE(FeedbackMessage(false, 0).Empty());

    const SeventeenMessages other;
    SetProgramTexts(other.Texts());
    EXPECT_EQ(FeedbackMessageCount(), 17);
    EXPECT_EQ(FeedbackMessage(false, 4), "r4"_mz);
    EXPECT_EQ(FeedbackMessage(true, 17), "p17"_mz);
    EXPECT_TRUE(FeedbackMessage(true, 18).Empty());
}

// Counts per message number over many picks; the clock moves between picks, since the draw
// reseeds from the time.
std::vector<int> PickCounts(bool correct, int draws) {
    const int n = FeedbackMessageCount();
    std::vector<int> counts(n + 1, 0);
    for (int i = 0; i < draws; ++i) {
        PString message = PickFeedbackMessage(correct);
        int number = 0;
        for (int k = 1; k <= n && number == 0; ++k)
            if (FeedbackMessage(correct, k) == message) number = k;
        EXPECT_NE(number, 0) << "not a message of the list";
        ++counts[number];
        dos::Delay(10 + 10 * (i % 3));
    }
    return counts;
}

TEST_F(QuizTest, FirstMessageComesTwiceAsOften) {
    const SeventeenMessages other;
    struct Row {
        ProgramTexts texts;
        bool correct;
    } rows[] = {{MathpadKitTexts(), true}, {MathpadKitTexts(), false}, {other.Texts(), true}};
    for (const auto& row : rows) {
        SetProgramTexts(row.texts);
        const int n = FeedbackMessageCount();
        const int draws = 300 * (n + 1);
        std::vector<int> counts = PickCounts(row.correct, draws);
        // Each of 2..n is expected 300 times, number 1 600 times.
        for (int k = 2; k <= n; ++k) {
            EXPECT_GT(counts[k], 200) << k;
            EXPECT_LT(counts[k], 400) << k;
        }
        EXPECT_GT(counts[1], 480);
        EXPECT_LT(counts[1], 720);
    }
}

// ---- Scoring and grades ----

TEST(QuizScoring, GradeOfTenQuestions) {
    struct Row {
        int right, grade;
        const char* text;
        int color;
    } rows[] = {
        {0, 0, "Niedostateczny (2)!!", 4},   {1, 0, "Niedostateczny (2)!!", 4},
        {3, 1, "Niedostateczny (2)!!", 4},   {5, 2, "Niedostateczny (2)!!", 4},
        {6, 3, "Dostateczny (3)!!!", 15},    {7, 3, "Dostateczny (3)!!!", 15},
        {8, 4, "Dobry (4)!!!!", 1},          {9, 4, "Dobry (4)!!!!", 1},
        {10, 5, "Bardzo dobry (5)!!!!!", 1},
    };
    for (const auto& row : rows) {
        QuizScore score;
        // Wrong answers first: the grade must not depend on the order.
        for (int i = 0; i < 10; ++i) {
            EXPECT_FALSE(TestFinished(score));
            ScoreAnswer(i >= 10 - row.right, score);
        }
        EXPECT_TRUE(TestFinished(score));
        EXPECT_EQ(score.correct, row.right);
        EXPECT_EQ(score.points, 5 * row.right);
        EXPECT_EQ(TestGrade(score), row.grade) << row.right;
        PString text;
        GradeText(text, TestGrade(score));
        EXPECT_EQ(text.View(), row.text) << row.right;
        EXPECT_EQ(GradeColor(TestGrade(score)), row.color) << row.right;
    }
}

TEST(QuizScoring, GradesOutsideTheScaleAndNoAnswers) {
    PString text;
    GradeText(text, 9);
    EXPECT_EQ(text.View(), "Bardzo dobry (5)!!!!!");
    EXPECT_EQ(GradeColor(-3), 4);
    EXPECT_EQ(TestGrade(QuizScore{}), 0);
}

// ---- Face ----

constexpr int kFaceX = 320, kFaceY = 240;

TEST_F(QuizTest, FaceSmilesOrFrowns) {
    FillScreen(bgi::LIGHTGRAY);
    DrawFace(false, true, kFaceX, kFaceY);
    EXPECT_EQ(bgi::getpixel(kFaceX, kFaceY + 22), 0) << "smile";
    EXPECT_EQ(bgi::getpixel(kFaceX, kFaceY + 9), 14);
    EXPECT_EQ(bgi::getpixel(kFaceX - 18, kFaceY - 2), 0) << "pupil";
    EXPECT_EQ(bgi::getpixel(kFaceX - 18, kFaceY - 11), 15) << "eye";
    EXPECT_EQ(bgi::getpixel(kFaceX + 34, kFaceY), 0) << "outline";
    FillScreen(bgi::LIGHTGRAY);
    DrawFace(false, false, kFaceX, kFaceY);
    EXPECT_EQ(bgi::getpixel(kFaceX, kFaceY + 9), 0) << "frown";
    EXPECT_EQ(bgi::getpixel(kFaceX, kFaceY + 22), 14);
}

TEST_F(QuizTest, EraseLeavesAGreyDiscOverEitherFace) {
    for (bool happy : {true, false}) {
        FillScreen(bgi::GREEN);
        DrawFace(false, happy, kFaceX, kFaceY);
        DrawFace(true, happy, kFaceX, kFaceY);
        for (int y = kFaceY - 36; y <= kFaceY + 36; ++y)
            for (int x = kFaceX - 36; x <= kFaceX + 36; ++x) {
                int d2 = (x - kFaceX) * (x - kFaceX) + (y - kFaceY) * (y - kFaceY);
                if (d2 <= 33 * 33) {
                    ASSERT_EQ(bgi::getpixel(x, y), 7) << x << "," << y;
                }
                if (d2 >= 36 * 36) {
                    ASSERT_EQ(bgi::getpixel(x, y), 2) << x << "," << y;
                }
            }
    }
}

// ---- Result boxes ----

constexpr int kBoxX = 140, kBoxY = 170;

TEST_P(QuizEachProgram, TestResultShowsTopicAndGrade) {
    QueueInput("key k\n");
    auto texts = TextLinesOf(
        [] { ShowTestResult(kBoxX, kBoxY, 2, "Pola i obwody figur płaskich, bryły i kąty"_mz); });
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 9, kBoxY + 11, 15, "Finisz!")));
    EXPECT_TRUE(Drawn(
        texts, TextLine(kBoxX + 14, kBoxY + 44, 0, "Temat: Pola i obwody figur płaskich, br")));
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 14, kBoxY + 69, 0, "Ocena:")));
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 99, kBoxY + 74, 4, "Niedostateczny (2)!!")));

    QueueInput("key Enter\n");
    texts = TextLinesOf([] { ShowTestResult(kBoxX, kBoxY, 5, "Wzory"_mz); });
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 99, kBoxY + 74, 1, "Bardzo dobry (5)!!!!!")));
}

TEST_F(QuizTest, ResultRuleFollowsTheProgramsTexts) {
    const SeventeenMessages other;
    struct Row {
        ProgramTexts texts;
        int firstX, lastX;
    } rows[] = {{MathpadKitTexts(), kBoxX + 7, kBoxX + 342},
                {other.Texts(), kBoxX + 5, kBoxX + 350}};
    for (const auto& row : rows) {
        SetProgramTexts(row.texts);
        FillScreen(bgi::BLACK);
        QueueInput("key Esc\n");
        ShowTestResult(kBoxX, kBoxY, 3, "Symbole"_mz);
        EXPECT_EQ(bgi::getpixel(row.firstX, kBoxY + 99), 0);
        EXPECT_EQ(bgi::getpixel(row.firstX, kBoxY + 100), 15);
        EXPECT_EQ(bgi::getpixel(row.lastX, kBoxY + 100), 15);
        EXPECT_EQ(bgi::getpixel(row.firstX - 1, kBoxY + 100), 7);
        EXPECT_EQ(bgi::getpixel(row.lastX + 1, kBoxY + 100), 7);
    }
}

TEST_P(QuizEachProgram, ProblemResultChoices) {
    struct Row {
        const char* keys;
        int result;
    } rows[] = {
        {"key Esc\n", 2},    {"key n\n", 1}, {"key N\n", 1},
        {"key Enter\n", 1},  {"key k\n", 2}, {"key Tab\nkey Enter\n", 2},
        {"key Ctrl+Q\n", 0},
    };
    for (const auto& row : rows) {
        QueueInput(row.keys);
        EXPECT_EQ(ShowProblemResult(kBoxX, kBoxY, 5, "Zadanie 3"_mz), row.result) << row.keys;
        EXPECT_TRUE(platform::ScriptUsedUp()) << row.keys;
    }
    QueueInput("key Esc\n");
    auto texts = TextLinesOf([] { ShowProblemResult(kBoxX, kBoxY, 2, "Zadanie 3"_mz); });
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 99, kBoxY + 74, 4, "Niedostateczny (2)!!")));
    EXPECT_EQ(bgi::getpixel(kBoxX + 6, kBoxY + 99), 0);
    EXPECT_EQ(bgi::getpixel(kBoxX + 360, kBoxY + 100), 15);
}

TEST_P(QuizEachProgram, FeedbackComesFromTheProgramsLists) {
    const ProgramCase& program = GetParam();
    EXPECT_EQ(FeedbackMessageCount(), program.messageCount);
    EXPECT_EQ(FeedbackMessage(true, 1), "Bardzo dobrze !!!!"_mz);
    EXPECT_EQ(mazovia::ToUtf8(FeedbackMessage(true, program.messageCount).View()),
              program.lastPraise);
    EXPECT_TRUE(FeedbackMessage(false, program.messageCount + 1).Empty());
    // Every pick is a message of the list.
    for (int i = 0; i < 20; ++i) {
        const PString picked = PickFeedbackMessage(i % 2 == 0);
        bool listed = false;
        for (int k = 1; k <= program.messageCount; ++k)
            listed = listed || FeedbackMessage(i % 2 == 0, k) == picked;
        EXPECT_TRUE(listed) << i;
        dos::Delay(10);
    }
}

TEST_P(QuizEachProgram, ResultRuleIsTheProgramsOwn) {
    const int firstX = kBoxX + GetParam().resultRuleInset;
    const int lastX = firstX + GetParam().resultRuleWidth;
    QueueInput("key Esc\n");
    ShowTestResult(kBoxX, kBoxY, 3, "Symbole"_mz);
    EXPECT_EQ(bgi::getpixel(firstX, kBoxY + 100), 15);
    EXPECT_EQ(bgi::getpixel(lastX, kBoxY + 100), 15);
    EXPECT_EQ(bgi::getpixel(firstX - 1, kBoxY + 100), 7);
    EXPECT_EQ(bgi::getpixel(lastX + 1, kBoxY + 100), 7);
}

} // namespace
