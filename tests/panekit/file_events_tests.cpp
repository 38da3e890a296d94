// The word a backend gets before the program puts a finished file in place (the browser keeps
// them), and a refusal of the backend's that leaves the file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "panekit/platform/file_write.h"
#include "panekit/platform/files.h"
#include "panekit/platform/internal/file_events.h"

namespace {

using platform::FileChange;

struct KeptFile {
    std::string name;
    std::string content; // the bytes the keeper saw
    FileChange change;
};

std::vector<KeptFile> kept;
dos::WriteFailure answer = dos::WriteFailure::kNone;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

dos::WriteFailure Keep(const char* name, const char* content, FileChange change) {
    kept.push_back({name, Contents(content), change});
    return answer;
}

class FileEventsTest : public testing::Test {
  protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("file-events-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        kept.clear();
        answer = dos::WriteFailure::kNone;
        platform::SetFileKeeper(Keep);
    }
    void TearDown() override {
        platform::SetFileKeeper(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }

    dos::WriteFailure Write(const char* name, const char* line, bool replace) const {
        dos::WholeFile file;
        if (dos::BeginWholeFile(Path(name).c_str(), file)) dos::WriteWholeLine(line, file);
        return dos::FinishWholeFile(replace, file);
    }

    std::filesystem::path folder;
};

TEST_F(FileEventsTest, EveryCompleteFileIsOfferedOnceWithItsBytesAFailedOrReadOneNever) {
    dos::WholeFile file;
    ASSERT_TRUE(dos::BeginWholeFile(Path("M.MEN").c_str(), file));
    dos::WriteWholeLine("menu", file);
    EXPECT_TRUE(kept.empty()) << "not before it is complete";
    ASSERT_EQ(dos::FinishWholeFile(false, file), dos::WriteFailure::kNone);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, Path("M.MEN"));
    EXPECT_EQ(kept[0].content, "menu\r\n");
    EXPECT_EQ(kept[0].change, FileChange::kCreated);

    EXPECT_EQ(Write("M.MEN", "other", false), dos::WriteFailure::kExists);
    EXPECT_EQ(kept.size(), 1u) << "a name taken already is never offered as new";

    dos::TextFile read;
    char line[16];
    ASSERT_TRUE(dos::OpenTextForReading(Path("M.MEN").c_str(), read));
    EXPECT_EQ(dos::ReadTextLine(read, line, sizeof line), 4);
    dos::CloseTextFile(read);
    EXPECT_EQ(kept.size(), 1u) << "reading writes nothing";

    ASSERT_EQ(Write("M.MEN", "second", true), dos::WriteFailure::kNone);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].content, "second\r\n");
    EXPECT_EQ(kept[1].change, FileChange::kReplaced);

    ASSERT_EQ(dos::CopyToNewFile(Path("M.MEN").c_str(), Path("M.BAK").c_str()),
              dos::WriteFailure::kNone);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2].name, Path("M.BAK"));
    EXPECT_EQ(kept[2].content, "second\r\n");

    ASSERT_TRUE(dos::AppendWhole(Path("log.csv").c_str(), "head\r\n", "line\r\n"));
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[3].content, "head\r\nline\r\n") << "the whole file after the append";
    EXPECT_EQ(kept[3].change, FileChange::kAppended);
}

// What the keeper refuses (a full browser storage, storage switched off) is not written: the
// failure is the keeper's, the old file stays whole and no temporary file is left.
TEST_F(FileEventsTest, ARefusedFileIsReportedAsNotWrittenAndTheOldOneStays) {
    ASSERT_EQ(Write("T.PTC", "old", false), dos::WriteFailure::kNone);
    ASSERT_TRUE(dos::AppendWhole(Path("log.csv").c_str(), "head\r\n", "one\r\n"));

    const struct {
        dos::WriteFailure refusal;
        const char* name;
        bool replace;
        const char* expected; // the file's bytes afterwards, "" for none
    } cases[] = {
        {dos::WriteFailure::kNoSpace, "T.PTC", true, "old\r\n"},
        {dos::WriteFailure::kNoPermission, "T.PTC", true, "old\r\n"},
        {dos::WriteFailure::kNoSpace, "NEW.PTC", false, ""},
        {dos::WriteFailure::kExists, "T.BAK", false, ""},
    };
    for (const auto& c : cases) {
        answer = c.refusal;
        EXPECT_EQ(Write(c.name, "new", c.replace), c.refusal) << c.name;
        EXPECT_EQ(Contents(Path(c.name)), c.expected) << c.name;
    }
    answer = dos::WriteFailure::kNoSpace;
    EXPECT_FALSE(dos::AppendWhole(Path("log.csv").c_str(), "head\r\n", "two\r\n"));
    EXPECT_EQ(Contents(Path("log.csv")), "head\r\none\r\n") << "the refused line is taken back";

    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 2) << "only T.PTC and log.csv: no temporary file stays";
}

} // namespace
