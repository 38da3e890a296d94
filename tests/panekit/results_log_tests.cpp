// The results log: its CSV lines, the one-write append and the setting that turns it on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "panekit/platform/file_write.h"
#include "panekit/platform/mazovia.h"
#include "panekit/pupil.h"
#include "panekit/results_log.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// A folder of this test's own, removed at its end.
class ResultsLogTest : public testing::Test {
  protected:
    void SetUp() override { dir = OwnTestFolder("results_log"); }
    void TearDown() override {
        unsetenv("TUTOR_RESULTS_FILE");
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    fs::path dir;
};

TestOutcome Outcome(const char* program, const char* topic, int asked, int correct, int grade,
                    uint8_t teacher = 0) {
    TestOutcome outcome;
    outcome.program = PStringFromUtf8(program);
    outcome.topic = PStringFromUtf8(topic);
    outcome.score.asked = static_cast<int8_t>(asked);
    outcome.score.correct = static_cast<int8_t>(correct);
    outcome.score.points = static_cast<int8_t>(5 * correct);
    outcome.grade = grade;
    outcome.teacherMode = teacher;
    return outcome;
}

Pupil PupilOf(const char* name, const char* form) {
    return {PStringFromUtf8(name), PStringFromUtf8(form)};
}

TEST(ResultsLine, FieldsInOrderAsUtf8Csv) {
    const dos::Date date = {2024, 3, 5, 2};
    const dos::Time time = {9, 7, 3, 50};
    const Pupil nobody;
    const struct {
        TestOutcome outcome;
        Pupil pupil;
        const char* line;
    } rows[] = {
        {Outcome("chempad", "Symbole pierwiastków", 10, 8, 4), PupilOf("Łucja Żółkiewska", "2c"),
         "2024-03-05 09:07:03,chempad,Symbole pierwiastków,10,8,40,4,Dobry (4)!!!!,nie,"
         "Łucja Żółkiewska,2c\r\n"},
        {Outcome("mathpad", "Test - WZORY", 10, 10, 5, 1), nobody,
         "2024-03-05 09:07:03,mathpad,Test - WZORY,10,10,50,5,Bardzo dobry (5)!!!!!,tak,,\r\n"},
        // Grades 0 and 1 are shown, and logged, as the school's 2.
        {Outcome("mathpad", "Test - ZADANIA", 1, 0, 0), PupilOf("Nowak Jan", ""),
         "2024-03-05 09:07:03,mathpad,Test - ZADANIA,1,0,0,2,Niedostateczny (2)!!,nie,"
         "Nowak Jan,\r\n"},
        {Outcome("chempad", "Związki, tlenki \"i\" sole", 10, 6, 3), nobody,
         "2024-03-05 09:07:03,chempad,\"Związki, tlenki \"\"i\"\" sole\",10,6,30,3,"
         "Dostateczny (3)!!!,nie,,\r\n"},
        // The result box shows 32 characters of a topic; trailing blanks say nothing.
        {Outcome("chempad",
                 "Związki                                                Co to jest:", 10, 0, 0),
         nobody, "2024-03-05 09:07:03,chempad,Związki,10,0,0,2,Niedostateczny (2)!!,nie,,\r\n"},
        // A header that reads like a spreadsheet formula stays text.
        {Outcome("chempad", "=HYPERLINK(\"x\")", 10, 0, 0), nobody,
         "2024-03-05 09:07:03,chempad,\"'=HYPERLINK(\"\"x\"\")\",10,0,0,2,"
         "Niedostateczny (2)!!,nie,,\r\n"},
        {Outcome("chempad", "@SUM(1)", 10, 0, 0), nobody,
         "2024-03-05 09:07:03,chempad,'@SUM(1),10,0,0,2,Niedostateczny (2)!!,nie,,\r\n"},
        // Blanks before the formula do not hide it.
        {Outcome("chempad", "   =1+2", 10, 0, 0), nobody,
         "2024-03-05 09:07:03,chempad,'   =1+2,10,0,0,2,Niedostateczny (2)!!,nie,,\r\n"},
        {Outcome("chempad", "  Sole", 10, 0, 0), nobody,
         "2024-03-05 09:07:03,chempad,  Sole,10,0,0,2,Niedostateczny (2)!!,nie,,\r\n"},
        {Outcome("chempad", "Sole kwasów tlenowych i beztlenowych", 10, 0, 0), nobody,
         "2024-03-05 09:07:03,chempad,Sole kwasów tlenowych i beztleno,10,0,0,2,"
         "Niedostateczny (2)!!,nie,,\r\n"},
        // A pupil's name is typed text too: quoted, and kept from reading as a formula.
        {Outcome("mathpad", "Test - WZORY", 10, 6, 3), PupilOf("Kowalski, Jan", "1a"),
         "2024-03-05 09:07:03,mathpad,Test - WZORY,10,6,30,3,Dostateczny (3)!!!,nie,"
         "\"Kowalski, Jan\",1a\r\n"},
        {Outcome("mathpad", "Test - WZORY", 10, 6, 3), PupilOf("=1+1", "-2"),
         "2024-03-05 09:07:03,mathpad,Test - WZORY,10,6,30,3,Dostateczny (3)!!!,nie,'=1+1,'-2\r\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ResultsLine(date, time, row.outcome, row.pupil), row.line);
}

TEST(ResultsLine, HeaderNamesTheElevenFieldsThePupilsLast) {
    const std::string header = ResultsHeader();
    EXPECT_EQ(header, "data i godzina,program,test,pytania,poprawne odpowiedzi,punkty,ocena,"
                      "ocena słownie,tryb nauczyciela,uczeń,klasa\r\n");
}

TEST(PupilSetting, NameAndClassFromTheSetting) {
    const struct {
        const char* setting;
        bool known;
        const char* name;
        const char* form;
    } rows[] = {
        {"Żółkiewska Łucja;2c", true, "Żółkiewska Łucja", "2c"},
        {"  Nowak Jan ; 3a ", true, "Nowak Jan", "3a"},
        {"Nowak Jan", true, "Nowak Jan", ""},
        // The class is after the last semicolon.
        {"Nowak; Jan;1b", true, "Nowak; Jan", "1b"},
        {";2c", false, "", "2c"},
        {"   ", false, "", ""},
        {"", false, "", ""},
        // Cut to what the prompt's fields hold: 32 and 6 characters.
        {"Abcdefghijklmnopqrstuvwxyzabcdefghij;klasa 1a", true, "Abcdefghijklmnopqrstuvwxyzabcdef",
         "klasa"},
    };
    for (const auto& row : rows) {
        Pupil pupil;
        EXPECT_EQ(ParsePupilSetting(row.setting, pupil), row.known) << row.setting;
        EXPECT_EQ(mazovia::ToUtf8(pupil.name.View()), row.name) << row.setting;
        EXPECT_EQ(mazovia::ToUtf8(pupil.form.View()), row.form) << row.setting;
    }
}

TEST_F(ResultsLogTest, AppendWritesTheHeaderOnlyIntoANewOrEmptyFile) {
    const fs::path file = dir / "log.csv";
    ASSERT_TRUE(dos::AppendWhole(file.c_str(), "head\n", "one\n"));
    ASSERT_TRUE(dos::AppendWhole(file.c_str(), "head\n", "two\n"));
    EXPECT_EQ(Read(file), "head\none\ntwo\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::owner_write);

    const fs::path empty = dir / "empty.csv";
    std::ofstream(empty).close();
    ASSERT_TRUE(dos::AppendWhole(empty.c_str(), "head\n", "one\n"));
    EXPECT_EQ(Read(empty), "head\none\n");

    const fs::path kept = dir / "kept.csv";
    std::ofstream(kept, std::ios::binary) << "teacher's own line\n";
    ASSERT_TRUE(dos::AppendWhole(kept.c_str(), "head\n", "one\n"));
    EXPECT_EQ(Read(kept), "teacher's own line\none\n");
}

TEST_F(ResultsLogTest, AppendRefusesFoldersPipesAndMissingFolders) {
    EXPECT_FALSE(dos::AppendWhole(dir.c_str(), "head\n", "one\n"));
    EXPECT_FALSE(dos::AppendWhole((dir / "no" / "log.csv").c_str(), "head\n", "one\n"));
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Nobody reads the pipe: the open must neither wait nor write into it.
    EXPECT_FALSE(dos::AppendWhole(pipe.c_str(), "head\n", "one\n"));
}

TEST_F(ResultsLogTest, AppendRefusesLinksAndLeavesWhatTheyPointAt) {
    const fs::path target = dir / "target.csv";
    std::ofstream(target, std::ios::binary) << "kept\n";
    const fs::path link = dir / "link.csv";
    fs::create_symlink(target, link);
    EXPECT_FALSE(dos::AppendWhole(link.c_str(), "head\n", "one\n"));
    EXPECT_EQ(Read(target), "kept\n");

    const fs::path missing = dir / "missing.csv";
    const fs::path dangling = dir / "dangling.csv";
    fs::create_symlink(missing, dangling);
    EXPECT_FALSE(dos::AppendWhole(dangling.c_str(), "head\n", "one\n"));
    EXPECT_FALSE(fs::exists(missing)) << "no file made where a dangling link points";
}

// Programs that all find the log empty at once: the lock lets one of them write the header.
TEST_F(ResultsLogTest, AppendsStartedAtOnceWriteTheHeaderOnce) {
    constexpr int kWriters = 200;
    const fs::path file = dir / "log.csv";
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> writers;
    for (int i = 0; i < kWriters; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(gate[1]);
            char byte;
            // Every writer waits here until the gate closes.
            while (::read(gate[0], &byte, 1) > 0) {
            }
            const std::string line = "line " + std::to_string(i) + "\n";
            _exit(dos::AppendWhole(file.c_str(), "head\n", line) ? 0 : 1);
        }
        writers.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::istringstream text(Read(file));
    std::string line;
    std::set<std::string> lines;
    int heads = 0, count = 0;
    while (std::getline(text, line)) {
        if (count++ == 0) {
            EXPECT_EQ(line, "head");
        }
        if (line == "head")
            ++heads;
        else
            lines.insert(line);
    }
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(lines.size(), static_cast<size_t>(kWriters));
}

// A log begun before the pupil's columns keeps its header and lines as they were; the new
// lines carry the two columns at its end.
TEST_F(ResultsLogTest, ALogWrittenBeforeThePupilsColumnsKeepsItsLines) {
    const fs::path file = dir / "wyniki.csv";
    const std::string old =
        "data i godzina,program,test,pytania,poprawne odpowiedzi,punkty,ocena,ocena słownie,"
        "tryb nauczyciela\r\n2024-03-05 09:07:03,mathpad,Test - WZORY,10,2,10,2,"
        "Niedostateczny (2)!!,nie\r\n";
    std::ofstream(file, std::ios::binary) << old;
    setenv("TUTOR_RESULTS_FILE", file.c_str(), 1);
    EXPECT_EQ(LogTestOutcome(Outcome("mathpad", "Test - WZORY", 10, 6, 3)), 0);
    const std::string text = Read(file);
    ASSERT_EQ(text.rfind(old, 0), 0u) << text;
    const std::string added = text.substr(old.size());
    EXPECT_EQ(added.find("data i godzina"), std::string::npos) << "no second header";
    EXPECT_EQ(added.substr(19), ",mathpad,Test - WZORY,10,6,30,3,Dostateczny (3)!!!,nie,,\r\n");
}

TEST_F(ResultsLogTest, WithoutTheSettingNothingIsWritten) {
    unsetenv("TUTOR_RESULTS_FILE");
    EXPECT_EQ(ResultsFileName(), "");
    EXPECT_EQ(LogTestOutcome(Outcome("mathpad", "Test - WZORY", 10, 2, 1)), 0);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ResultsLogTest, EachOutcomeAppendsALineAndAnUnwritableFileWarnsOnce) {
    const fs::path file = dir / "wyniki.csv";
    setenv("TUTOR_RESULTS_FILE", file.c_str(), 1);
    EXPECT_EQ(LogTestOutcome(Outcome("mathpad", "Test - WZORY", 10, 2, 1)), 0);
    EXPECT_EQ(LogTestOutcome(Outcome("mathpad", "Test - ZADANIA", 1, 1, 5)), 0);
    const std::string text = Read(file);
    ASSERT_EQ(text.rfind(ResultsHeader(), 0), 0u) << text;
    EXPECT_NE(text.find(",mathpad,Test - WZORY,10,2,10,2,Niedostateczny (2)!!,nie,,\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(",mathpad,Test - ZADANIA,1,1,5,5,Bardzo dobry (5)!!!!!,nie,,\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);

    // A folder cannot be written: the first failure asks for the warning, later ones do not.
    setenv("TUTOR_RESULTS_FILE", dir.c_str(), 1);
    EXPECT_EQ(LogTestOutcome(Outcome("mathpad", "Test - WZORY", 10, 2, 1)), 1);
    EXPECT_EQ(LogTestOutcome(Outcome("mathpad", "Test - WZORY", 10, 2, 1)), 0);
}

} // namespace
