// The word a backend gets when the program finished writing a file (the browser keeps them).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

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

TEST_F(FileEventsTest, AWrittenFileIsReportedWhenClosedAReadOneNever) {
    dos::TextFile file;
    ASSERT_TRUE(dos::CreateTextFile(Path("A.PTC").c_str(), file));
    ASSERT_TRUE(dos::WriteTextLine(file, "line"));
    EXPECT_EQ(filesWritten, 0) << "not before it is complete";
    dos::CloseTextFile(file);
    EXPECT_EQ(filesWritten, 1);

    char line[16];
    ASSERT_TRUE(dos::OpenTextForReading(Path("A.PTC").c_str(), file));
    EXPECT_EQ(dos::ReadTextLine(file, line, sizeof line), 4);
    dos::CloseTextFile(file);
    EXPECT_EQ(filesWritten, 1);

    ASSERT_TRUE(dos::OpenTextForAppending(Path("A.PTC").c_str(), file));
    dos::CloseTextFile(file);
    EXPECT_EQ(filesWritten, 1) << "opened for appending, nothing written";
}

TEST_F(FileEventsTest, AWholeFileIsReportedOnceInPlaceAFailedOneNever) {
    dos::TempFile temp;
    dos::TextFile file;
    ASSERT_TRUE(dos::CreateTempFile(Path("M.MEN").c_str(), temp, file));
    ASSERT_TRUE(dos::WriteTextLine(file, "menu"));
    ASSERT_TRUE(dos::CommitTempFile(true, false, temp, file));
    EXPECT_EQ(filesWritten, 1);

    ASSERT_TRUE(dos::CreateTempFile(Path("N.MEN").c_str(), temp, file));
    ASSERT_TRUE(dos::WriteTextLine(file, "menu"));
    EXPECT_FALSE(dos::CommitTempFile(false, false, temp, file));
    EXPECT_EQ(filesWritten, 1) << "a write that failed leaves nothing new";

    ASSERT_TRUE(dos::CopyToNewFile(Path("M.MEN").c_str(), Path("M.BAK").c_str()));
    EXPECT_EQ(filesWritten, 2);
}

} // namespace
