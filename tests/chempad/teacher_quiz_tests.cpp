// chempad's teacher test from a GIFT file, reached through the tests menu: a pupil stand-in
// answers ten questions of mixed kinds by plan and the grade, the results log and the menu
// are checked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "chempad/quizzes/quizzes_menu.h"
#include "chempad/quizzes/teacher_quiz.h"
#include "chempad/shell/chem_shell.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/results_log.h"
#include "tests/support/gift_pupil.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace fs = std::filesystem;

namespace {

constexpr int kX = 99, kY = 99;

// Ten questions of the four kinds and an essay, which is skipped.
const char* const kTenQuestions =
    "\xEF\xBB\xBF// Wyeksportowane z banku pytań\r\n"
    "$CATEGORY: $course$/top/Chemia/Pierwiastki i związki\r\n\r\n"
    "::P1::Ile wynosi liczba pi?{#3.14:0.01}\r\n\r\n"
    "::P2::Podaj liczbę pi jeszcze raz.{#3.14:0.01}\r\n\r\n"
    "::P3::Tlen jest gazem.{T}\r\n\r\n"
    "::P4::Hel jest metalem.{F}\r\n\r\n"
    "::P5::Wzór kwasu siarkowego(VI)?{=H2SO4 ~H2SO3 ~H2S ~SO3}\r\n\r\n"
    "::Esej::Opisz obieg węgla w przyrodzie.{}\r\n\r\n"
    "::P6::Wzór wody?{=H2O}\r\n\r\n"
    "::P7::Najlżejszy pierwiastek?{~hel =wodór ~lit}\r\n\r\n"
    "::P8::Liczba atomowa węgla?{#6}\r\n\r\n"
    "::P9::Pierwiastek o symbolu Au to?{=złoto}\r\n\r\n"
    "::P10::Ile atomów ma cząsteczka O2?{#2}\r\n";

// Seven right answers, among them both decimal signs and a capitalised Polish word; "Prawda"
// picked for a false statement, a wrong choice and a word for a number.
const std::vector<GiftPlan> kPlans = {
    {"Ile wynosi liczba pi?", "3,14"},
    {"Podaj liczbę pi jeszcze raz.", "3.14"},
    {"Tlen jest gazem.", "Prawda", true},
    {"Hel jest metalem.", "Prawda", true},
    {"Wzór kwasu siarkowego(VI)?", "H2SO3", true},
    {"Wzór wody?", "h2o"},
    {"Najlżejszy pierwiastek?", "wodór", true},
    {"Liczba atomowa węgla?", "sześć"},
    {"Pierwiastek o symbolu Au to?", "ZŁOTO"},
    {"Ile atomów ma cząsteczka O2?", "2,0"},
};

class TeacherTestRun : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        TeacherMode = 0;
        home = fs::current_path();
        dir = fs::path(testing::TempDir()) /
              ("teacher_test_" + std::to_string(getpid()) + "_" + std::to_string(++runs));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        tracePath = (dir / "trace.txt").string();
    }

    void TearDown() override {
        StopGiftPupil();
        TeacherMode = 0;
        unsetenv("TUTOR_RESULTS_FILE");
        unsetenv("TUTOR_PUPIL");
        ClearInput();
        fs::current_path(home);
        fs::remove_all(dir);
    }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    // The tests menu, its key, then the pupil.
    void RunFromMenu(const std::string& keys, const std::vector<GiftPlan>& plans) {
        StartGiftPupil({tracePath, kX + 14, kY + 45, 0, plans});
        QueueInput(keys.c_str());
        ASSERT_TRUE(platform::OpenTrace(tracePath.c_str()));
        TestsMenu(165, 121, 1, "CH-TEST.PTC"_mz);
        StopGiftPupil();
        platform::CloseTrace();
    }

    static bool Drawn(const std::string& line) { return ::Drawn(GiftPupilTrace(), line); }
    static bool AnyTextContains(const std::string& part) {
        return ::AnyTextContains(GiftPupilTrace(), part);
    }

    fs::path home;
    fs::path dir;
    std::string tracePath;
    static inline int runs = 0;
};

TEST_F(TeacherTestRun, TenMixedQuestionsEndWithTheirGradeAndAResultsLine) {
    Write("CH-TEST.GIFT", kTenQuestions);
    const std::string log = (dir / "wyniki.csv").string();
    setenv("TUTOR_RESULTS_FILE", log.c_str(), 1);
    // Named by the setting, the pupil is not asked.
    setenv("TUTOR_PUPIL", "Żółkiewska Łucja;2c", 1);
    RunFromMenu("key n\n", kPlans);

    // The skipped essay is told first, with its line.
    EXPECT_TRUE(AnyTextContains("\"Pominięto pytań: 1."));
    EXPECT_TRUE(AnyTextContains("\"Wiersz 14: wypracowanie (esej)"));
    // Every question once, from a random one on in file order.
    const std::vector<std::string>& asked = GiftPupilAsked();
    ASSERT_EQ(asked.size(), 10u);
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 10u);
    size_t first = 0;
    while (kPlans[first].question != asked[0])
        ++first;
    for (size_t i = 0; i < asked.size(); ++i)
        EXPECT_EQ(asked[i], kPlans[(first + i) % kPlans.size()].question);

    EXPECT_TRUE(Drawn(TextLine(kX + 33 + 14, kY + 33 + 44, 0, "Temat: Pierwiastki i związki")));
    EXPECT_TRUE(AnyTextContains("\"Dostateczny (3)!!!\""));
    // A wrong answer shows the accepted one in yellow.
    EXPECT_TRUE(Drawn(TextLine(kX + 11, kY + 154, 14, "Fałsz")));
    EXPECT_TRUE(Drawn(TextLine(kX + 11, kY + 154, 14, "H2SO4")));
    EXPECT_TRUE(Drawn(TextLine(kX + 11, kY + 154, 14, "6")));

    std::ifstream in(log, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(text.rfind(ResultsHeader(), 0), 0u) << text;
    const std::string line = text.substr(ResultsHeader().size());
    EXPECT_EQ(
        line.substr(19),
        ",chempad,Pierwiastki i związki,10,7,35,3,Dostateczny (3)!!!,nie,Żółkiewska Łucja,2c\r\n");
}

TEST_F(TeacherTestRun, FewerQuestionsThanTenAreAllAskedAndGraded) {
    Write("CH-TEST.gift", "Tlen jest gazem.{T}\n\nWzór wody?{=H2O}\n\nLiczba atomowa węgla?{#6}\n");
    RunFromMenu("key n\n", {{"Tlen jest gazem.", "Prawda", true},
                            {"Wzór wody?", "H2O"},
                            {"Liczba atomowa węgla?", "7"}});
    EXPECT_EQ(GiftPupilAsked().size(), 3u);
    // Two of three: ten points over three answers.
    EXPECT_TRUE(AnyTextContains("\"Dostateczny (3)!!!\""));
    EXPECT_TRUE(Drawn(TextLine(kX + 33 + 14, kY + 33 + 44, 0, "Temat: Test nauczyciela")));
    EXPECT_FALSE(AnyTextContains("Pominięto"));
}

TEST_F(TeacherTestRun, TeacherModeShowsTheAcceptedAnswerOfEachKind) {
    const struct {
        const char* gift;
        GiftPlan plan;
        const char* hint;
    } cases[] = {
        {"Ile wynosi liczba pi?{#3.14:0.01}", {"Ile wynosi liczba pi?", ""}, "Pomoc: 3,13 - 3,15"},
        {"Tlen jest gazem.{T}", {"Tlen jest gazem.", "Fałsz", true}, "Pomoc: Prawda"},
        {"Wzór wody?{=H2O =OH2}", {"Wzór wody?", ""}, "Pomoc: H2O"},
        {"Najlżejszy?{~hel =wodór}", {"Najlżejszy?", "hel", true}, "Pomoc: wodór"},
    };
    for (const auto& c : cases) {
        SetUp();
        TeacherMode = 1;
        Write("CH-TEST.GIFT", c.gift);
        // An empty answer or Esc in the menu ends the test after the first question.
        GiftPlan plan = c.plan;
        if (plan.pick)
            RunFromMenu("key n\n", {plan});
        else
            RunFromMenu("key n\n", {{plan.question, ""}});
        EXPECT_TRUE(Drawn(TextLine(kX + 14, kY + 31, 8, c.hint))) << c.gift;
        TearDown();
    }
}

TEST_F(TeacherTestRun, TheMenuOffersTheTestOnlyWhileAFileIsThere) {
    const struct {
        const char* file;
        bool offered;
    } cases[] = {
        {nullptr, false},      {"CH-TEST.GIFT", true}, {"CH-TEST.gift", true},
        {"CH-TEST.txt", true}, {"CH-TEST.GIF", false},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.file) Write(c.file, "Tlen jest gazem.{T}\n");
        RunFromMenu("key Esc\n", {});
        EXPECT_EQ(AnyTextContains("\"Test nauczyciela...\""), c.offered) << (c.file ? c.file : "-");
        EXPECT_TRUE(AnyTextContains("\"Związki...\""));
        TearDown();
    }
}

TEST_F(TeacherTestRun, AFileWithoutAskableQuestionsIsRefusedWithItsReason) {
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"Opisz obieg wody.{}\n", "Wiersz 1: wypracowanie (esej)"},
        {"Zdanie z {=luką} w środku.\n", "Wiersz 1: brakujące słowo w środku zdania"},
        {"Pytanie?{T}\n\nZ\xB3y bajt", "Wiersz 3."},
        {"", "Brak pytań do zadania: CH-TEST.GIFT"},
    };
    for (const auto& c : cases) {
        SetUp();
        Write("CH-TEST.GIFT", c.bytes);
        RunFromMenu("key n\n", {});
        EXPECT_TRUE(AnyTextContains("\"Uwaga!\"")) << c.bytes;
        EXPECT_TRUE(AnyTextContains(c.message)) << c.bytes;
        EXPECT_TRUE(GiftPupilAsked().empty());
        TearDown();
    }
}

} // namespace

namespace {

TEST_F(TeacherTestRun, ItsTestNameStartsItAndWithoutAFileSaysSo) {
    EXPECT_TRUE(IsGradedTestName(kTeacherTestName));
    StartGiftPupil({tracePath, kX + 14, kY + 45, 0, {{"Tlen jest gazem.", "Prawda", true}}});
    ASSERT_TRUE(platform::OpenTrace(tracePath.c_str()));
    RunGradedTest(kTeacherTestName, "CH-TEST.PTC"_mz);
    Write("CH-TEST.GIFT", "Tlen jest gazem.{T}\n");
    RunGradedTest(kTeacherTestName, "CH-TEST.PTC"_mz);
    StopGiftPupil();
    platform::CloseTrace();
    EXPECT_TRUE(AnyTextContains("Nie ma pliku: CH-TEST.GIFT"));
    EXPECT_EQ(GiftPupilAsked().size(), 1u);
    EXPECT_TRUE(AnyTextContains("\"Bardzo dobry (5)!!!!!\""));
}

} // namespace
