// Reading the topic file: heading rules, topic limits and files written in odd ways.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_file.h"
#include "panekit/platform/mazovia.h"
#include "panekit/pstring.h"
#include "tests/support/test_folder.h"

namespace {

PString Mz(const std::string& utf8) {
    return PStringFromUtf8(utf8);
}

std::string Utf8(const PString& text) {
    return mazovia::ToUtf8(text.View());
}

const PString kFixture = PString(INFO_FIXTURE);

// A scratch folder of its own for the files a test writes.
class TopicFileTest : public testing::Test {
  protected:
    void SetUp() override { dir = OwnTestFolder("topic_file"); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes bytes as they are and gives the name as the program passes it.
    PString WriteFile(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return PString(path.string());
    }

    // Lines joined with the given end; the last line ends with it too unless lastEnd is false.
    static std::string Join(const std::vector<std::string>& lines, const std::string& end,
                            bool lastEnd = true) {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out += mazovia::FromUtf8(lines[i]);
            if (i + 1 < lines.size() || lastEnd) out += end;
        }
        return out;
    }

    std::filesystem::path dir;
    LineBook book;
};

TEST_F(TopicFileTest, HeadingsFoldOnlyPlainLettersAndTheFirstMatchFromTheTopWins) {
    struct {
        const char* key;
        bool found;
        const char* firstLine;
        int lineCount;
    } rows[] = {
        {"wod", true, "Symbol H, liczba atomowa 1.", 6},
        {"WOD", true, "Symbol H, liczba atomowa 1.", 6},
        {"wodór", true, "Symbol H, liczba atomowa 1.", 6},
        // The capital Ó is a byte of its own.
        {"WODÓR", false, "", 0},
        {"Tlen", true, "Symbol O, liczba atomowa 8.", 13},
        // "Rad" stands before "Radon", so each finds its own heading.
        {"Rad", true, "Symbol Ra, liczba atomowa 88.", 4},
        {"Radon", true, "Symbol Rn, liczba atomowa 86.", 14},
        // A text line of the helium topic begins with "Bar" and is taken as its heading.
        {"Bar", true, "Używany do napełniania balonów.", 2},
        {"Przejściowe", true, "Pierwiastki przejściowe zajmują grupy od 3 do 12.", 18},
        {"Okres 1", true, "Pierwszy okres układu okresowego.", 3},
        {"Okres 2", false, "", 0},
        {"Metale", true, "Metale przewodzą ciepło i prąd elektryczny.", 5},
        // Behind the file's first empty line.
        {"Ukryty", false, "", 0},
        {"", false, "", 0},
        {"Symbol Hx", false, "", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        PString key = Mz(r.key);
        book.lineCount = 0;
        book.lines[1] = PString();
        EXPECT_EQ(FindLine(kFixture, key, book), r.found ? 1 : 0);
        PString topic = ReadTopic(kFixture, key, book);
        EXPECT_EQ(Utf8(topic), r.found ? r.key : "") << "the key comes back as it was typed";
        EXPECT_EQ(Utf8(book.lines[1]), r.firstLine);
        EXPECT_EQ(book.lineCount, r.lineCount);
    }
}

TEST_F(TopicFileTest, TopicKeepsItsEmptyLinesAndClearsWhatAnEarlierTopicLeft) {
    for (auto& line : book.lines)
        line = PString("old");
    ASSERT_EQ(Utf8(ReadTopic(kFixture, Mz("Metale"), book)), "Metale");
    EXPECT_TRUE(book.lines[0].Empty());
    EXPECT_EQ(Utf8(book.lines[2]), "Mają połysk i dają się kuć.");
    EXPECT_TRUE(book.lines[3].Empty()) << "an empty line inside a topic is a row of it";
    EXPECT_EQ(Utf8(book.lines[4]), "Pusty wiersz powyżej kończy przeszukiwanie pliku.");
    EXPECT_EQ(book.lineCount, 5);
    for (int i = 5; i <= kTopicLines; ++i)
        EXPECT_TRUE(book.lines[i].Empty()) << i;
    EXPECT_EQ(book.lines[111], PString("old")) << "lines past the topic's 110 are not its own";
}

TEST_F(TopicFileTest, LineEndsDoNotChangeWhatIsRead) {
    const std::vector<std::string> lines = {"Żelazo", "Metal.", "Szary.",
                                            "*END",   "Cynk",   "Niebieskawy."};
    struct {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"crlf", Join(lines, "\r\n")},
        {"lf", Join(lines, "\n")},
        {"no-final-end", Join(lines, "\r\n", false)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        PString file = WriteFile(r.name, r.bytes);
        EXPECT_EQ(CountLines(file, book), 6);
        EXPECT_EQ(Utf8(GetLine(file, 0, book)), "Żelazo");
        EXPECT_EQ(Utf8(GetLine(file, 5, book)), "Niebieskawy.");
        EXPECT_EQ(Utf8(GetLine(file, 6, book)), "-1");
        // Ż and ż are different bytes: only a-z fold.
        EXPECT_TRUE(ReadTopic(file, Mz("żelazo"), book).Empty());
        ASSERT_FALSE(ReadTopic(file, Mz("ŻELAZO"), book).Empty());
        EXPECT_EQ(Utf8(book.lines[2]), "Szary.");
        EXPECT_EQ(book.lineCount, 3);
        // The last topic runs into the file's end without an end mark.
        ASSERT_FALSE(ReadTopic(file, Mz("cynk"), book).Empty());
        EXPECT_EQ(Utf8(book.lines[1]), "Niebieskawy.");
        EXPECT_TRUE(book.lines[2].Empty());
        EXPECT_EQ(book.lineCount, 2) << "counted as if the end mark followed the last line";
    }
}

TEST_F(TopicFileTest, LongLineIsReadAsItsFirst255Bytes) {
    std::string longLine = "Klucz" + std::string(295, 'x');
    PString file =
        WriteFile("long", longLine + "\r\n" + mazovia::FromUtf8("Następny") + "\r\n*END\r\n");
    PString first = GetLine(file, 0, book);
    EXPECT_EQ(first.length, 255);
    EXPECT_EQ(first.View(), std::string_view(longLine).substr(0, 255));
    EXPECT_EQ(Utf8(GetLine(file, 1, book)), "Następny") << "the tail is no line of its own";
    EXPECT_EQ(CountLines(file, book), 3);
    ASSERT_FALSE(ReadTopic(file, PString("klucz"), book).Empty());
    EXPECT_EQ(Utf8(book.lines[1]), "Następny");
}

TEST_F(TopicFileTest, TopicStopsAtItsHundredTenthLine) {
    struct {
        const char* name;
        int textLines;
        bool endMark;
        int lineCount;
    } rows[] = {
        {"109-with-end", 109, true, 110},
        {"110-with-end", 110, true, 111},
        {"120-with-end", 120, true, 111},
        {"120-without-end", 120, false, 111},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> lines = {"Długi"};
        for (int i = 1; i <= r.textLines; ++i)
            lines.push_back("wiersz " + std::to_string(i));
        if (r.endMark) lines.push_back("*END");
        PString file = WriteFile(r.name, Join(lines, "\r\n"));
        for (auto& line : book.lines)
            line = PString("old");
        ASSERT_FALSE(ReadTopic(file, Mz("Długi"), book).Empty());
        EXPECT_EQ(book.lineCount, r.lineCount);
        EXPECT_EQ(Utf8(book.lines[r.lineCount - 1]), "wiersz " + std::to_string(r.lineCount - 1));
        if (r.lineCount <= kTopicLines) {
            EXPECT_TRUE(book.lines[r.lineCount].Empty());
        }
        EXPECT_EQ(book.lines[111], PString("old"));
    }
}

TEST_F(TopicFileTest, EndMarkIsAnyLineBeginningWithIt) {
    PString file = WriteFile("end", Join({"Azot", "Gaz.", "*END tematu", "Dalej."}, "\r\n"));
    ASSERT_FALSE(ReadTopic(file, Mz("Azot"), book).Empty());
    EXPECT_EQ(book.lineCount, 2);
    EXPECT_TRUE(book.lines[2].Empty());
}

TEST_F(TopicFileTest, FirstEmptyLineEndsCountingAndSearching) {
    PString file =
        WriteFile("gap", Join({"Sód", "Metal.", "*END", "", "Potas", "Metal.", "*END"}, "\r\n"));
    EXPECT_EQ(CountLines(file, book), 3);
    struct {
        int index;
        const char* line;
    } rows[] = {{-1, "-1"}, {0, "Sód"}, {2, "*END"}, {3, "-1"}, {4, "-1"}, {100, "-1"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(Utf8(GetLine(file, r.index, book)), r.line);
    }
    EXPECT_EQ(FindLine(file, Mz("Sód"), book), 1);
    EXPECT_EQ(FindLine(file, Mz("Potas"), book), 0);
    EXPECT_TRUE(ReadTopic(file, Mz("Potas"), book).Empty());
}

TEST_F(TopicFileTest, KeyLongerThanTheLineDoesNotMatch) {
    PString file = WriteFile("short", Join({"Ra", "krótki", "Rad", "właściwy", "*END"}, "\r\n"));
    ASSERT_FALSE(ReadTopic(file, Mz("Rad"), book).Empty());
    EXPECT_EQ(Utf8(book.lines[1]), "właściwy");
}

TEST_F(TopicFileTest, MissingOrUnnamedFileGivesTheNotPresentResults) {
    PString missing = PString((dir / "BRAK.PTC").string());
    for (const PString& file : {missing, PString()}) {
        SCOPED_TRACE(file.View());
        EXPECT_EQ(FindLine(file, Mz("Tlen"), book), 0);
        EXPECT_EQ(CountLines(file, book), -1);
        EXPECT_EQ(Utf8(GetLine(file, 0, book)), "-1");
        EXPECT_TRUE(ReadTopic(file, Mz("Tlen"), book).Empty());
    }
    PString empty = WriteFile("empty", "");
    EXPECT_EQ(CountLines(empty, book), 0);
    EXPECT_EQ(Utf8(GetLine(empty, 0, book)), "-1");
}

TEST_F(TopicFileTest, EveryCallReadsTheFileAfresh) {
    PString file = WriteFile("edit", Join({"Jod", "*END"}, "\r\n"));
    EXPECT_EQ(CountLines(file, book), 2);
    EXPECT_EQ(FindLine(file, Mz("Brom"), book), 0);
    WriteFile("edit", Join({"Jod", "*END", "Brom", "Ciecz.", "*END"}, "\r\n"));
    EXPECT_EQ(CountLines(file, book), 5);
    EXPECT_EQ(FindLine(file, Mz("Brom"), book), 1);
    EXPECT_EQ(book.file.handle, nullptr) << "the file is closed again";
}

} // namespace
