// mathpad's two tests, the trigonometry screens and the Date & Time box in the whole program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/mathpad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {

// The first accepted formula of every question, by its name.
const std::map<std::string, std::string> kFormulas = {
    {"Pole kwadratu", "a^2"},
    {"Przekątną", "P(2)*a"},
    {"Wysokość trójkąta równobocznego", "P(3)/2*a"},
    {"Pole trójkąta równobocznego", "P(3)/4*a^2"},
    {"Pole prostokąta", "a*b"},
    {"Pole prostokąta (przekątna i kąt)", "d^2/2*Sin(x)"},
    {"Przekątną prostokąta", "P(a^2+b^2)"},
    {"Pole rombu", "a*h"},
    {"Pole rombu (przekątne)", "d1*d2/2"},
    {"Pole rombu (kąt)", "a^2*Sin(x)"},
    {"Pole równoległoboku", "a*h"},
    {"Pole równoległoboku (przekątne, kąt)", "d1*d2/2*Sin(x)"},
    {"Pole równoległoboku (kąt)", "a*b*Sin(x)"},
    {"Pole trapezu", "(a+b)*h/2"},
    {"Pole deltoidu", "d1*d2/2"},
    {"Pole wycinka koła", "R*L/2"},
    {"Pole sześcianu", "6*a^2"},
    {"Objętość sześcianu", "a^3"},
    {"Pole prostopadłościanu", "2*(a*b+b*c+c*a)"},
    {"Przekątną prostopadłościanu", "P(a^2+b^2+c^2)"},
    {"Objętość prostopadłościanu", "a*b*c"},
    {"Pole ostrosłupa o podst. kwadratu", "a*a+4*(a*b)/2"},
    {"Objętość ostrosłupa o podst. kwadratu", "1/3*(a*a)*h"},
    {"Pole walca", "2*Pi*R*(h+R)"},
    {"Objętość walca", "Pi*R^2*h"},
    {"Pole stożka", "Pi*R*(R+l)"},
    {"Objętość stożka", "Pi/3*R^2*h"},
    {"Pole stożka ściętego", "Pi*(R+r)*l+Pi*R^2+Pi*r^2"},
    {"Pole kuli", "4*Pi*R^2"},
    {"Objętość kuli", "4/3*Pi*R^3"},
    {"Pole czaszy kulistej", "2*Pi*R*h+Pi*(R^2-(R-h)^2)"},
    {"Objętość czaszy kulistej", "Pi*h^2*R-Pi/3*h^3"},
    {"Pole wycinka kuli", "Pi*R*(2*h+a)"},
    {"Objętość wycinka kuli", "2/3*Pi*R^2*h"},
    {"Objętość beczki", "Pi*h/15*(8*R^2+4*r*R+3*r^2)"},
    {"Pole kwadratu (przekątna)", "1/2*d^2"},
};

// The test window opens at (66, 33): the question at client (0, 55), the help line at (0, 0).
constexpr int kQuestionX = 78, kQuestionY = 122, kHelpY = 67;

const std::string kOpenFormulaTest = "key z\nkey t\nkey Enter\n";

std::vector<std::string> QuestionsAsked(const RunResult& run) {
    std::vector<std::string> names;
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.x == kQuestionX && r.y == kQuestionY && r.color == 14)
            names.push_back(r.text);
    return names;
}

std::string Answers(const std::vector<std::string>& typed) {
    std::string script;
    for (const std::string& t : typed)
        script += "type " + t + "\nkey Enter\n";
    return script;
}

// Learns the questions one run at a time: each answer changes the clock for the next draw.
std::vector<std::string> AnswerTen(int rightCount, std::vector<std::string>& asked) {
    std::vector<std::string> typed;
    for (int k = 0; k < 10; ++k) {
        RunResult run = RunMathpad(kOpenFormulaTest + Answers(typed));
        EXPECT_EQ(run.exitCode, 3) << run.err;
        std::vector<std::string> names = QuestionsAsked(run);
        if (names.size() != typed.size() + 1) {
            ADD_FAILURE() << "question " << k + 1 << " was not asked";
            return typed;
        }
        asked.push_back(names.back());
        auto formula = kFormulas.find(names.back());
        if (formula == kFormulas.end()) {
            ADD_FAILURE() << "unknown question " << names.back();
            return typed;
        }
        typed.push_back(k < rightCount ? formula->second : "x");
    }
    return typed;
}

TEST(MathpadFormulaTest, SixRightAnswersOfTenGiveDostateczny) {
    std::vector<std::string> asked;
    std::vector<std::string> typed = AnswerTen(6, asked);
    ASSERT_EQ(typed.size(), 10u);
    RunResult run = RunMathpad(kOpenFormulaTest + Answers(typed));
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(QuestionsAsked(run), asked);
    // The result box at (99, 66).
    const TraceRecord* topic = FindText("Temat: Test - WZORY", run);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->x, 113);
    EXPECT_EQ(topic->y, 110);
    const TraceRecord* grade = FindText("Dostateczny (3)!!!", run);
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->color, 15);
    EXPECT_EQ(CountText("Finisz!", run), 1);
    // The gauges' numbers, written upwards beside their bars: right answers, then questions.
    EXPECT_EQ(TextsAt(run, 475, 116),
              (std::vector<std::string>{"0%", "10%", "20%", "30%", "40%", "50%", "60%"}));
    EXPECT_EQ(TextsAt(run, 512, 116).size(), 11u);
    EXPECT_EQ(TextsAt(run, 512, 116).back(), "100%");
}

TEST(MathpadFormulaTest, EmptyOrCancelledAnswerEndsWithoutResultBox) {
    for (const std::string& ending : {std::string("key Enter\n"), std::string("type a\nkey Esc\n"),
                                      std::string("key Alt+A\n")}) {
        SCOPED_TRACE(ending);
        RunResult run =
            RunMathpad(kOpenFormulaTest + "type x\nkey Enter\ntype y\nkey Enter\n" + ending);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(QuestionsAsked(run).size(), 3u);
        EXPECT_EQ(FindText("Finisz!", run), nullptr);
        // Back at the sidebar with the test's area cleared.
        PngImage shot = ReadShot(run.endShot);
        int lit = 0;
        for (int y = 33; y <= 332; ++y)
            for (int x = 163; x <= 565; ++x)
                lit += PixelRgb(x, y, shot) != 0;
        EXPECT_EQ(lit, 0);
    }
}

TEST(MathpadFormulaTest, TeacherModeShowsTheAcceptedFormula) {
    RunResult run = RunMathpad("key Ctrl+P\ntype sekret7\nkey Enter\n" + kOpenFormulaTest +
                                   "type x\nkey Enter\n",
                               {.teacherPassword = "sekret7"});
    ASSERT_EQ(run.exitCode, 3) << run.err;
    std::vector<std::string> names = QuestionsAsked(run);
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::string> help;
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.x == kQuestionX && r.y == kHelpY && r.color == 8)
            help.push_back(r.text);
    ASSERT_EQ(help.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(help[i], "Pomoc: " + kFormulas.at(names[i]));

    RunResult pupil = RunMathpad(kOpenFormulaTest);
    for (const TraceRecord& r : pupil.trace)
        EXPECT_NE(r.text.rfind("Pomoc: ", 0), 0u);
}

// Whether the run showed the formula test's hint, teacher mode's mark.
bool ShowedHint(const RunResult& run) {
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.x == kQuestionX && r.y == kHelpY &&
            r.text.rfind("Pomoc: ", 0) == 0)
            return true;
    return false;
}

RunResult SetTeacherPassword(const std::string& settings, const std::string& typed) {
    RunRequest request;
    request.program = MATHPAD_PATH;
    request.harnessOptions = false;
    request.args = {"--set-teacher-password"};
    request.env = {{"PANEKIT_TUTORS_SETTINGS", settings}};
    request.input = typed;
    return RunProgram(request);
}

// The administrator stores the password (typed twice on stdin, never an argument); the program
// then takes it, refuses the shipped one and the environment's, and nothing anywhere shows it.
TEST(MathpadTeacherPassword, TheStoredHashOpensTeacherModeAndNothingElseDoes) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a file only root may change";
    const fs::path root =
        fs::temp_directory_path() / ("mathpad-settings-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const std::string settings = (root / "panekit-tutors").string();
    const fs::path file = fs::path(settings) / "mathpad-teacher-password";

    RunResult differ = SetTeacherPassword(settings, "Kwadrat-4\nKwadrat-5\n");
    EXPECT_EQ(differ.exitCode, 1);
    EXPECT_NE(differ.err.find("the two passwords differ"), std::string::npos) << differ.err;
    EXPECT_FALSE(fs::exists(file));

    RunResult stored = SetTeacherPassword(settings, "Kwadrat-4\nKwadrat-4\n");
    ASSERT_EQ(stored.exitCode, 0) << stored.err;
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    std::ifstream in(file, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(contents.find("\n$y$"), std::string::npos) << contents;
    EXPECT_EQ(contents.find("Kwadrat"), std::string::npos) << contents;
    EXPECT_EQ((stored.out + stored.err).find("Kwadrat"), std::string::npos);

    const struct {
        const char* typed;
        bool opens;
    } cases[] = {{"Kwadrat-4", true}, {"Kwadrat-5", false}, {"sekret7", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RunResult run = RunMathpad(std::string("key Ctrl+P\ntype ") + c.typed + "\nkey Enter\n" +
                                       kOpenFormulaTest,
                                   {.teacherPassword = "sekret7", .settingsFolder = settings});
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(ShowedHint(run), c.opens);
        for (const TraceRecord& r : run.trace)
            EXPECT_EQ(r.text.find(c.typed), std::string::npos) << r.text;
        EXPECT_NE(run.err.find("MATHPAD_TEACHER_PASSWORD is not used"), std::string::npos)
            << "the file is the administrator's word";
    }
    fs::remove_all(root);
}

// A settings file that cannot be believed locks teacher mode, with a box at start.
TEST(MathpadTeacherPassword, ABrokenSettingsFileLocksTeacherModeWithABox) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a file only root may change";
    const fs::path root =
        fs::temp_directory_path() / ("mathpad-settings-" + std::to_string(getpid()));
    // A well-formed yescrypt hash (of "Kwadrat-4").
    const std::string kSomeHash =
        "$y$j9T$iOwJMgBlFtKHdeMOe2DVJ1$DcObFblW1DfSwVwC4ydOONXz/uZt36jOil1UCBlDfb/\n";
    const struct {
        const char* what;
        std::string contents;
        int mode, folderMode;
        const char* reason;
    } cases[] = {
        {"no hash", "pitagor\n", 0644, 0755, "W pliku hasła brak skrótu hasła."},
        {"writable by all", "$y$j9T$abc$def\n", 0666, 0755,
         "Plik hasła może zmienić nie tylko admin."},
        // A pupil who may not search the folder cannot tell whether a file is there: that is
        // no reason to take the shipped password.
        {"a folder the pupil may not search", kSomeHash, 0644, 0700,
         "Nie mogę odczytać pliku hasła."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        const fs::path file = root / "mathpad-teacher-password";
        std::ofstream(file, std::ios::binary) << c.contents;
        fs::permissions(file, static_cast<fs::perms>(c.mode));
        fs::permissions(root, static_cast<fs::perms>(c.folderMode));
        RunRequest request;
        request.program = MATHPAD_PATH;
        request.script = "key Enter\nkey Ctrl+P\ntype pitagor\nkey Enter\n" + kOpenFormulaTest;
        request.args = {"--clock", "2024-03-15 10:30:00.00", "--no-mouse"};
        request.env = {{"PANEKIT_TUTORS_SETTINGS", root.string()}};
        request.unprivileged = true;
        RunResult run = RunProgram(request);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(CountText("Tryb nauczyciela jest zablokowany.        ", run), 1);
        EXPECT_EQ(CountText(c.reason, run), 1);
        EXPECT_FALSE(ShowedHint(run)) << "the shipped password does not stand in";
        EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
    }
    fs::remove_all(root);
}

TEST(MathpadProblemTest, NextProblemThenEscEndsTheSeries) {
    RunResult run = RunMathpad("key z\nkey e\nkey Enter\ntype x\nkey Enter\nkey n\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(FindText("Pomoc dla testu -ZADANIA", run), nullptr);
    EXPECT_EQ(CountText("Wpisz odpowieź:", run), 2);
    EXPECT_EQ(CountText("Niedostateczny (2)!!", run), 1);
    EXPECT_EQ(CountText("Temat: Test - ZADANIA", run), 1);
    PngImage shot = ReadShot(run.endShot);
    int lit = 0;
    // Below the corner label.
    for (int y = 14; y <= 308; ++y)
        for (int x = 163; x <= 565; ++x)
            lit += PixelRgb(x, y, shot) != 0;
    EXPECT_EQ(lit, 0);
}

// ---- the results log ----

RunResult RunMathpadLogging(const std::string& script, const std::string& logFile,
                            const std::string& pupil = "") {
    return RunMathpad(script, {.resultsFile = logFile, .pupil = pupil});
}

// What the name prompt takes before the first recorded test of a run.
std::string PupilKeys(const std::string& name, const std::string& form) {
    return "type " + name + "\nkey Enter\ntype " + form + "\nkey Enter\n";
}

std::string ReadLog(const RunResult& run, const std::string& name) {
    std::ifstream in(run.dir + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The lines after the header, each without its date and time.
std::vector<std::string> LoggedLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = text.find("\r\n");
    if (at == std::string::npos) return lines;
    for (at += 2; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at + 19, end - at - 19));
        at = end + 2;
    }
    return lines;
}

TEST(MathpadResultsLog, TheFormulaTestLogsItsTenAnswers) {
    std::string answers;
    for (int i = 0; i < 10; ++i)
        answers += "type x\nkey Enter\n";
    // The setting names the pupil: no prompt.
    RunResult run = RunMathpadLogging(kOpenFormulaTest + answers + "key Enter\n", "wyniki.csv",
                                      "Żółkiewska Łucja;2c");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText("Imię i nazwisko:", run), 0);
    const std::string text = ReadLog(run, "wyniki.csv");
    EXPECT_EQ(text.rfind("data i godzina,program,test,", 0), 0u) << text;
    EXPECT_EQ(LoggedLines(text),
              (std::vector<std::string>{",mathpad,Test - WZORY,10,0,0,2,Niedostateczny (2)!!,nie,"
                                        "Żółkiewska Łucja,2c"}));
}

TEST(MathpadResultsLog, EachGradedProblemIsALineAndAnUnwritableLogWarnsOnce) {
    // Two problems graded, the third left with Esc (no grade); the name is asked after the help.
    const std::string series =
        "key z\nkey e\nkey Enter\n" + PupilKeys("Nowak Jan", "3b") + "type x\nkey Enter\nkey n\n";
    RunResult run = RunMathpadLogging(series + "type x\nkey Enter\nkey n\nkey Esc\n", "wyniki.csv");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText("Imię i nazwisko:", run), 1);
    const std::string line =
        ",mathpad,Test - ZADANIA,1,0,0,2,Niedostateczny (2)!!,nie,Nowak Jan,3b";
    EXPECT_EQ(LoggedLines(ReadLog(run, "wyniki.csv")), (std::vector<std::string>{line, line}));

    // The run folder itself cannot be written as a file: one warning, after the first box.
    RunResult refused =
        RunMathpadLogging(series + "key Enter\ntype x\nkey Enter\nkey n\nkey Esc\n", ".");
    ASSERT_EQ(refused.exitCode, 3) << refused.err;
    EXPECT_EQ(CountText("Uwaga!", refused), 1);
    EXPECT_EQ(CountText("Wpisz odpowieź:", refused), 3) << "the series went on";
    EXPECT_EQ(CountText("Temat: Test - ZADANIA", refused), 2);
}

// ---- Date & Time ----

// EGA colours of the screenshots.
constexpr uint32_t kYellow = 0xFFFF55, kDarkGrey = 0x555555;

// Lit segments a..g of the digit at (x, y), read from a screenshot.
std::string LitSegments(const PngImage& shot, int x, int y) {
    const struct {
        char name;
        int dx, dy;
    } probes[7] = {{'a', 16, 4}, {'b', 33, 21}, {'c', 33, 54}, {'d', 16, 70},
                   {'e', 0, 54}, {'f', 0, 21},  {'g', 16, 37}};
    std::string lit;
    for (const auto& p : probes) {
        uint32_t c = PixelRgb(x + p.dx, y + p.dy, shot);
        if (c == kYellow)
            lit += p.name;
        else if (c != kDarkGrey)
            lit += '?';
    }
    return lit;
}

TEST(MathpadDateTime, NineOhSevenLightsItsDigitsWithoutLeadingZeros) {
    RunResult run = RunMathpad("key Ctrl+T\n", {.clock = "2024-11-12 09:07:30.00"});
    ASSERT_EQ(run.exitCode, 3) << run.err;
    PngImage shot = ReadShot(run.endShot);
    // The box at (99, 44): the date pair at (125, 95), the time pair at (375, 95).
    EXPECT_EQ(LitSegments(shot, 125, 95), "bc");
    EXPECT_EQ(LitSegments(shot, 169, 95), "bc");
    EXPECT_EQ(LitSegments(shot, 247, 95), "bc");
    EXPECT_EQ(LitSegments(shot, 291, 95), "abdeg");
    EXPECT_EQ(PixelRgb(208, 132, shot), kYellow); // the dash
    EXPECT_EQ(LitSegments(shot, 375, 95), "");
    EXPECT_EQ(LitSegments(shot, 419, 95), "abcdfg");
    EXPECT_EQ(PixelRgb(474, 116, shot), kYellow); // the two dots
    EXPECT_EQ(PixelRgb(474, 146, shot), kYellow);
    EXPECT_EQ(LitSegments(shot, 497, 95), "");
    EXPECT_EQ(LitSegments(shot, 541, 95), "abc");
    EXPECT_NE(FindText("Day: Tuesday", run), nullptr);
    EXPECT_NE(FindText("Month: November", run), nullptr);
    EXPECT_NE(FindText("Date & Time", run), nullptr);
}

TEST(MathpadDateTime, OpensFromItsKeysAndClosesToBlack) {
    for (const char* keys :
         {"key Ctrl+T\nkey Enter\n", "key Ctrl+D\nkey Esc\n", "key Alt+T\nkey o\n"}) {
        SCOPED_TRACE(keys);
        RunResult run = RunMathpad(keys, {.clock = "2024-03-05 23:59:58.00"});
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(CountText("Date & Time", run), 1);
        PngImage shot = ReadShot(run.endShot);
        int lit = 0;
        for (int y = 44; y <= 255; ++y)
            for (int x = 163; x <= 603; ++x)
                lit += PixelRgb(x, y, shot) != 0;
        EXPECT_EQ(lit, 0);
    }
}

// ---- Trigonometry ----

TEST(MathpadTrigonometry, MenuOpensTheIdentitiesAndTheGraph) {
    RunResult identities = RunMathpad("key r\nkey t\n");
    ASSERT_EQ(identities.exitCode, 3) << identities.err;
    const TraceRecord* heading = FindText("Trygonometria", identities);
    ASSERT_NE(heading, nullptr);
    EXPECT_NE(FindText("Sin =", identities), nullptr);
    PngImage shot = ReadShot(identities.endShot);
    EXPECT_EQ(PixelRgb(22 + 300, 2 + 150, shot), 0xFFFFFF); // the white board
    EXPECT_EQ(PixelRgb(22 + 66, 2 + 200, shot), 0x000000);  // the triangle's upright leg

    RunResult graph = RunMathpad("key r\nkey w\n");
    ASSERT_EQ(graph.exitCode, 3) << graph.err;
    EXPECT_NE(FindText("Wykres -SIN/COS", graph), nullptr);
    shot = ReadShot(graph.endShot);
    EXPECT_EQ(PixelRgb(66 + 122, 22 + 149, shot), 0x00AA00); // the sine on the axis
    EXPECT_EQ(PixelRgb(66 + 122, 22 + 114, shot), 0xAA0000); // the cosine's top

    // Leaving the menu or a screen clears the menu's area.
    for (const char* keys :
         {"key r\nkey Esc\n", "key r\nkey w\nkey Enter\n", "key r\nkey t\nkey Enter\n"}) {
        RunResult run = RunMathpad(keys);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        PngImage end = ReadShot(run.endShot);
        int lit = 0;
        for (int y = 77; y <= 176; ++y)
            for (int x = 163; x <= 354; ++x)
                lit += PixelRgb(x, y, end) != 0;
        EXPECT_EQ(lit, 0) << keys;
    }
}

} // namespace
