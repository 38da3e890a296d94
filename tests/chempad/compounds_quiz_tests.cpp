// The compounds test run through its real loop on files of our own: a pupil stand-in reads each
// asked name from the trace and types an answer; the clock picks the first question.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "chempad/elements/line_book.h"
#include "chempad/quizzes/compounds_quiz.h"
#include "chempad/quizzes/quizzes_menu.h"
#include "chempad/quizzes/sample_quiz.h"
#include "chempad/shell/chem_shell.h"
#include "panekit/helpers.h"
#include "panekit/platform/headless/headless_backend.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/quiz.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kX = 99, kY = 99;
constexpr int kSampleQuestions = 13;
// The user and group "nobody".
constexpr uid_t kNobody = 65534;

// The script lines typed for the question asked as number `index` (0-based), which is line
// `line` of the file (0 when the shown name is no line's name).
using AnswerPolicy = std::function<std::string(int index, int line)>;

struct Pupil {
    std::string tracePath;
    std::vector<std::string> trace;
    size_t scanned = 0;
    AnswerPolicy answer;
    // The file's lines, to tell which one was asked.
    std::vector<PString> lines;
    std::vector<int> askedLines;
    std::vector<std::string> askedNames;
    bool active = false;
} pupil;

const std::string kQuestionAt = "text " + std::to_string(kX + 29) + " " + std::to_string(kY + 77) +
                                " font=0 dir=0 size=1 color=0 ";

int LineOfName(const std::string& shownUtf8) {
    const PString shown = PStringFromUtf8(shownUtf8);
    for (size_t i = 1; i < pupil.lines.size(); ++i)
        if (QuestionName(pupil.lines[i]) == shown) return static_cast<int>(i);
    return 0;
}

void ReadNewTrace() {
    TakeTraceLines(pupil.tracePath, pupil.trace);
}

// Called whenever the test looks for input and none is queued.
void Answer() {
    if (!pupil.active) {
        std::fprintf(stderr, "\n*** Out of queued input.\n");
        std::abort();
    }
    ReadNewTrace();
    std::string script;
    for (; pupil.scanned < pupil.trace.size(); ++pupil.scanned) {
        const std::string& line = pupil.trace[pupil.scanned];
        if (line.rfind(kQuestionAt, 0) == 0) {
            const std::string name = QuotedText(line);
            const int index = static_cast<int>(pupil.askedNames.size());
            pupil.askedNames.push_back(name);
            pupil.askedLines.push_back(LineOfName(name));
            script += pupil.answer(index, pupil.askedLines.back());
        } else if (line.find("\"Finisz!\"") != std::string::npos ||
                   line.find("\"Uwaga!\"") != std::string::npos) {
            script += "key Enter\n";
        }
    }
    if (script.empty()) {
        std::fprintf(stderr, "\n*** The pupil has nothing to answer.\n");
        std::abort();
    }
    QueueInput(script.c_str());
}

// The accepted answer of a line as UTF-8 for a "type" line.
std::string AnswerOf(int line) {
    if (line <= 0 || line >= static_cast<int>(pupil.lines.size())) return "";
    const PString accepted = AcceptedAnswer(pupil.lines[line]);
    return mazovia::ToUtf8(accepted.View());
}

// A clock time whose draw makes `first` the first question of a file with that many questions.
void SetClockForFirst(int first, int questions) {
    if (!StartClockWhere([&] { return NextQuestion(RandomBelow(questions), questions) == first; }))
        FAIL() << "no clock time gives question " << first;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> out;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
            line.clear();
        } else {
            line += bytes[i];
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

std::string Padded(const std::string& name, size_t width) {
    return name + std::string(width > name.size() ? width - name.size() : 0, ' ');
}

class CompoundsTestRun : public ScreenTest {
  protected:
    static void SetUpTestSuite() {
        ScreenTest::SetUpTestSuite();
        platform::SetOutOfInputHandler(Answer);
    }
    static void TearDownTestSuite() { platform::SetOutOfInputHandler(nullptr); }

    void SetUp() override {
        ScreenTest::SetUp();
        TeacherMode = 0;
        pupil = Pupil{};
        if (home.empty()) home = fs::current_path();
        dir = fs::path(testing::TempDir()) /
              ("compounds_" + std::to_string(getpid()) + "_" + std::to_string(++runs));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        pupil.tracePath = (dir / "trace.txt").string();
    }

    void TearDown() override {
        pupil.active = false;
        TeacherMode = 0;
        ClearInput();
        fs::current_path(home);
        std::error_code ignored;
        fs::permissions(dir / "CH-TEST.PTC", fs::perms::owner_all, ignored);
        fs::remove_all(dir, ignored);
    }

    // The file's bytes as written; the pupil knows its lines (cut to 255 as the test reads them).
    void WriteTestFile(const std::string& bytes) {
        std::ofstream(dir / "CH-TEST.PTC", std::ios::binary) << bytes;
        KnowLines(bytes);
    }

    void WriteSample() {
        ASSERT_EQ(WriteSampleTest("CH-TEST.PTC"_mz), dos::WriteFailure::kNone);
        std::ifstream in(dir / "CH-TEST.PTC", std::ios::binary);
        KnowLines(std::string((std::istreambuf_iterator<char>(in)), {}));
    }

    static void KnowLines(const std::string& bytes) {
        pupil.lines.clear();
        for (const std::string& line : SplitLines(bytes))
            pupil.lines.push_back(PString(line.substr(0, 255)));
    }

    void Run(const AnswerPolicy& answer) {
        pupil.answer = answer;
        pupil.active = true;
        ASSERT_TRUE(platform::OpenTrace(pupil.tracePath.c_str()));
        CompoundsTest(kX, kY);
        Answer0();
    }

    // The tests menu's "Związki"; every box the pupil meets is answered with Enter.
    void RunTestsMenuToCompounds() {
        pupil.answer = [](int, int) { return std::string("key Enter\n"); };
        pupil.active = true;
        QueueInput("key z\n");
        ASSERT_TRUE(platform::OpenTrace(pupil.tracePath.c_str()));
        TestsMenu(165, 121, 1, "CH-TEST.PTC"_mz);
        Answer0();
    }

    // The rest of the trace after the run.
    static void Answer0() {
        ReadNewTrace();
        platform::CloseTrace();
        pupil.active = false;
    }

    static bool Drawn(const std::string& whole) { return ::Drawn(pupil.trace, whole); }
    static bool AnyTextContains(const std::string& part) {
        return ::AnyTextContains(pupil.trace, part);
    }

    // The finished feedback messages, in order.
    static std::vector<std::string> Messages() {
        return FeedbackMessages(pupil.trace, kX + 11, kY + 194);
    }

    // The texts drawn in the answer field, in order.
    static std::vector<std::string> FieldTexts() { return TextsAt(pupil.trace, kX + 16, kY + 118); }

    static std::string YellowAnswerLine(const std::string& text) {
        return "text " + std::to_string(kX + 11) + " " + std::to_string(kY + 154) +
               " font=0 dir=0 size=1 color=14 \"" + text + "\"";
    }

    static inline fs::path home;
    static inline int runs = 0;
    fs::path dir;
};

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

TEST_F(CompoundsTestRun, AlCl3IsRightForChlorekGlinuAndOnlyFiveCharactersFit) {
    const struct {
        const char* typed;
        bool right;
    } cases[] = {
        {"AlCl3", true},
        {"alcl3", false},
        {"ALCL3", false},
        {"AlCL3", false},
        {"AlCl", false},
        // The field takes five characters; the sixth is not typed.
        {"AlCl3x", true},
        {"AlCl33", true},
    };
    for (const auto& c : cases) {
        SetUp();
        WriteSample();
        SetClockForFirst(2, kSampleQuestions);
        Run([&](int index, int) {
            return index == 0 ? "type " + std::string(c.typed) + "\nkey Enter\n"
                              : std::string("key Enter\n");
        });
        ASSERT_EQ(pupil.askedLines.size(), 2u) << c.typed;
        EXPECT_EQ(pupil.askedLines[0], 2) << c.typed;
        EXPECT_EQ(pupil.askedNames[0], Padded("Chlorek glinu", 44));
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 1u) << c.typed;
        EXPECT_TRUE(c.right ? IsPraise(messages[0]) : IsReproach(messages[0]))
            << c.typed << ": " << messages[0];
        // Only a wrong answer shows the accepted one in yellow under the question.
        EXPECT_EQ(Drawn(YellowAnswerLine("AlCl3")), !c.right) << c.typed;
        const std::vector<std::string> typed = FieldTexts();
        ASSERT_FALSE(typed.empty()) << c.typed;
        for (const std::string& text : typed)
            EXPECT_LE(text.size(), 5u) << c.typed;
        // The fullest the field got: what was typed, cut to five characters.
        const std::string fullest = *std::max_element(
            typed.begin(), typed.end(),
            [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        EXPECT_EQ(fullest, std::string(c.typed).substr(0, 5)) << c.typed;
        TearDown();
    }
}

TEST_F(CompoundsTestRun, TenAnswersGoOnInFileOrderFromARandomStart) {
    for (int first : {1, 4, 12, 13}) {
        SetUp();
        WriteSample();
        SetClockForFirst(first, kSampleQuestions);
        Run([](int index, int line) {
            // Every other answer right.
            return "type " + (index % 2 == 0 ? AnswerOf(line) : std::string("X")) + "\nkey Enter\n";
        });
        ASSERT_EQ(pupil.askedLines.size(), 10u) << first;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(pupil.askedLines[i], (first - 1 + i) % kSampleQuestions + 1)
                << "start " << first << ", answer " << i;
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(i % 2 == 0 ? IsPraise(messages[i]) : IsReproach(messages[i])) << i;
        // Five right of ten: grade 2; the result box names the header.
        EXPECT_TRUE(Drawn("text " + std::to_string(kX + 33 + 99) + " " +
                          std::to_string(kY + 33 + 74) +
                          " font=0 dir=0 size=1 color=4 \"Niedostateczny (2)!!\""));
        EXPECT_TRUE(AnyTextContains("\"Temat: Związki" + std::string(25, ' ') + "\""));
        TearDown();
    }
}

TEST_F(CompoundsTestRun, TheWindowShowsTheHeaderFieldsAndTheLoadingTitle) {
    WriteSample();
    SetClockForFirst(5, kSampleQuestions);
    Run([](int, int) { return std::string("key Enter\n"); });
    EXPECT_TRUE(Drawn(TextLine(kX + 14, kY + 59, 15, "Co to jest:")));
    EXPECT_TRUE(Drawn(TextLine(kX + 14, kY + 100, 15, "Twoja odpowiedź:")));
    EXPECT_TRUE(AnyTextContains("\"Wczytywanie pytania...\""));
    EXPECT_TRUE(AnyTextContains("\"Wpisz symbol i naciśnij Enter.  Esc -Wyjście\""));
    // The title is the header's first 45 characters.
    EXPECT_TRUE(AnyTextContains("\"Związki" + std::string(38, ' ') + "\""));
    EXPECT_EQ(pupil.askedLines, std::vector<int>{5});
}

TEST_F(CompoundsTestRun, TeacherModeShowsTheAcceptedAnswerAsAHint) {
    const std::string hint = "text " + std::to_string(kX + 14) + " " + std::to_string(kY + 31) +
                             " font=0 dir=0 size=1 color=8 \"Pomoc: KI\"";
    WriteSample();
    SetClockForFirst(13, kSampleQuestions);
    TeacherMode = 1;
    Run([](int, int) { return std::string("key Enter\n"); });
    ASSERT_EQ(pupil.askedLines, std::vector<int>{13});
    EXPECT_EQ(pupil.askedNames[0], Padded("Jodek potasu", 44));
    EXPECT_TRUE(Drawn(hint));

    SetUp();
    WriteSample();
    SetClockForFirst(13, kSampleQuestions);
    Run([](int, int) { return std::string("key Enter\n"); });
    EXPECT_FALSE(AnyTextContains("Pomoc:"));
}

TEST_F(CompoundsTestRun, AnEmptyOrCancelledAnswerEndsAtOnceWithoutAGrade) {
    for (const char* keys : {"key Enter\n", "key Esc\n", "type KI\nkey Alt+P\n"}) {
        SetUp();
        WriteSample();
        Run([&](int, int) { return std::string(keys); });
        EXPECT_EQ(pupil.askedLines.size(), 1u) << keys;
        EXPECT_TRUE(Messages().empty()) << keys;
        EXPECT_FALSE(AnyTextContains("Finisz!")) << keys;
        TearDown();
    }
}

// Answers the test accepts exactly as written, trailing blanks included.
TEST_F(CompoundsTestRun, TheAcceptedAnswerCountsItsTrailingBlanks) {
    WriteTestFile("Nasz test\r\n" + Padded("Woda", 44) + "H2O \r\n");
    Run([](int index, int) {
        return index == 0   ? std::string("type H2O\nkey Enter\n")
               : index == 1 ? std::string("type H2O\nkey Space\nkey Enter\n")
                            : std::string("key Enter\n");
    });
    ASSERT_EQ(pupil.askedLines, (std::vector<int>{1, 1, 1}));
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(IsReproach(messages[0])) << messages[0];
    EXPECT_TRUE(IsPraise(messages[1])) << messages[1];
}

// Files a teacher may leave: each either runs as the test reads it or gets a warning.
TEST_F(CompoundsTestRun, OddTeacherFilesRunOrWarnAndNeverHang) {
    std::string thousands = "Wiele pytan\r\n";
    for (int i = 1; i <= 5000; ++i)
        thousands += Padded("Pytanie " + std::to_string(i), 44) + "A" + std::to_string(i) + "\r\n";
    const std::string longHeader = std::string(300, 'T') + "\r\n";
    const std::string longQuestion =
        Padded("Dluga", 44) + std::string(44, 'B') + std::string(1000, 'C') + "\r\n";
    const std::string oddBytes = std::string("Bajty\r\n") + std::string("\x01\xFF\x80 \x1A", 5) +
                                 std::string(39, ' ') + std::string("K\x82\xC5\0\r\n", 6);
    // The same with a UTF-8 "ł" among the bytes that break UTF-8.
    const std::string brokenUtf8 = std::string("Bajty\r\n") + std::string("\x01\xFF\x80 \x1A", 5) +
                                   std::string(39, ' ') + std::string("K\xC5\x82\0\r\n", 6);
    const struct {
        const char* what;
        std::string bytes;
        // Empty: the test runs and asks `firstQuestion` ("-1" when there is none).
        const char* warning;
        const char* firstQuestion;
    } cases[] = {
        {"header only", "Nasz test\r\n", "", "-1"},
        {"header only, no line end", "Nasz test", "", "-1"},
        {"CR only, as older Mac editors end lines", "Nasz test\rWoda\r", "", "Woda"},
        {"empty file", "", "Pusty plik: CH-TEST.PTC", ""},
        {"empty first line", "\r\nWoda\r\n", "Pusty plik: CH-TEST.PTC", ""},
        {"short question line", "Nasz test\r\nWoda H2O\r\n", "", "Woda H2O"},
        {"thousands of lines", thousands, "", nullptr},
        {"very long header", longHeader + longQuestion, "", nullptr},
        {"bytes outside Mazovia", oddBytes, "", nullptr},
        {"a byte that breaks UTF-8", brokenUtf8, "Wiersz 2: błędny bajt w tekście UTF-8.", ""},
    };
    for (const auto& c : cases) {
        SetUp();
        WriteTestFile(c.bytes);
        Run([](int, int line) {
            const std::string answer = AnswerOf(line);
            return answer.empty() ? std::string("type X\nkey Enter\n")
                                  : "type " + answer + "\nkey Enter\n";
        });
        if (*c.warning) {
            EXPECT_TRUE(AnyTextContains(std::string("\"") + c.warning + "\"")) << c.what;
            EXPECT_TRUE(pupil.askedNames.empty()) << c.what;
            TearDown();
            continue;
        }
        ASSERT_FALSE(pupil.askedNames.empty()) << c.what;
        if (c.firstQuestion) {
            // No accepted answer: nothing can be typed and the first Enter ends the test.
            EXPECT_EQ(pupil.askedNames[0], c.firstQuestion) << c.what;
            EXPECT_EQ(pupil.askedNames.size(), 1u) << c.what;
            EXPECT_TRUE(Messages().empty()) << c.what;
            const std::vector<std::string> typed = FieldTexts();
            EXPECT_FALSE(typed.empty()) << c.what;
            for (const std::string& text : typed)
                EXPECT_EQ(text, "") << c.what;
        } else {
            // Ten questions of the file, each answered with its own accepted answer.
            EXPECT_EQ(pupil.askedNames.size(), 10u) << c.what;
            EXPECT_EQ(std::count(pupil.askedLines.begin(), pupil.askedLines.end(), 0), 0) << c.what;
        }
        TearDown();
    }
}

TEST_F(CompoundsTestRun, AFileThatCannotBeReadGetsAWarning) {
    const std::string warning = "\"Nie mogę odczytać pliku: CH-TEST.PTC ";
    // A folder of that name.
    fs::create_directory(dir / "CH-TEST.PTC");
    Run([](int, int) { return std::string("key Enter\n"); });
    EXPECT_TRUE(AnyTextContains(warning));
    EXPECT_TRUE(AnyTextContains("\"To nie jest zwykły plik.\""));
    EXPECT_TRUE(pupil.askedNames.empty());
    TearDown();

    // A pipe would make a reader wait for a writer that never comes.
    SetUp();
    ASSERT_EQ(mkfifo((dir / "CH-TEST.PTC").c_str(), 0644), 0);
    Run([](int, int) { return std::string("key Enter\n"); });
    EXPECT_TRUE(AnyTextContains(warning));
    EXPECT_TRUE(pupil.askedNames.empty());
    TearDown();

    // No read permission. The superuser reads every file, so as root the test runs in a child
    // process that has given up its rights; the folder lets it write its trace.
    SetUp();
    WriteSample();
    fs::permissions(dir / "CH-TEST.PTC", fs::perms::none);
    fs::permissions(dir, fs::perms::all);
    const bool asRoot = geteuid() == 0;
    const pid_t child = asRoot ? fork() : 0;
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        Run([](int, int) { return std::string("key Enter\n"); });
        const bool warned = AnyTextContains(warning) &&
                            AnyTextContains("\"Brak prawa odczytu.\"") && pupil.askedNames.empty();
        if (asRoot) _exit(warned ? 0 : 1);
        EXPECT_TRUE(warned);
        return;
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the child could not give up its rights";
}

TEST_F(CompoundsTestRun, TheTestsMenuOpensTheCompoundsTestOrSaysTheFileIsMissing) {
    RunTestsMenuToCompounds();
    EXPECT_TRUE(AnyTextContains("\"Nie ma pliku: CH-TEST.PTC\""));
    EXPECT_TRUE(pupil.askedNames.empty());
    TearDown();

    SetUp();
    WriteSample();
    RunTestsMenuToCompounds();
    EXPECT_EQ(pupil.askedNames.size(), 1u);
    EXPECT_GE(pupil.askedLines[0], 1);
}

TEST(CompoundsQuestions, NextQuestionWrapsAndFieldsKeepTheirColumns) {
    EXPECT_EQ(NextQuestion(0, 13), 1);
    EXPECT_EQ(NextQuestion(12, 13), 13);
    EXPECT_EQ(NextQuestion(13, 13), 1);
    EXPECT_EQ(NextQuestion(-5, 13), 1);
    EXPECT_EQ(NextQuestion(0, 0), 1);
    const PString line(Padded("Chlorek glinu", 44) + "AlCl3");
    EXPECT_EQ(QuestionName(line), PString(Padded("Chlorek glinu", 44)));
    EXPECT_EQ(AcceptedAnswer(line), PString("AlCl3"));
    EXPECT_TRUE(AcceptedAnswer(PString("Woda H2O")).Empty());
    EXPECT_EQ(AcceptedAnswer(PString(std::string(44, 'n') + std::string(50, 'a'))).length, 44);
}

} // namespace

// ---- the teacher's file in Mazovia or in UTF-8 ----

// The same test as a teacher's editor writes it: UTF-8, names padded to 44 characters (not
// bytes), so each formula starts in column 45 after Polish letters too.
std::string Utf8TestFile(const char* lineEnd) {
    const std::pair<const char*, const char*> questions[] = {
        {"Tlenek żelaza(III)", "Fe2O3"},      {"Siarczek ołowiu(II)", "PbS"},
        {"Węglan wapnia", "CaCO3"},           {"Azotan(V) potasu", "KNO3"},
        {"Wodorotlenek sodu", "NaOH"},        {"Kwas siarkowy(VI)", "H2SO4"},
        {"Tlenek węgla(IV)", "CO2"},          {"Chlorek żelaza(III)", "FeCl3"},
        {"Siarczan(VI) miedzi(II)", "CuSO4"}, {"Źródłowy chlorek sodu", "NaCl"},
        {"Fosforan(V) wapnia", "Ca3(PO4)2"},
    };
    auto padded = [](const std::string& utf8, size_t width) {
        const size_t characters = mazovia::FromUtf8(utf8).size();
        return utf8 + std::string(width > characters ? width - characters : 0, ' ');
    };
    std::string text = padded("Związki nieorganiczne", 55) + "Podaj wzór związku:" + lineEnd;
    for (const auto& [name, formula] : questions)
        text += padded(name, 44) + formula + lineEnd;
    return text;
}

// UTF-8 text as Mazovia bytes, line ends kept.
std::string MazoviaOf(const std::string& utf8) {
    std::string out, piece;
    for (char c : utf8) {
        if (c != '\r' && c != '\n') {
            piece += c;
            continue;
        }
        out += mazovia::FromUtf8(piece) + c;
        piece.clear();
    }
    return out + mazovia::FromUtf8(piece);
}

TEST_F(CompoundsTestRun, TheSameTestInMazoviaAndInUtf8AsksAndGradesTheSame) {
    const std::string utf8 = Utf8TestFile("\r\n");
    const std::string mazoviaFile = MazoviaOf(utf8);
    ASSERT_EQ(mazoviaFile.find('?'), std::string::npos);
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"Mazovia", mazoviaFile},
        {"UTF-8", utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-8 with LF line ends", Utf8TestFile("\n")},
    };
    std::vector<std::string> mazoviaTrace;
    // Every run starts at the same time, so the feedback messages are drawn alike too.
    const int64_t start = platform::ClockNowMs();
    for (const auto& file : files) {
        SetUp();
        WriteTestFile(file.bytes);
        // The pupil knows the questions in the program's own bytes.
        KnowLines(mazoviaFile);
        int weekday = 0;
        platform::StartClock(platform::CivilTimeAt(start, weekday));
        SetClockForFirst(1, 11);
        // Right, wrong, right, ...: a grade between the best and the worst.
        Run([](int index, int line) {
            const std::string right = AnswerOf(line);
            return (index % 2 == 0 && !right.empty() ? "type " + right : std::string("type X")) +
                   "\nkey Enter\n";
        });
        ASSERT_EQ(pupil.askedLines.size(), 10u) << file.what;
        for (size_t i = 0; i < pupil.askedLines.size(); ++i)
            EXPECT_EQ(pupil.askedLines[i], static_cast<int>(i % 11 + 1)) << file.what;
        // 44 characters; "ł" takes two bytes of the trace's UTF-8.
        EXPECT_EQ(pupil.askedNames[1], Padded("Siarczek ołowiu(II)", 44 + 1)) << file.what;
        // The wrong second answer shows the accepted one, read from column 45 on.
        EXPECT_TRUE(Drawn(YellowAnswerLine("PbS"))) << file.what;
        if (mazoviaTrace.empty())
            mazoviaTrace = pupil.trace;
        else
            EXPECT_EQ(pupil.trace, mazoviaTrace) << file.what << " shows otherwise than Mazovia";
        TearDown();
    }
}

TEST_F(CompoundsTestRun, AUtf8CharacterMazoviaLacksIsRefusedNamingItsLine) {
    const struct {
        const char* what;
        std::string bytes;
        const char* line;
    } cases[] = {
        {"euro sign on line 4",
         "Test" + std::string(60, ' ') + "\r\nSól" + std::string(41, ' ') + "NaCl\r\nWoda" +
             std::string(40, ' ') + "H2O\r\nCena 5 €\r\n",
         "Wiersz 4: znak spoza kodu Mazovia."},
        {"mark first, a Czech letter on line 2", "\xEF\xBB\xBFZwiązki\r\nŘepa\r\n",
         "Wiersz 2: znak spoza kodu Mazovia."},
    };
    for (const auto& c : cases) {
        SetUp();
        WriteTestFile(c.bytes);
        Run([](int, int) { return std::string("key Enter\n"); });
        EXPECT_TRUE(AnyTextContains("\"Nie mogę odczytać pliku: CH-TEST.PTC ")) << c.what;
        EXPECT_TRUE(AnyTextContains(std::string("\"") + c.line + "\"")) << c.what;
        EXPECT_TRUE(pupil.askedNames.empty()) << c.what;
        TearDown();
    }
}
