// Teachers' text files in Mazovia or UTF-8: telling them apart, reading either as Mazovia
// bytes, refusing what Mazovia cannot hold, and writing back in the file's own encoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

#include "panekit/platform/file_read.h"
#include "panekit/platform/file_write.h"
#include "panekit/platform/files.h"
#include "panekit/platform/mazovia.h"
#include "panekit/platform/text_encoding.h"
#include "tests/support/code_page_text.h"

namespace fs = std::filesystem;

namespace {

using dos::LineEnd;
using dos::TextEncoding;
using dos::TextFault;

TEST(TextEncoding, TheBytesTellTheEncodingAndWhatCannotBeRead) {
    const TextFault kBad = TextFault::kBadUtf8, kLacks = TextFault::kUnmappable,
                    kFine = TextFault::kNone;
    const struct {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        TextFault fault;
        int32_t line;
    } cases[] = {
        {"empty", "", TextEncoding::kMazovia, kFine, 0},
        {"ASCII only", "Chlorek sodu   NaCl\r\n", TextEncoding::kMazovia, kFine, 0},
        {"Mazovia Polish letters", mazovia::FromUtf8("Związki żelaza"), TextEncoding::kMazovia,
         kFine, 0},
        {"Mazovia capitals", mazovia::FromUtf8("ŁÓDŹ I GDAŃSK"), TextEncoding::kMazovia, kFine, 0},
        {"UTF-8 Polish letters", "Związki żelaza\r\n", TextEncoding::kUtf8, kFine, 0},
        {"UTF-8 on the last line only", "a\r\nb\r\nłza", TextEncoding::kUtf8, kFine, 0},
        {"the mark and ASCII", "\xEF\xBB\xBFNaCl\r\n", TextEncoding::kUtf8WithBom, kFine, 0},
        {"the mark and Polish letters", "\xEF\xBB\xBFSól\r\n", TextEncoding::kUtf8WithBom, kFine,
         0},
        {"Windows-1250", InCodePage("CP1250", "Związki żelaza, sól"), TextEncoding::kWindows1250,
         kFine, 0},
        {"Windows-1250 capitals", InCodePage("CP1250", "PÓŁ ŚWIATA"), TextEncoding::kWindows1250,
         kFine, 0},
        {"ISO-8859-2", InCodePage("ISO-8859-2", "Źródło ściśle, wąż"), TextEncoding::kIso8859_2,
         kFine, 0},
        // Without ą, ś or ź the two code pages agree on every byte.
        {"ISO-8859-2 spelling Windows-1250 too", InCodePage("ISO-8859-2", "Łódka, Ćma"),
         TextEncoding::kWindows1250, kFine, 0},
        {"a character Mazovia lacks in UTF-8", "Sól\r\nWoda\r\nCena 5 €\r\nŘ\r\n",
         TextEncoding::kUtf8, kLacks, 3},
        {"a character Mazovia lacks in Windows-1250", InCodePage("CP1250", "Sól\r\n„Woda”\r\n"),
         TextEncoding::kWindows1250, kLacks, 2},
        {"a byte Windows-1250 leaves undefined", InCodePage("CP1250", "żółć\nab") + "\x81",
         TextEncoding::kWindows1250, kLacks, 2},
        {"one bad byte among UTF-8 letters", "Związek\r\nżelaza\r\nsól \xB3 woda\r\n",
         TextEncoding::kUtf8, kBad, 3},
        {"Mazovia bytes after a valid UTF-8 letter", "ó\n" + mazovia::FromUtf8("ą"),
         TextEncoding::kUtf8, kBad, 2},
        {"UTF-8 cut off at the end", "żółw\nab\xC5", TextEncoding::kUtf8, kBad, 2},
        {"the mark before bytes that are not UTF-8", "\xEF\xBB\xBFS\xF3l\r\n",
         TextEncoding::kUtf8WithBom, kBad, 1},
        {"bad bytes spelling no UTF-8 letter are a code page", "ab\x86 cd", TextEncoding::kMazovia,
         kFine, 0},
        {"an overlong form", "a\xC0\xAF", TextEncoding::kWindows1250, kLacks, 1},
        {"a surrogate half", "\xED\xA0\x80", TextEncoding::kMazovia, kFine, 0},
        {"a line counted after a lone CR", "ok\rok\r\xF0\x9F\x98\x80", TextEncoding::kUtf8, kLacks,
         3},
        // Tabs and other control characters keep their bytes.
        {"control characters", "a\tb\r\nó\x01\r\n", TextEncoding::kUtf8, kFine, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const dos::TextVerdict whole = dos::VerdictOfBytes(c.bytes);
        EXPECT_EQ(whole.encoding, c.encoding);
        EXPECT_EQ(whole.fault, c.fault);
        EXPECT_EQ(whole.faultLine, c.line);
        // In pieces that cut sequences and line ends apart, as the file is read in blocks.
        dos::EncodingScan scan;
        for (size_t i = 0; i < c.bytes.size(); i += 2)
            dos::ScanBytes(std::string_view(c.bytes).substr(i, 2), scan);
        const dos::TextVerdict pieces = dos::VerdictOf(scan);
        EXPECT_EQ(pieces.encoding, whole.encoding);
        EXPECT_EQ(pieces.fault, whole.fault);
        EXPECT_EQ(pieces.faultLine, whole.faultLine);
    }
}

TEST(TextEncoding, TheFirstLineEndIsTheFilesLineEnd) {
    const struct {
        std::string bytes;
        LineEnd lineEnd;
    } cases[] = {
        {"a\r\nb\r\n", LineEnd::kCrLf}, {"a\nb\r\n", LineEnd::kLf}, {"a\rb\r\n", LineEnd::kCr},
        {"a\r", LineEnd::kCr},          {"ab", LineEnd::kCrLf},     {"", LineEnd::kCrLf},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dos::VerdictOfBytes(c.bytes).lineEnd, c.lineEnd) << c.bytes;
}

class TextFileTest : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("text-encoding-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& bytes) {
        const std::string path = (dir / "file.txt").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    // Every line as the program reads it, "|" after each.
    std::string Lines(const std::string& path, int capacity = 255) {
        dos::TextFile file;
        EXPECT_EQ(dos::OpenTextFile(path.c_str(), file), dos::ReadFailure::kNone);
        std::string out;
        char line[256];
        for (int n; (n = dos::ReadTextLine(file, line, capacity)) >= 0;)
            out += std::string(line, static_cast<size_t>(n)) + "|";
        dos::CloseTextFile(file);
        return out;
    }

    fs::path dir;
};

TEST_F(TextFileTest, Utf8LinesArriveAsMazoviaBytesOneACharacter) {
    const std::string expected = mazovia::FromUtf8("Żółć") + "|" + mazovia::FromUtf8("ą b") + "|";
    EXPECT_EQ(Lines(Write("Żółć\r\ną b\r\n")), expected);
    EXPECT_EQ(Lines(Write("\xEF\xBB\xBFŻółć\nął b\n")),
              mazovia::FromUtf8("Żółć") + "|" + mazovia::FromUtf8("ął b") + "|");
    // A Mazovia file is read as it stands.
    EXPECT_EQ(Lines(Write(mazovia::FromUtf8("Żółć") + "\r\n")), expected.substr(0, 5));
    // The line's limit counts characters.
    EXPECT_EQ(Lines(Write("żżżżż\r\n"), 3), mazovia::FromUtf8("żżż") + "|");
}

TEST_F(TextFileTest, AUtf8FileWithACharacterMazoviaLacksIsRefusedWithItsLine) {
    dos::TextFile file;
    const std::string path = Write("Sól\r\nCena 5 €\r\n");
    EXPECT_EQ(dos::OpenTextFile(path.c_str(), file), dos::ReadFailure::kUnmappable);
    EXPECT_EQ(file.handle, nullptr);
    EXPECT_EQ(file.faultLine, 2);
    EXPECT_EQ(file.encoding, TextEncoding::kUtf8);
}

TEST_F(TextFileTest, LinesAreWrittenInTheEncodingAndLineEndAsked) {
    const struct {
        TextEncoding encoding;
        LineEnd lineEnd;
        std::string bytes;
    } cases[] = {
        {TextEncoding::kMazovia, LineEnd::kCrLf, mazovia::FromUtf8("Sól") + "\r\n"},
        {TextEncoding::kUtf8, LineEnd::kCrLf, "Sól\r\n"},
        {TextEncoding::kUtf8WithBom, LineEnd::kLf, "\xEF\xBB\xBFSól\n"},
        {TextEncoding::kWindows1250, LineEnd::kCr, InCodePage("CP1250", "Sól\r")},
        {TextEncoding::kIso8859_2, LineEnd::kLf, InCodePage("ISO-8859-2", "Sól\n")},
    };
    for (const auto& c : cases) {
        const std::string path = (dir / "out.txt").string();
        dos::WholeFile file;
        ASSERT_TRUE(dos::BeginWholeTextFile(path.c_str(), c.encoding, c.lineEnd, file));
        dos::WriteWholeLine(mazovia::FromUtf8("Sól"), file);
        ASSERT_EQ(dos::FinishWholeFile(true, file), dos::WriteFailure::kNone);
        EXPECT_EQ(Read(path), c.bytes);
        // And it reads back as the same Mazovia text.
        EXPECT_EQ(Lines(path), mazovia::FromUtf8("Sól") + "|");
    }
}

// One teacher's file saved by every editor there is: each encoding, each line end, with and
// without the mark, reads as the same Mazovia lines; an empty line stays an empty line.
TEST_F(TextFileTest, OneFileReadsAlikeInEveryEncodingAndLineEnd) {
    const std::vector<std::string> text = {"Związki  Co to jest:", "Siarczan żelaza(II)   FeSO4",
                                           "", "Łódź, źródło, ŚĆŃ"};
    std::string expected;
    for (const std::string& line : text)
        expected += mazovia::FromUtf8(line) + "|";
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> encode;
        const char* start;
        TextEncoding encoding;
    } encodings[] = {
        {"Mazovia", [](const std::string& t) { return mazovia::FromUtf8(t); }, "",
         TextEncoding::kMazovia},
        {"UTF-8", [](const std::string& t) { return t; }, "", TextEncoding::kUtf8},
        {"UTF-8 with its mark", [](const std::string& t) { return t; }, "\xEF\xBB\xBF",
         TextEncoding::kUtf8WithBom},
        {"Windows-1250", [](const std::string& t) { return InCodePage("CP1250", t); }, "",
         TextEncoding::kWindows1250},
        {"ISO-8859-2", [](const std::string& t) { return InCodePage("ISO-8859-2", t); }, "",
         TextEncoding::kIso8859_2},
    };
    for (const auto& e : encodings)
        for (const char* end : {"\r\n", "\n", "\r"}) {
            SCOPED_TRACE(std::string(e.what) + (end[1]           ? " CR LF"
                                                : end[0] == '\n' ? " LF"
                                                                 : " CR"));
            std::string bytes = e.start;
            for (const std::string& line : text)
                bytes += e.encode(line) + end;
            const std::string path = Write(bytes);
            EXPECT_EQ(Lines(path), expected);
            dos::TextFile file;
            ASSERT_EQ(dos::OpenTextFile(path.c_str(), file), dos::ReadFailure::kNone);
            EXPECT_EQ(file.encoding, e.encoding);
            dos::CloseTextFile(file);
        }
}

// A file nothing can read right is refused, naming its line, never read as garbage.
TEST_F(TextFileTest, FilesThatFitNoEncodingAreRefusedWithTheirLine) {
    const struct {
        const char* what;
        std::string bytes;
        dos::ReadFailure failure;
        int32_t line;
    } cases[] = {
        {"a bad byte in UTF-8", "Sól\rWoda\r\xE6 źle\r", dos::ReadFailure::kBadUtf8, 3},
        {"a character Mazovia lacks in UTF-8", "Sól\nCena 5 €\n", dos::ReadFailure::kUnmappable, 2},
        {"a character Mazovia lacks in Windows-1250", InCodePage("CP1250", "Sól\r\n\r\n– woda"),
         dos::ReadFailure::kUnmappable, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dos::TextFile file;
        EXPECT_EQ(dos::OpenTextFile(Write(c.bytes).c_str(), file), c.failure);
        EXPECT_EQ(file.handle, nullptr);
        EXPECT_EQ(file.faultLine, c.line);
    }
}

} // namespace
