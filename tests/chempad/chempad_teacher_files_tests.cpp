// chempad with teachers' files saved by any editor: every encoding and line end reads alike,
// a file that fits none is refused naming its line, and the texts fall back to another copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/chempad_run.h"
#include "tests/support/code_page_text.h"
#include "tests/support/run_program.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// The C library has no Mazovia; the Polish letters at their Mazovia bytes, the rest ASCII.
std::string InMazovia(const std::string& utf8) {
    const struct {
        const char* letter;
        char byte;
    } letters[] = {{"ą", '\x86'}, {"ć", '\x8D'}, {"ę", '\x91'}, {"ł", '\x92'}, {"ń", '\xA4'},
                   {"ó", '\xA2'}, {"ś", '\x9E'}, {"ź", '\xA6'}, {"ż", '\xA7'}, {"Ą", '\x8F'},
                   {"Ć", '\x95'}, {"Ę", '\x90'}, {"Ł", '\x9C'}, {"Ń", '\xA5'}, {"Ó", '\xA3'},
                   {"Ś", '\x98'}, {"Ź", '\xA0'}, {"Ż", '\xA1'}};
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        bool found = false;
        for (const auto& l : letters) {
            const std::string letter = l.letter;
            if (utf8.compare(i, letter.size(), letter) == 0) {
                out += l.byte;
                i += letter.size();
                found = true;
                break;
            }
        }
        if (!found) out += utf8[i++];
    }
    return out;
}

std::string Padded(const std::string& utf8Name, size_t characters) {
    size_t count = 0;
    for (unsigned char c : utf8Name)
        count += (c & 0xC0) != 0x80;
    return utf8Name + std::string(characters - count, ' ');
}

struct Encoding {
    const char* what;
    std::string (*encode)(const std::string& utf8);
    const char* start;
};

const Encoding kEncodings[] = {
    {"Mazovia", InMazovia, ""},
    {"UTF-8", [](const std::string& t) { return t; }, ""},
    {"UTF-8 with its mark", [](const std::string& t) { return t; }, "\xEF\xBB\xBF"},
    {"Windows-1250", [](const std::string& t) { return InCodePage("CP1250", t); }, ""},
    {"ISO-8859-2", [](const std::string& t) { return InCodePage("ISO-8859-2", t); }, ""},
};

const struct {
    const char* what;
    const char* bytes;
} kLineEnds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};

std::string FileOf(const Encoding& encoding, const char* lineEnd,
                   const std::vector<std::string>& lines) {
    std::string bytes = encoding.start;
    for (const std::string& line : lines)
        bytes += encoding.encode(line) + lineEnd;
    return bytes;
}

// A file of that name in a folder of its own, for the run to copy in.
std::string Staged(const std::string& name, const std::string& bytes) {
    const fs::path dir = ScratchDir();
    fs::create_directories(dir);
    WriteBytes(dir / name, bytes);
    return (dir / name).string();
}

const std::vector<std::string> kCompounds = {
    "Związki" + std::string(48, ' ') + "Co to jest:",
    Padded("Siarczan żelaza(II)", 44) + "FeSO4",
    Padded("Tlenek ołowiu(II)", 44) + "PbO",
    Padded("Chlorek rtęci(II)", 44) + "HgCl2",
};

std::vector<std::string> TextsOf(const RunResult& run) {
    std::vector<std::string> texts;
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text")
            texts.push_back(std::to_string(r.x) + "," + std::to_string(r.y) + " " + r.text);
    return texts;
}

RunResult RunCompounds(const std::string& testFile) {
    RunSetup setup;
    setup.testFile = false;
    setup.copyIn = {Staged("CH-TEST.PTC", testFile)};
    // Two wrong answers, then an empty one ends the test.
    return RunChempad("key Space\nkey Ctrl+G\nkey z\ntype Xy\nkey Enter\ntype Xy\nkey Enter\n"
                      "key Enter\n",
                      setup);
}

TEST(ChempadTeacherFiles, TheCompoundsTestRunsAlikeInEveryEncodingAndLineEnd) {
    const RunResult reference = RunCompounds(FileOf(kEncodings[0], "\r\n", kCompounds));
    ASSERT_EQ(reference.exitCode, 3) << reference.err;
    const std::vector<std::string> expected = TextsOf(reference);
    EXPECT_GE(IndexOfText(reference, "Związki" + std::string(38, ' ')), 0) << "the title";
    EXPECT_GE(IndexOfText(reference, "Co to jest:"), 0);
    int asked = 0;
    for (size_t q = 1; q < kCompounds.size(); ++q)
        asked += CountText(kCompounds[q].substr(0, kCompounds[q].size() - 5), reference);
    EXPECT_EQ(asked, 2) << "two of the questions, Polish letters and all";
    for (const Encoding& encoding : kEncodings)
        for (const auto& end : kLineEnds) {
            SCOPED_TRACE(std::string(encoding.what) + ", " + end.what);
            const RunResult run = RunCompounds(FileOf(encoding, end.bytes, kCompounds));
            ASSERT_EQ(run.exitCode, 3) << run.err;
            EXPECT_EQ(TextsOf(run), expected);
        }
}

const std::string kTestUnreadable = "Nie mogę odczytać pliku: CH-TEST.PTC      ";

TEST(ChempadTeacherFiles, ATestFileThatFitsNoEncodingIsRefusedNamingItsLine) {
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"a bad byte among UTF-8 letters",
         kCompounds[0] + "\r\n" + kCompounds[1] + "\r\nTlenek o\xB3owiu(II)\r\n",
         "Wiersz 3: błędny bajt w tekście UTF-8."},
        {"a character Mazovia lacks, in UTF-8", kCompounds[0] + "\n" + kCompounds[1] + "\n€\n",
         "Wiersz 3: znak spoza kodu Mazovia."},
        {"a character Mazovia lacks, in Windows-1250",
         InCodePage("CP1250", kCompounds[0] + "\r„" + kCompounds[1] + "”\r"),
         "Wiersz 2: znak spoza kodu Mazovia."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunSetup setup;
        setup.testFile = false;
        setup.copyIn = {Staged("CH-TEST.PTC", c.bytes)};
        const RunResult run = RunChempad("key Space\nkey Enter\n", setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(CountText(kTestUnreadable, run), 1);
        EXPECT_EQ(CountText(c.reason, run), 1);
        EXPECT_EQ(CountText("Brakuje pliku: CH-TEST.PTC                ", run), 0)
            << "a refused file is not missing";
        EXPECT_EQ(ReadWhole(fs::path(run.dir) / "CH-TEST.PTC"), c.bytes) << "and it is kept";
    }
}

// The guide's own texts: CH-INFO.PTC saved back by an editor. A copy that cannot be read gives
// one warning at start and the topics come from the user's copy.
TEST(ChempadTeacherFiles, TheInformationTextsComeFromTheFirstCopyThatCanBeRead) {
    const std::string utf8Info = ReadWhole(fs::path(FIXTURES_DIR) / "ch-info-fixture.txt");
    ASSERT_NE(utf8Info.find("Wodór\n"), std::string::npos);
    std::string broken = utf8Info;
    broken.replace(broken.find("Wodór\n"), 6, "Wodór\n\xB3\n");
    const fs::path users = ScratchDir() / "user-data";
    fs::create_directories(users / "panekit-tutors");
    fs::copy(INFO_FIXTURE, users / "panekit-tutors" / "CH-INFO.PTC");
    const std::string kInfoUnreadable = "Nie mogę odczytać pliku: CH-INFO.PTC      ";
    const struct {
        const char* what;
        std::string working;
        bool usersCopy;
        int warnings;
        bool shown;
    } cases[] = {
        {"UTF-8 with LF", utf8Info, false, 0, true},
        {"Windows-1250 with CR LF", InCodePage("CP1250", utf8Info), false, 0, true},
        {"a refused copy and the user's", broken, true, 1, true},
        // With no copy to stand in, the click warns once more and shows no topic.
        {"a refused copy alone", broken, false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunSetup setup;
        setup.infoFile = false;
        setup.copyIn = {Staged("CH-INFO.PTC", c.working)};
        if (c.usersCopy) setup.copyIn.push_back(users.string());
        std::string keys = "key Space\n";
        if (c.warnings > 0) keys += "key Enter\n";
        // Hydrogen's cell, then the topic (or the warning) is closed.
        keys += "click 40 60\nkey Esc\nkey Enter\n";
        const RunResult run = RunChempad(keys, setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(CountText(kInfoUnreadable, run), c.warnings);
        EXPECT_EQ(CountText("Wiersz 2: błędny bajt w tekście UTF-8.", run), c.warnings);
        EXPECT_EQ(IndexOfText(run, "Symbol H, liczba atomowa 1.") >= 0, c.shown);
        EXPECT_FALSE(AnyTextStartsWith(run, "Nie mogę znaleźć"));
    }
}

} // namespace
