// Teachers' text files in Mazovia or UTF-8: telling them apart, reading either as Mazovia
// bytes, refusing what Mazovia cannot hold, and writing back in the file's own encoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "panekit/platform/file_read.h"
#include "panekit/platform/file_write.h"
#include "panekit/platform/files.h"
#include "panekit/platform/mazovia.h"
#include "panekit/platform/text_encoding.h"

namespace fs = std::filesystem;

namespace {

using dos::TextEncoding;

TEST(TextEncoding, FilesAreUtf8OnlyWhenValidWithANonAsciiCharacterOrTheMark) {
    const struct {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"empty", "", TextEncoding::kMazovia},
        {"ASCII only", "Chlorek sodu   NaCl\r\n", TextEncoding::kMazovia},
        {"Mazovia Polish letters", mazovia::FromUtf8("Związki żelaza"), TextEncoding::kMazovia},
        {"UTF-8 Polish letters", "Związki żelaza\r\n", TextEncoding::kUtf8},
        {"UTF-8 on the last line only", "a\r\nb\r\nłza", TextEncoding::kUtf8},
        {"the mark and ASCII", "\xEF\xBB\xBFNaCl\r\n", TextEncoding::kUtf8WithBom},
        {"the mark and Polish letters", "\xEF\xBB\xBFSól\r\n", TextEncoding::kUtf8WithBom},
        {"a character Mazovia lacks is still UTF-8", "5 €", TextEncoding::kUtf8},
        {"an overlong form", "a\xC0\xAF", TextEncoding::kMazovia},
        {"a surrogate half", "\xED\xA0\x80", TextEncoding::kMazovia},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::kMazovia},
        {"cut off at the end", "ab\xC5", TextEncoding::kMazovia},
        {"a lone continuation byte", "ab\x86 cd", TextEncoding::kMazovia},
        {"Mazovia bytes after a valid UTF-8 letter", "ó" + mazovia::FromUtf8("ą"),
         TextEncoding::kMazovia},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dos::EncodingOfBytes(c.bytes), c.encoding) << c.what;
}

TEST(TextEncoding, ScanNamesTheFirstLineWithACharacterMazoviaLacks) {
    const struct {
        std::string bytes;
        int32_t line;
    } cases[] = {
        {"Sól\r\nWoda\r\n", 0},
        {"Sól\r\nWoda\r\nCena 5 €\r\nŘ\r\n", 3},
        {"\xEF\xBB\xBF"
         "Cena 5 €",
         1},
        {"ok\nok\nok\nok\n\xF0\x9F\x98\x80", 5},
        // Tabs and other control characters keep their bytes.
        {"a\tb\r\nó\x01\r\n", 0},
    };
    for (const auto& c : cases) {
        dos::EncodingScan scan;
        // In pieces that cut sequences apart, as the file is read in blocks.
        for (size_t i = 0; i < c.bytes.size(); i += 2)
            dos::ScanBytes(std::string_view(c.bytes).substr(i, 2), scan);
        EXPECT_EQ(scan.unmappableLine, c.line) << c.bytes;
    }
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
    EXPECT_EQ(file.unmappableLine, 2);
    EXPECT_EQ(file.encoding, TextEncoding::kUtf8);
}

TEST_F(TextFileTest, LinesAreWrittenInTheEncodingAsked) {
    const struct {
        TextEncoding encoding;
        std::string bytes;
    } cases[] = {
        {TextEncoding::kMazovia, mazovia::FromUtf8("Sól") + "\r\n"},
        {TextEncoding::kUtf8, "Sól\r\n"},
        {TextEncoding::kUtf8WithBom, "\xEF\xBB\xBFSól\r\n"},
    };
    for (const auto& c : cases) {
        const std::string path = (dir / "out.txt").string();
        dos::WholeFile file;
        ASSERT_TRUE(dos::BeginWholeTextFile(path.c_str(), c.encoding, file));
        dos::WriteWholeLine(mazovia::FromUtf8("Sól"), file);
        ASSERT_EQ(dos::FinishWholeFile(true, file), dos::WriteFailure::kNone);
        EXPECT_EQ(Read(path), c.bytes);
        // And it reads back as the same Mazovia text.
        EXPECT_EQ(Lines(path), mazovia::FromUtf8("Sól") + "|");
    }
}

} // namespace
