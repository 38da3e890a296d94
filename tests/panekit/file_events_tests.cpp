// The word a backend gets when the program finished writing a file (the browser keeps them).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "panekit/platform/file_write.h"
#include "panekit/platform/files.h"
#include "panekit/platform/internal/file_events.h"

namespace {

int filesWritten = 0;

void CountWrite() {
    ++filesWritten;
}

class FileEventsTest : public testing::Test {
  protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("file-events-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        filesWritten = 0;
        platform::SetFileWrittenHandler(CountWrite);
    }
    void TearDown() override {
        platform::SetFileWrittenHandler(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

TEST_F(FileEventsTest, AWholeFileIsReportedOnceInPlaceAFailedOrReadOneNever) {
    dos::WholeFile file;
    ASSERT_TRUE(dos::BeginWholeFile(Path("M.MEN").c_str(), file));
    dos::WriteWholeLine("menu", file);
    EXPECT_EQ(filesWritten, 0) << "not before it is complete";
    ASSERT_EQ(dos::FinishWholeFile(false, file), dos::WriteFailure::kNone);
    EXPECT_EQ(filesWritten, 1);

    dos::WholeFile again;
    ASSERT_TRUE(dos::BeginWholeFile(Path("M.MEN").c_str(), again));
    dos::WriteWholeLine("menu", again);
    EXPECT_EQ(dos::FinishWholeFile(false, again), dos::WriteFailure::kExists);
    EXPECT_EQ(filesWritten, 1) << "a write that failed leaves nothing new";

    dos::TextFile read;
    char line[16];
    ASSERT_TRUE(dos::OpenTextForReading(Path("M.MEN").c_str(), read));
    EXPECT_EQ(dos::ReadTextLine(read, line, sizeof line), 4);
    dos::CloseTextFile(read);
    EXPECT_EQ(filesWritten, 1) << "reading writes nothing";

    ASSERT_EQ(dos::CopyToNewFile(Path("M.MEN").c_str(), Path("M.BAK").c_str()),
              dos::WriteFailure::kNone);
    EXPECT_EQ(filesWritten, 2);

    ASSERT_TRUE(dos::AppendWhole(Path("log.csv").c_str(), "head\r\n", "line\r\n"));
    EXPECT_EQ(filesWritten, 3);
}

} // namespace
