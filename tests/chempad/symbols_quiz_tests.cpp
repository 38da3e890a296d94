// The symbols test run through its real loop: a pupil stand-in reads each asked name from the
// trace and types an answer; the clock picks the first element.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "chempad/elements/element_table.h"
#include "chempad/quizzes/quizzes_menu.h"
#include "chempad/quizzes/symbols_quiz.h"
#include "chempad/shell/chem_shell.h"
#include "panekit/helpers.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/headless/headless_backend.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/quiz.h"
#include "panekit/results_log.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

constexpr int kX = 99, kY = 99;
// Vertical gauge texts sit beside the bars' middle: the answered gauge at x + 412, the right one
// at x + 449, both 100 pixels long from y + 166.
const std::string kAnsweredGaugeText = "text " + std::to_string(kX + 412 - 3) + " " +
                                       std::to_string(kY + 166 - 50) +
                                       " font=0 dir=1 size=1 color=0 ";
const std::string kRightGaugeText = "text " + std::to_string(kX + 449 - 3) + " " +
                                    std::to_string(kY + 166 - 50) + " font=0 dir=1 size=1 color=0 ";

// The symbol of the element whose name was asked, without its padding; an answer policy turns
// it into the script lines typed for question `index` (0-based).
using AnswerPolicy = std::function<std::string(int index, const std::string& symbol)>;

// The pupil stand-in, called whenever the test looks for input and none is queued.
struct Pupil {
    std::string tracePath;
    std::vector<std::string> trace;
    size_t scanned = 0;
    AnswerPolicy answer;
    std::vector<std::string> askedNames;
    bool active = false;
} pupil;

std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The element whose 14-character name field was drawn.
int ElementOfName(const std::string& shownUtf8) {
    const PString shown = PStringFromUtf8(shownUtf8);
    for (int n = 1; n <= kElementCount; ++n) {
        PString line;
        ElementLine(line, n);
        if (SubPString(line, 1, 14) == shown) return n;
    }
    return 0;
}

std::string SymbolOf(int number) {
    PString line;
    ElementLine(line, number);
    return Trimmed(std::string(SubPString(line, 15, 3).View()));
}

void ReadNewTrace() {
    TakeTraceLines(pupil.tracePath, pupil.trace);
}

void Answer() {
    if (!pupil.active) {
        std::fprintf(stderr, "\n*** Out of queued input.\n");
        std::abort();
    }
    ReadNewTrace();
    const std::string question = "text " + std::to_string(kX + 29) + " " + std::to_string(kY + 77) +
                                 " font=0 dir=0 size=3 color=1 ";
    std::string script;
    for (; pupil.scanned < pupil.trace.size(); ++pupil.scanned) {
        const std::string& line = pupil.trace[pupil.scanned];
        if (line.rfind(question, 0) == 0) {
            const std::string name = QuotedText(line);
            const int index = static_cast<int>(pupil.askedNames.size());
            pupil.askedNames.push_back(name);
            script += pupil.answer(index, SymbolOf(ElementOfName(name)));
        } else if (line.find("\"Finisz!\"") != std::string::npos) {
            script += "key Enter\n";
        }
    }
    if (script.empty()) return;
    QueueInput(script.c_str());
}

// Seeds from the clock give a chosen element as the next draw: the test draws no time before
// its first question.
void SetClockForElement(int number) {
    const bool found = StartClockWhere([&] {
        int r = RandomBelow(kElementCount + 1);
        if (r == 0) r = 1;
        return r == number;
    });
    if (!found) FAIL() << "no clock time gives element " << number;
}

bool IsPraise(const std::string& text) {
    for (int i = 1; i <= FeedbackMessageCount(); ++i)
        if (PStringFromUtf8(text) == FeedbackMessage(true, i)) return true;
    return false;
}

bool IsReproach(const std::string& text) {
    for (int i = 1; i <= FeedbackMessageCount(); ++i)
        if (PStringFromUtf8(text) == FeedbackMessage(false, i)) return true;
    return false;
}

class SymbolsTestRun : public ScreenTest {
  protected:
    static void SetUpTestSuite() {
        ScreenTest::SetUpTestSuite();
        platform::SetOutOfInputHandler(Answer);
    }

    void SetUp() override {
        ScreenTest::SetUp();
        TeacherMode = 0;
        pupil = Pupil{};
        pupil.tracePath = testing::TempDir() + "symbols_trace_" + std::to_string(getpid());
    }

    void TearDown() override {
        pupil.active = false;
        TeacherMode = 0;
        ClearInput();
    }

    // Runs the whole test; the trace of the run ends up in pupil.trace.
    void Run(const AnswerPolicy& answer) {
        pupil.answer = answer;
        pupil.active = true;
        ASSERT_TRUE(platform::OpenTrace(pupil.tracePath.c_str()));
        SymbolsTest(kX, kY);
        ReadNewTrace();
        platform::CloseTrace();
        std::remove(pupil.tracePath.c_str());
        pupil.active = false;
    }

    // The finished text of each typed feedback message, in order.
    static std::vector<std::string> Messages() {
        return FeedbackMessages(pupil.trace, kX + 11, kY + 214);
    }

    static bool Drawn(const std::string& whole) { return ::Drawn(pupil.trace, whole); }
    static bool AnyTextContains(const std::string& part) {
        return ::AnyTextContains(pupil.trace, part);
    }
};

TEST_F(SymbolsTestRun, TenAnswersEndWithTheGrade) {
    const struct {
        int rightAnswers;
        const char* grade;
    } cases[] = {
        {0, "\"Niedostateczny (2)!!\""},
        {8, "\"Dobry (4)!!!!\""},
        {10, "\"Bardzo dobry (5)!!!!!\""},
    };
    for (const auto& c : cases) {
        SetUp();
        Run([&](int index, const std::string& symbol) {
            return "type " + (index < c.rightAnswers ? symbol : std::string("?")) + "\nkey Enter\n";
        });
        EXPECT_EQ(pupil.askedNames.size(), 10u) << c.rightAnswers;
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 10u) << c.rightAnswers;
        for (int i = 0; i < 10; ++i) {
            const bool right = i < c.rightAnswers;
            EXPECT_TRUE(right ? IsPraise(messages[i]) : IsReproach(messages[i]))
                << c.rightAnswers << " answer " << i << ": " << messages[i];
        }
        // The grade line of the result box at (x + 33, y + 33).
        const int color = c.rightAnswers >= 8 ? 1 : 4;
        EXPECT_TRUE(Drawn("text " + std::to_string(kX + 33 + 99) + " " +
                          std::to_string(kY + 33 + 74) +
                          " font=0 dir=0 size=1 color=" + std::to_string(color) + " " + c.grade))
            << c.rightAnswers;
        EXPECT_TRUE(AnyTextContains("\"Temat: Symbole pierwiastków\"")) << c.rightAnswers;
        TearDown();
    }
}

TEST_F(SymbolsTestRun, AnswersCountOnlyAsTheSymbolIsWritten) {
    const struct {
        int element;
        const char* keys; // script lines typed as the first answer
        bool right;
    } cases[] = {
        {2, "type He\n", true},
        {2, "type HE\n", false},
        {2, "type he\n", false},
        {2, "key Space\ntype He\n", false},
        {2, "type He\nkey Space\n", true},
        {26, "type Fe\n", true},
        {26, "type fE\n", false},
        {53, "type J\n", true},
        {53, "type I\n", false},
        {6, "type C\nkey Space\nkey Space\n", true},
        {6, "type C\nkey Space\n", true},
        {103, "type Lw\n", true},
        {110, "type Unn\n", true},
        {110, "type Uun\n", false},
    };
    for (const auto& c : cases) {
        SetUp();
        SetClockForElement(c.element);
        // The second question is left with an empty answer, which ends the test.
        Run([&](int index, const std::string&) {
            return index == 0 ? std::string(c.keys) + "key Enter\n" : std::string("key Enter\n");
        });
        ASSERT_EQ(pupil.askedNames.size(), 2u) << c.keys;
        EXPECT_EQ(ElementOfName(pupil.askedNames[0]), c.element) << pupil.askedNames[0];
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 1u) << c.keys;
        EXPECT_TRUE(c.right ? IsPraise(messages[0]) : IsReproach(messages[0]))
            << c.element << " " << c.keys << ": " << messages[0];
        // The right gauge reads 10 % only after a right answer.
        EXPECT_EQ(Drawn(kRightGaugeText + "\"10%\""), c.right) << c.keys;
        EXPECT_TRUE(Drawn(kAnsweredGaugeText + "\"10%\"")) << c.keys;
        TearDown();
    }
}

TEST_F(SymbolsTestRun, AnEmptyOrCancelledAnswerEndsAtOnceWithoutAGrade) {
    for (const char* keys : {"key Enter\n", "key Esc\n", "type He\nkey Alt+P\n"}) {
        SetUp();
        Run([&](int, const std::string&) { return std::string(keys); });
        EXPECT_EQ(pupil.askedNames.size(), 1u) << keys;
        EXPECT_TRUE(Messages().empty()) << keys;
        EXPECT_FALSE(AnyTextContains("Finisz!")) << keys;
        EXPECT_FALSE(AnyTextContains("Ocena:")) << keys;
        TearDown();
    }
}

TEST_F(SymbolsTestRun, TeacherModeShowsTheSymbolAsAHint) {
    const std::string hint = "text " + std::to_string(kX + 14) + " " + std::to_string(kY + 31) +
                             " font=0 dir=0 size=1 color=8 \"Pomoc: H  \"";
    SetClockForElement(1);
    TeacherMode = 1;
    Run([](int, const std::string&) { return std::string("key Enter\n"); });
    ASSERT_EQ(pupil.askedNames.size(), 1u);
    EXPECT_EQ(Trimmed(pupil.askedNames[0]), "Wodór");
    EXPECT_TRUE(Drawn(hint));

    SetUp();
    SetClockForElement(1);
    Run([](int, const std::string&) { return std::string("key Enter\n"); });
    EXPECT_FALSE(AnyTextContains("Pomoc:"));
}

TEST_F(SymbolsTestRun, WithTheResultsSettingEightRightAnswersAppendTheirLine) {
    const std::string log =
        testing::TempDir() + "symbols_results_" + std::to_string(getpid()) + ".csv";
    std::remove(log.c_str());
    setenv("TUTOR_RESULTS_FILE", log.c_str(), 1);
    // Named by the setting, the pupil is not asked.
    setenv("TUTOR_PUPIL", "Żółkiewska Łucja;2c", 1);
    Run([](int index, const std::string& symbol) {
        return "type " + (index < 8 ? symbol : std::string("?")) + "\nkey Enter\n";
    });
    unsetenv("TUTOR_RESULTS_FILE");
    unsetenv("TUTOR_PUPIL");
    std::ifstream in(log, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::remove(log.c_str());

    ASSERT_EQ(text.rfind(ResultsHeader(), 0), 0u) << text;
    const std::string line = text.substr(ResultsHeader().size());
    // The date and time of the virtual clock, then the test as its result box names it.
    EXPECT_EQ(line.find_first_of("\n"), line.size() - 1) << "one line: " << line;
    EXPECT_EQ(line.substr(19), ",chempad,Symbole pierwiastków,10,8,40,4,Dobry (4)!!!!,nie,"
                               "Żółkiewska Łucja,2c\r\n");
    EXPECT_FALSE(AnyTextContains("Imię i nazwisko:"));
    EXPECT_TRUE(AnyTextContains("\"Dobry (4)!!!!\"")) << "the result box as before";
    EXPECT_FALSE(AnyTextContains("Uwaga!"));
}

TEST_F(SymbolsTestRun, TheTestsMenuShowsTheRulesBeforeTheSymbolsTest) {
    QueueInput("key l\nkey Enter\n");
    pupil.answer = [](int, const std::string&) { return std::string("key Enter\n"); };
    pupil.active = true;
    ASSERT_TRUE(platform::OpenTrace(pupil.tracePath.c_str()));
    TestsMenu(165, 121, 1, "CH-TEST.PTC"_mz);
    ReadNewTrace();
    platform::CloseTrace();
    std::remove(pupil.tracePath.c_str());

    // The information box at (99, 99) cuts the rules into lines of 42 characters.
    const std::string rules[3] = {
        "Symbole chemiczne piszemy następująco:    ", "    - pierwasza litera jest duża,         ",
        "    - druga jest mała."};
    for (int i = 0; i < 3; ++i) {
        const std::string at = "text 168 " + std::to_string(143 + 12 * i) + " ";
        EXPECT_TRUE(std::any_of(pupil.trace.begin(), pupil.trace.end(), [&](const std::string& l) {
            return l.rfind(at, 0) == 0 && QuotedText(l) == rules[i];
        })) << rules[i];
    }
    EXPECT_TRUE(AnyTextContains("\"Komunikat!\""));
    // Then the symbols test asked its first question.
    EXPECT_EQ(pupil.askedNames.size(), 1u);
}

int NumberOfLine(const PString& line) {
    for (int n = 1; n <= kElementCount; ++n) {
        PString l;
        ElementLine(l, n);
        if (l == line) return n;
    }
    return 0;
}

TEST(RandomElementLine, GivesEveryElementFromOneTo110) {
    int weekday = 0;
    const int64_t start = platform::ClockNowMs();
    std::vector<int> seen(kElementCount + 1, 0);
    for (int k = 0; k < 20000; ++k) {
        platform::StartClock(platform::CivilTimeAt(start + 10 * k, weekday));
        const PString line = RandomElementLine();
        const int n = NumberOfLine(line);
        ASSERT_GE(n, 1) << std::string(line.View());
        ++seen[n];
    }
    for (int n = 1; n <= kElementCount; ++n)
        EXPECT_GT(seen[n], 0) << n;
    // Draw 0 counts as hydrogen too, so it comes up about twice as often.
    const double others = (20000.0 - seen[1]) / (kElementCount - 1);
    EXPECT_GT(seen[1], 1.5 * others);
    EXPECT_LT(seen[1], 2.5 * others);
}

} // namespace
