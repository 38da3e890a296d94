// The topic file builder and checker, run as the build runs it: on the shipped CH-INFO.PTC, on
// broken copies of it and on small sources of our own.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

ToolRun RunTool(const std::string& arguments) {
    ToolRun run;
    std::string command = std::string("'") + MAKE_INFO_FILE_PATH + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, got);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> SplitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = bytes.find("\r\n", start)) != std::string::npos) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// "--keys FILE" for every key list the program's keys come from.
std::string AllKeyOptions() {
    std::string options;
    std::stringstream lists(INFO_KEYS_FILES);
    for (std::string path; std::getline(lists, path, '|');)
        if (!path.empty()) options += " --keys '" + path + "'";
    return options;
}

class InfoFileTest : public ::testing::Test {
  public:
    // Index of the heading line of the topic for `key` in the shipped file.
    std::size_t HeadingOf(const std::string& key) const {
        for (std::size_t i = 0; i < shipped_.size(); ++i)
            if (shipped_[i] == key && (i == 0 || shipped_[i - 1] == "*END")) return i;
        ADD_FAILURE() << "no topic " << key;
        return 0;
    }

  protected:
    void SetUp() override {
        char pattern[] = "/tmp/info_file_tests.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        shipped_ = SplitCrLf(ReadBytes(INFO_FILE));
        ASSERT_GT(shipped_.size(), 1000u) << "the built CH-INFO.PTC is missing: " << INFO_FILE;
    }
    void TearDown() override { fs::remove_all(dir_); }

    ToolRun CheckCopy(const std::vector<std::string>& lines) const {
        WriteBytes(dir_ / "CH-INFO.PTC", JoinCrLf(lines));
        return RunTool("--check '" + (dir_ / "CH-INFO.PTC").string() + "'" + AllKeyOptions());
    }

    // "<copy>:<number>" of the copy's line with that index.
    std::string CopyLine(std::size_t index) const {
        return (dir_ / "CH-INFO.PTC").string() + ":" + std::to_string(index + 1);
    }

    fs::path dir_;
    std::vector<std::string> shipped_;
};

TEST_F(InfoFileTest, ShippedFilePassesTheCheck) {
    ToolRun run = RunTool(std::string("--check '") + INFO_FILE + "'" + AllKeyOptions() +
                          " --elements '" + ELEMENT_NAMES_FILE + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
}

TEST_F(InfoFileTest, ShippedFileHasCrLfLinesAndEndMarks) {
    std::string bytes = ReadBytes(INFO_FILE);
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "*END\r\n");
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    // Headings stand in key order, in Mazovia bytes (ó is 0xA2).
    EXPECT_EQ(shipped_.front(), "absorpcja"); // an alias of "Sorpcja"
    EXPECT_NE(std::find(shipped_.begin(), shipped_.end(), "Wod\xA2r"), shipped_.end());
}

// Each row breaks a copy of the shipped file one way; the message must name the line (and the
// key) so that a person can find the fault in the sources.
struct Breakage {
    const char* name;
    // Changes the lines and returns the index of the line the message must name.
    std::function<std::size_t(std::vector<std::string>&, const InfoFileTest&)> apply;
    const char* key; // quoted in the message
    const char* says;
};

TEST_F(InfoFileTest, EveryBreakageFailsNamingKeyAndLine) {
    const Breakage breakages[] = {
        {"text line that starts with a later key in capitals",
         [](std::vector<std::string>& lines, const InfoFileTest& test) {
             std::size_t line = test.HeadingOf("Glin") + 2;
             lines.insert(lines.begin() + line, "HEL jest lekki");
             return line;
         },
         "'Hel'", "a line of topic 'Glin'"},
        {"shorter key after a longer one",
         [](std::vector<std::string>& lines, const InfoFileTest& test) {
             std::size_t start = test.HeadingOf("Gazy");
             std::size_t end = start;
             while (lines[end] != "*END")
                 ++end;
             std::vector<std::string> topic(lines.begin() + start, lines.begin() + end + 1);
             lines.erase(lines.begin() + start, lines.begin() + end + 1);
             lines.insert(lines.end(), topic.begin(), topic.end());
             std::size_t longer = 0;
             while (lines[longer].rfind("Gazy", 0) != 0 && lines[longer].rfind("gazy", 0) != 0)
                 ++longer;
             return longer;
         },
         "'Gazy'", "the shorter key must come first"},
        {"empty line",
         [](std::vector<std::string>& lines, const InfoFileTest& test) {
             std::size_t line = test.HeadingOf("Tlen") + 3;
             lines[line] = "";
             return line;
         },
         "'Tlen'", "empty line"},
        {"54 characters",
         [](std::vector<std::string>& lines, const InfoFileTest& test) {
             std::size_t line = test.HeadingOf("Neon") + 2;
             lines[line] = " " + std::string(53, 'x');
             return line;
         },
         "'Neon'", "54 characters wide"},
        {"missing *END between topics",
         [](std::vector<std::string>& lines, const InfoFileTest& test) {
             // The topic before "Bor" in key order loses its end mark.
             std::size_t next = test.HeadingOf("Bor");
             lines.erase(lines.begin() + next - 1);
             return next - 1;
         },
         "'bloki energetyczne'", "line 'Bor' does not start with a space"},
        {"missing *END at the end",
         [](std::vector<std::string>& lines, const InfoFileTest&) {
             lines.pop_back();
             std::size_t heading = lines.size() - 1;
             while (lines[heading - 1] != "*END")
                 --heading;
             return heading;
         },
         "", "no *END"},
        {"topic longer than the program reads",
         [](std::vector<std::string>& lines, const InfoFileTest& test) {
             std::size_t heading = test.HeadingOf("Neon");
             std::size_t end = heading;
             while (lines[end] != "*END")
                 ++end;
             lines.insert(lines.begin() + end, 110 - (end - heading - 1), " Neon.");
             return heading;
         },
         "'Neon'", "110 lines"},
        {"control byte",
         [](std::vector<std::string>& lines, const InfoFileTest& test) {
             std::size_t line = test.HeadingOf("Hel") + 1;
             lines[line] += "\x1A";
             return line;
         },
         "'Hel'", "control byte 26"},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.name);
        std::vector<std::string> lines = shipped_;
        std::size_t named = breakage.apply(lines, *this);
        ToolRun run = CheckCopy(lines);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(CopyLine(named)), std::string::npos)
            << "expected " << CopyLine(named) << " in:\n"
            << run.output;
        EXPECT_NE(run.output.find(breakage.key), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(breakage.says), std::string::npos) << run.output;
    }
}

TEST_F(InfoFileTest, TopicOf109LinesStillFits) {
    // Given the Neon topic padded to 109 text lines, its *END is the 110th line read.
    std::size_t heading = HeadingOf("Neon");
    std::size_t end = heading;
    while (shipped_[end] != "*END")
        ++end;
    std::vector<std::string> lines = shipped_;
    lines.insert(lines.begin() + end, 109 - (end - heading - 1), " Neon.");
    EXPECT_EQ(CheckCopy(lines).exitCode, 0);
}

TEST_F(InfoFileTest, MissingTopicIsReported) {
    std::size_t heading = HeadingOf("Neon");
    std::size_t end = heading;
    while (shipped_[end] != "*END")
        ++end;
    std::vector<std::string> lines = shipped_;
    lines.erase(lines.begin() + heading, lines.begin() + end + 1);
    ToolRun run = CheckCopy(lines);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("key 'Neon' has no topic"), std::string::npos) << run.output;
}

// Building from sources: a small key list and sources in the temporary folder.
class InfoSourceTest : public InfoFileTest {
  protected:
    std::string Write(const std::string& name, const std::string& text) {
        WriteBytes(dir_ / name, text);
        return "'" + (dir_ / name).string() + "'";
    }
    ToolRun Build(const std::string& keys, const std::string& sources, bool allowMissing = false) {
        return RunTool("--out '" + Out() + "' --keys " + Write("keys.txt", keys) +
                       (allowMissing ? " --allow-missing " : " ") + sources);
    }
    std::string Out() const { return (dir_ / "OUT.PTC").string(); }
    std::string Source(const std::string& name) const { return (dir_ / name).string(); }
};

TEST_F(InfoSourceTest, BuildWritesMazoviaLinesWithAliasesAndEndMarks) {
    std::string source = Write("a.txt", "# not copied\n"
                                        "= Wodór\n"
                                        " Wodór (H)\n"
                                        "\n"
                                        " gaz\n"
                                        "\n"
                                        "= Rubin | Rubid\n"
                                        " metal\n");
    ToolRun run = Build("Wodór\nRubin\nRubid\n", source);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadBytes(Out()), "Rubid\r\n metal\r\n*END\r\n"
                                "Rubin\r\n metal\r\n*END\r\n"
                                "Wod\xA2r\r\n Wod\xA2r (H)\r\n \r\n gaz\r\n*END\r\n");
}

TEST_F(InfoSourceTest, CharacterWithoutMazoviaByteFailsNamingSourceLineAndTopic) {
    std::string source = Write("a.txt", "= Tlen\n tekst\n 2H2O -> 2H2 + O2 (\xE2\x86\x92)\n");
    ToolRun run = Build("Tlen\n", source);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(Source("a.txt") + ":3: character U+2192"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("(topic 'Tlen')"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(Out()));
}

TEST_F(InfoSourceTest, ShorterKeysComeFirstWhateverTheSourceOrder) {
    std::string groups = Write("groups.txt", "= Borowce\n grupa 13\n= GAZY szlachetne\n gazy\n");
    std::string elements = Write("elements.txt", "= Gazy\n gazy\n= Bor\n bor\n");
    for (const std::string& order : {groups + " " + elements, elements + " " + groups}) {
        ToolRun run = Build("Bor\nBorowce\nGazy\nGAZY szlachetne\n", order);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(ReadBytes(Out()),
                  "Bor\r\n bor\r\n*END\r\nBorowce\r\n grupa 13\r\n*END\r\n"
                  "Gazy\r\n gazy\r\n*END\r\nGAZY szlachetne\r\n gazy\r\n*END\r\n");
    }
}

TEST_F(InfoSourceTest, MissingKeysFailUnlessAllowed) {
    std::string source = Write("a.txt", "= Hel\n gaz\n");
    ToolRun strict = Build("Hel\nNeon\n", source);
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_NE(strict.output.find("key 'Neon' has no topic"), std::string::npos) << strict.output;
    EXPECT_FALSE(fs::exists(Out()));

    ToolRun lenient = Build("Hel\nNeon\n", source, true);
    EXPECT_EQ(lenient.exitCode, 0) << lenient.output;
    EXPECT_NE(lenient.output.find("warning: 1 keys have no topic"), std::string::npos);
    EXPECT_TRUE(fs::exists(Out()));
}

// The search opens an element by its symbol (with its case) and by its Latin name; an alias that
// the search finds first would take them, and one that differs from a key of another topic only
// in the case of a Polish letter would open one topic for both.
TEST_F(InfoSourceTest, AliasesThatHideAnElementOrAnotherKeyFail) {
    const std::string names = Write("names.txt", "symbol\tCo\tKobalt\n"
                                                 "symbol\tC\tWęgiel\n"
                                                 "latin\tCobaltum\tKobalt\n");
    const std::string keys = Write("keys.txt", "Kobalt\nWęgiel\nŻelazo\n");
    const struct {
        const char* text;
        const char* says; // empty: the build passes
    } rows[] = {
        {"= Kobalt | cobaltum\n metal\n= Węgiel\n C\n= Żelazo\n Fe\n", ""},
        {"= Kobalt\n metal\n= Węgiel | co\n C\n= Żelazo\n Fe\n",
         "key 'co' hides the symbol 'Co' of 'Kobalt'"},
        {"= Kobalt\n metal\n= Węgiel | c\n C\n= Żelazo\n Fe\n",
         "key 'c' hides the symbol 'C' of 'Węgiel'"},
        {"= Kobalt\n metal\n= Węgiel | cobaltum\n C\n= Żelazo\n Fe\n",
         "key 'cobaltum' hides the Latin name of 'Kobalt'"},
        {"= Kobalt\n metal\n= Węgiel | żelazo\n C\n= Żelazo\n Fe\n",
         "alias 'żelazo' of topic 'Węgiel' takes the key 'Żelazo'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ToolRun run = RunTool("--out '" + Out() + "' --keys " + keys + " --elements " + names +
                              " " + Write("a.txt", row.text));
        if (row.says[0] == '\0') {
            EXPECT_EQ(run.exitCode, 0) << run.output;
        } else {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_NE(run.output.find(row.says), std::string::npos) << run.output;
        }
    }
}

TEST_F(InfoSourceTest, MalformedSourceLinesAreRefused) {
    const struct {
        const char* text;
        const char* says;
    } rows[] = {
        {"= Hel\nbez spacji\n", ":2: a line starts with a space"},
        {" przed nagłówkiem\n= Hel\n gaz\n", ":1: text before the first heading"},
        {"= Hel | \n gaz\n", ":1: empty key"},
        {"= Hel\n gaz\n= Hel\n znowu\n", "repeats the heading"},
        {"= Hel\n gaz\n= Neon | HEL\n gaz\n", "alias 'HEL' of topic 'Neon' takes the key 'Hel'"},
        {"= Hel | gaz szlachetny | Gaz Szlachetny\n gaz\n", "is found first at the heading"},
        {"= Hel | Źródło helu\n gaz\n", "alias 'Źródło helu' of topic 'Hel' has a capital"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ToolRun run = Build("Hel\n", Write("a.txt", row.text));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(row.says), std::string::npos) << run.output;
    }
}

} // namespace
