// mathpad's teacher test from a GIFT file, reached through the tasks menu: a pupil stand-in
// answers ten questions of mixed kinds by plan and the grade, the results log and the menu
// are checked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "mathpad/geometry/calc_menus.h"
#include "mathpad/quizzes/teacher_quiz.h"
#include "mathpad/shell/shell.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/results_log.h"
#include "tests/support/gift_pupil.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace fs = std::filesystem;

namespace {

constexpr int kX = 66, kY = 33;

const PString kSidebar[8] = {"&About..."_mz,     "&Stałe..."_mz,       "T&rygonometria..."_mz,
                             "&Geometria..."_mz, "&Tablica Sin..."_mz, "Wz&ory..."_mz,
                             "&Zadania..."_mz,   "&Wyjście"_mz};

// Ten questions of the four kinds, and one whose answer has letters mathpad's input line
// does not take.
const char* const kTenQuestions = "$CATEGORY: Geometria/Figury płaskie\n\n"
                                  "Ile wynosi liczba pi?{#3.14:0.01}\n\n"
                                  "Podaj liczbę pi jeszcze raz.{#3.14:0.01}\n\n"
                                  "Suma kątów trójkąta to 180 stopni.{T}\n\n"
                                  "Proste równoległe przecinają się.{F}\n\n"
                                  "Który wzór daje pole koła?{=Pi*r^2 ~2*Pi*r ~Pi*d ~r^2}\n\n"
                                  "Jak się nazywa figura o trzech bokach?{=trójkąt}\n\n"
                                  "Pole kwadratu o boku 3?{#9}\n\n"
                                  "Czworokąt o równych bokach i kątach prostych to?{=kwadrat}\n\n"
                                  "Obwód kwadratu o boku 2?{#8}\n\n"
                                  "Trójkąt o bokach 3, 4, 5 jest prostokątny.{TRUE}\n\n"
                                  "Ile ścian ma sześcian?{#6}\n";

// Seven right answers.
const std::vector<GiftPlan> kPlans = {
    {"Ile wynosi liczba pi?", "3,14"},
    {"Podaj liczbę pi jeszcze raz.", "3.14"},
    {"Suma kątów trójkąta to 180 stopni.", "Prawda", true},
    {"Proste równoległe przecinają się.", "Prawda", true},
    {"Który wzór daje pole koła?", "2*Pi*r", true},
    {"Pole kwadratu o boku 3?", "dziewiec"},
    {"Czworokąt o równych bokach i kątach prostych to?", "KWADRAT"},
    {"Obwód kwadratu o boku 2?", "8,0"},
    {"Trójkąt o bokach 3, 4, 5 jest prostokątny.", "Prawda", true},
    {"Ile ścian ma sześcian?", "6"},
};

class MathTeacherTestRun : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        TeacherMode = 0;
        home = fs::current_path();
        dir = fs::path(testing::TempDir()) /
              ("math_teacher_test_" + std::to_string(getpid()) + "_" + std::to_string(++runs));
        fs::remove_all(dir);
        fs::create_directories(dir / "work");
        fs::current_path(dir / "work");
        // Only this test's own user folder is looked into.
        const char* saved = std::getenv("XDG_DATA_HOME");
        savedData = saved ? saved : "";
        setenv("XDG_DATA_HOME", (dir / "user").c_str(), 1);
        tracePath = (dir / "trace.txt").string();
    }

    void TearDown() override {
        StopGiftPupil();
        TeacherMode = 0;
        unsetenv("TUTOR_RESULTS_FILE");
        unsetenv("TUTOR_PUPIL");
        if (savedData.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", savedData.c_str(), 1);
        ClearInput();
        fs::current_path(home);
        fs::remove_all(dir);
    }

    void Write(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    void RunFromMenu(const std::string& keys, const std::vector<GiftPlan>& plans) {
        StartGiftPupil({tracePath, kX + 12, kY + 52, 14, plans});
        QueueInput(keys.c_str());
        ASSERT_TRUE(platform::OpenTrace(tracePath.c_str()));
        RunExercisesCommand(kSidebar);
        StopGiftPupil();
        platform::CloseTrace();
    }

    static bool Drawn(const std::string& line) { return ::Drawn(GiftPupilTrace(), line); }
    static bool AnyTextContains(const std::string& part) {
        return ::AnyTextContains(GiftPupilTrace(), part);
    }

    fs::path home;
    fs::path dir;
    std::string savedData;
    std::string tracePath;
    static inline int runs = 0;
};

TEST_F(MathTeacherTestRun, TenMixedQuestionsEndWithTheirGradeAndAResultsLine) {
    Write(dir / "work/MA-TEST.GIFT", kTenQuestions);
    const std::string log = (dir / "wyniki.csv").string();
    setenv("TUTOR_RESULTS_FILE", log.c_str(), 1);
    // Named by the setting, the pupil is not asked.
    setenv("TUTOR_PUPIL", "Żółkiewska Łucja;2c", 1);
    RunFromMenu("key n\n", kPlans);

    EXPECT_TRUE(AnyTextContains("\"Pominięto pytań: 1."));
    // The reason goes on in the box's next line, broken at a blank.
    EXPECT_TRUE(AnyTextContains("\"Wiersz 13: odpowiedź, której tu nie       "));
    EXPECT_TRUE(AnyTextContains("\"wpiszesz    "));
    const std::vector<std::string>& asked = GiftPupilAsked();
    ASSERT_EQ(asked.size(), 10u);
    size_t first = 0;
    while (kPlans[first].question != asked[0])
        ++first;
    for (size_t i = 0; i < asked.size(); ++i)
        EXPECT_EQ(asked[i], kPlans[(first + i) % kPlans.size()].question);

    EXPECT_TRUE(Drawn(TextLine(kX + 33 + 14, kY + 33 + 44, 0, "Temat: Figury płaskie")));
    EXPECT_TRUE(AnyTextContains("\"Dostateczny (3)!!!\""));
    std::ifstream in(log, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(text.rfind(ResultsHeader(), 0), 0u) << text;
    EXPECT_EQ(text.substr(ResultsHeader().size() + 19),
              ",mathpad,Figury płaskie,10,7,35,3,Dostateczny (3)!!!,nie,Żółkiewska Łucja,2c\r\n");
}

TEST_F(MathTeacherTestRun, TeacherModeShowsTheAcceptedAnswer) {
    TeacherMode = 1;
    Write(dir / "work/MA-TEST.GIFT", "Pole kwadratu o boku 3?{#9}\n");
    RunFromMenu("key n\n", {{"Pole kwadratu o boku 3?", "9"}});
    EXPECT_TRUE(Drawn(TextLine(kX + 12, kY + 34, 8, "Pomoc: 9")));
    EXPECT_TRUE(AnyTextContains("\"Bardzo dobry (5)!!!!!\""));
}

TEST_F(MathTeacherTestRun, TheFileIsFoundInTheWorkingOrTheUserFolder) {
    const struct {
        const char* place;
        bool offered;
    } cases[] = {
        {nullptr, false},
        {"work/MA-TEST.GIFT", true},
        {"work/MA-TEST.txt", true},
        {"user/panekit-tutors/MA-TEST.gift", true},
        {"user/MA-TEST.GIFT", false},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.place) Write(dir / c.place, "Pole kwadratu o boku 3?{#9}\n");
        EXPECT_EQ(TeacherTestFile().Empty(), !c.offered) << (c.place ? c.place : "-");
        RunFromMenu("key Esc\n", {});
        EXPECT_EQ(AnyTextContains("\"Test nauczyciela...\""), c.offered)
            << (c.place ? c.place : "-");
        EXPECT_TRUE(AnyTextContains("\"Test (zadania)...\""));
        TearDown();
    }
}

TEST_F(MathTeacherTestRun, AFileWithoutAskableQuestionsIsRefused) {
    Write(dir / "work/MA-TEST.GIFT", "Dopasuj.{=a -> b =c -> d}\n");
    RunFromMenu("key n\n", {});
    EXPECT_TRUE(AnyTextContains("\"Uwaga!\""));
    EXPECT_TRUE(AnyTextContains("Wiersz 1: pytanie na dopasowanie par"));
    EXPECT_TRUE(GiftPupilAsked().empty());
}

} // namespace

namespace {

TEST_F(MathTeacherTestRun, ItsTestNameStartsItOnlyWhileItsFileIsThere) {
    EXPECT_TRUE(IsGradedTestName(kTeacherTestName));
    EXPECT_FALSE(RunGradedTest(kTeacherTestName, kSidebar));
    Write(dir / "work/MA-TEST.GIFT", "Pole kwadratu o boku 3?{#9}\n");
    StartGiftPupil({tracePath, kX + 12, kY + 52, 14, {{"Pole kwadratu o boku 3?", "9"}}});
    ASSERT_TRUE(platform::OpenTrace(tracePath.c_str()));
    EXPECT_TRUE(RunGradedTest(kTeacherTestName, kSidebar));
    StopGiftPupil();
    platform::CloseTrace();
    EXPECT_EQ(GiftPupilAsked().size(), 1u);
    EXPECT_TRUE(AnyTextContains("\"Bardzo dobry (5)!!!!!\""));
}

} // namespace
