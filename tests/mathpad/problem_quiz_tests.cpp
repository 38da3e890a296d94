// The problem test's problems on the headless backend: answers, grades, returns, teacher title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathpad/quizzes/problem_quiz.h"
#include "mathpad/shell/shell.h"
#include "panekit/buttons.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

class ProblemTestTest : public QueuedInputTest {
  protected:
    void TearDown() override {
        TeacherMode = 0;
        QueuedInputTest::TearDown();
    }
    // Types the answer, takes "&Koniec!" in the result box, and returns the grade text drawn.
    static std::string GradeOf(int problem, const std::string& typed) {
        QueueInput(("type " + typed + "\nkey Enter\nkey k\n").c_str());
        MenuCode code = kAnswerOk;
        auto lines = TextLinesOf([&] { code = RunProblem(problem); });
        EXPECT_EQ(code, kAnswerNo);
        for (const char* grade : {"Bardzo dobry (5)!!!!!", "Niedostateczny (2)!!"})
            if (Drawn(lines, TextLine(141, 116, grade[0] == 'B' ? 1 : 4, grade))) return grade;
        return "none";
    }
};

constexpr const char* kRight = "Bardzo dobry (5)!!!!!";
constexpr const char* kWrong = "Niedostateczny (2)!!";

TEST_F(ProblemTestTest, EveryListedAnswerIsRight) {
    const std::vector<std::vector<const char*>> answers = {
        {"56"},
        {"4"},
        {"256"},
        {"301.59", "96*PI", "96PI", "301.5"},
        {"8*PI", "25.13", "8PI", "25.1"},
        {"480*PI", "1507.96", "480PI", "1507.9"},
        {"4PI", "4*PI", "12.56", "12.5"},
        {"126"},
        {"8P(5)", "8*P(5)", "17.88", "17.8"},
        {"81"},
        {"24PI", "24*PI", "75.39", "75.3"},
        {"P(18)", "3P(2)", "3*P(2)", "4.2"},
        {"3"},
        {"1728"},
        {"6"},
    };
    for (int n = 1; n <= 15; ++n)
        for (const char* answer : answers[n - 1])
            EXPECT_EQ(GradeOf(n, answer), kRight) << n;
}

TEST_F(ProblemTestTest, LettersAreUpperCasedButNearMissesAreWrong) {
    const struct {
        int problem;
        const char* typed;
        const char* grade;
    } cases[] = {
        {4, "96*pi", kRight},
        {4, "96pI", kRight},
        {4, "301.6", kWrong},
        {4, "96 PI", kWrong},
        {4, "301,59", kWrong},
        {12, "4.24", kWrong},
        {12, "3p(2)", kRight},
        {1, "56.0", kWrong},
        {0, "56", kRight},
        {16, "56", kRight},
        {5, "8 *PI", kWrong},
        {15, "6", kRight},
        // The trapezoid's leg is no answer for its height.
        {2, "5", kWrong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeOf(c.problem, c.typed), c.grade) << c.typed;
}

TEST_F(ProblemTestTest, EmptyOrCancelledAnswerReturnsWithoutResultBox) {
    for (const char* script : {"key Enter\n", "type 56\nkey Esc\n", "type 5\nkey Alt+A\n"}) {
        SCOPED_TRACE(script);
        QueueInput(script);
        MenuCode code = 0;
        auto lines = TextLinesOf([&] { code = RunProblem(1); });
        EXPECT_EQ(code, kMenuEscaped);
        EXPECT_TRUE(TextsAt(lines, 56, 86).empty()); // "Temat: ..."
    }
    QueueInput("type 56\nkey Enter\nkey n\n");
    EXPECT_EQ(RunProblem(1), kAnswerOk);
    QueueInput("type 56\nkey Enter\nkey Esc\n");
    EXPECT_EQ(RunProblem(1), kAnswerNo);
}

TEST_F(ProblemTestTest, LinesAreCutTo57CharactersAndTheAnswerTo14) {
    QueueInput("type 123456789012345678\nkey Enter\nkey k\n");
    auto lines = TextLinesOf([] { RunProblem(11); });
    EXPECT_TRUE(Drawn(
        lines, TextLine(21, 53, 0, "3 cm, a wysokość jest o 2 cm dłuższa od średnicy podstawy")));
    EXPECT_TRUE(Drawn(lines, TextLine(154, 122, 15, "12345678901234")));
    EXPECT_FALSE(Drawn(lines, TextLine(154, 122, 15, "123456789012345")));
    EXPECT_TRUE(Drawn(lines, TextLine(56, 86, 0, "Temat: Test - ZADANIA")));
}

TEST_F(ProblemTestTest, TeacherModeShowsTheFirstAnswerInTheTitle) {
    const struct {
        int problem;
        const char* title;
    } cases[] = {{5, "Test - ZADANIA    /8*PI/"},
                 {1, "Test - ZADANIA    /56/"},
                 {12, "Test - ZADANIA    /P(18)/"}};
    TeacherMode = 1;
    for (const auto& c : cases) {
        QueueInput("key Esc\n");
        auto lines = TextLinesOf([&] { RunProblem(c.problem); });
        EXPECT_TRUE(Drawn(lines, TextLine(18, 20, 15, c.title))) << c.title;
    }
    TeacherMode = 0;
    QueueInput("key Esc\n");
    auto lines = TextLinesOf([] { RunProblem(5); });
    EXPECT_TRUE(Drawn(lines, TextLine(18, 20, 15, "Test - ZADANIA")));
}

} // namespace
