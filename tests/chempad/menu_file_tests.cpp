// The extra menu's file: the sample written whole or not at all, the backups that keep a
// teacher's file, and the files that are not regular ones.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_file.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/extra_menu.h"
#include "chempad/shell/menu_file.h"
#include "panekit/platform/file_read.h"
#include "panekit/platform/file_write.h"
#include "panekit/platform/files.h"
#include "panekit/platform/graphics.h"
#include "panekit/smallboxes.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/test_folder.h"
#include "tests/support/trace_capture.h"

namespace fs = std::filesystem;

namespace {

const std::string kSample = "Amper\r\nAmperomierz\r\nNiuton\r\nTlen\r\nWat\r\nWatomierz\r\nWolt\r\n"
                            "Woltomierz\r\n";

// Files larger than this cannot be written while it lives, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

class MenuFileTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        dir = OwnTestFolder("menu_file");
        menu = dir / "Ch-Menu.MEN";
        startFolder = fs::current_path();
    }
    void TearDown() override {
        ClearInput();
        std::error_code ignored;
        fs::current_path(startFolder, ignored);
        fs::remove_all(dir, ignored);
    }

    PString MenuName() const { return PString(menu.string()); }
    // Ch-Menu.BAK and Ch-Menu.B01 to B<last> already there, each holding "kept".
    void TakeBackupNames(int last) const {
        WriteBytes(dir / "Ch-Menu.BAK", "kept");
        for (int n = 1; n <= last; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "Ch-Menu.B%02d", n);
            WriteBytes(dir / name, "kept");
        }
    }

    // The extra menu reads its file from the current folder; the tests that run it move there.
    fs::path dir, menu, startFolder;
    LineBook book;
};

TEST_F(MenuFileTest, SampleHoldsItsEightLinesAndLeavesNoTemporaryFile) {
    ASSERT_EQ(WriteSampleMenu(MenuName(), 0), dos::WriteFailure::kNone);
    EXPECT_EQ(ReadBytes(menu), kSample);
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"Ch-Menu.MEN"});
    EXPECT_EQ(CountLines(MenuName(), book), 8);
    struct stat st;
    ASSERT_EQ(stat(menu.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "readable by everyone, like any other file";
}

TEST_F(MenuFileTest, SampleReplacesAFileOnlyWhenAsked) {
    WriteBytes(menu, "Tlen\r\n");
    EXPECT_EQ(WriteSampleMenu(MenuName(), 0), dos::WriteFailure::kExists);
    EXPECT_EQ(ReadBytes(menu), "Tlen\r\n");
    EXPECT_EQ(WriteSampleMenu(MenuName(), 1), dos::WriteFailure::kNone);
    EXPECT_EQ(ReadBytes(menu), kSample);
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"Ch-Menu.MEN"});
    EXPECT_EQ(WriteSampleMenu(PString(), 1), dos::WriteFailure::kBadName)
        << "an empty name writes nothing";
}

TEST_F(MenuFileTest, AFullDiskLeavesTheOldFileWholeAndNoTemporaryFile) {
    WriteBytes(menu, "Tlen\r\nWat\r\n");
    {
        FileSizeLimit full(20);
        EXPECT_EQ(WriteSampleMenu(MenuName(), 1), dos::WriteFailure::kNoSpace);
    }
    EXPECT_EQ(ReadBytes(menu), "Tlen\r\nWat\r\n");
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"Ch-Menu.MEN"});
}

TEST_F(MenuFileTest, BackupsTakeTheFirstFreeNameAndNeverReplaceOne) {
    WriteBytes(menu, "first\r\n");
    EXPECT_EQ(std::string(BackUpMenuFile(MenuName()).View()), (dir / "Ch-Menu.BAK").string());
    WriteBytes(menu, "second\r\n");
    EXPECT_EQ(std::string(BackUpMenuFile(MenuName()).View()), (dir / "Ch-Menu.B01").string());
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.BAK"), "first\r\n");
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.B01"), "second\r\n");
    EXPECT_EQ(NamesIn(dir),
              (std::vector<std::string>{"Ch-Menu.B01", "Ch-Menu.BAK", "Ch-Menu.MEN"}));
}

// In a shared folder a teacher's private menu must not become readable through its backup or
// through the sample that replaces it.
TEST_F(MenuFileTest, BackupAndSampleOfAPrivateMenuStayPrivate) {
    WriteBytes(menu, "A\r\nB\r\n");
    chmod(menu.c_str(), 0600);
    const PString backup = BackUpMenuFile(MenuName());
    ASSERT_FALSE(backup.Empty());
    ASSERT_EQ(WriteSampleMenu(MenuName(), 1), dos::WriteFailure::kNone);
    for (const std::string& name : {std::string(backup.View()), menu.string()}) {
        struct stat st;
        ASSERT_EQ(stat(name.c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(ReadBytes(std::string(backup.View())), "A\r\nB\r\n");
}

// A name that turns up between the look and the copy (here a link that points nowhere, which
// the look does not see) is left as it is and the next name is taken.
TEST_F(MenuFileTest, ABackupNameTakenMeanwhileIsSkipped) {
    WriteBytes(menu, "first\r\n");
    fs::create_symlink(dir / "nowhere", dir / "Ch-Menu.BAK");
    EXPECT_EQ(std::string(BackUpMenuFile(MenuName()).View()), (dir / "Ch-Menu.B01").string());
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.B01"), "first\r\n");
    EXPECT_TRUE(fs::is_symlink(dir / "Ch-Menu.BAK"));
    EXPECT_FALSE(fs::exists(dir / "nowhere")) << "nothing written through the link";
}

TEST_F(MenuFileTest, TheLastFreeBackupNameIsTaken) {
    WriteBytes(menu, "last\r\n");
    TakeBackupNames(98);
    EXPECT_EQ(std::string(BackUpMenuFile(MenuName()).View()), (dir / "Ch-Menu.B99").string());
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.B99"), "last\r\n");
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.B98"), "kept");
}

TEST_F(MenuFileTest, BackupOfALargeFileWithoutLineEndsIsExact) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    WriteBytes(menu, bytes);
    ASSERT_FALSE(BackUpMenuFile(MenuName()).Empty());
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.BAK"), bytes);
}

TEST_F(MenuFileTest, NoBackupWhenEveryNameIsTakenOrTheFileCannotBeRead) {
    fs::create_directory(menu);
    EXPECT_TRUE(BackUpMenuFile(MenuName()).Empty()) << "a folder is not copied";
    fs::remove(menu);
    WriteBytes(menu, "x\r\n");
    TakeBackupNames(99);
    EXPECT_TRUE(BackUpMenuFile(MenuName()).Empty());
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.BAK"), "kept");
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.B99"), "kept");
}

TEST_F(MenuFileTest, OnlyRegularFilesOpenAndAPipeDoesNotBlock) {
    const fs::path folder = dir / "folder";
    const fs::path pipe = dir / "pipe";
    fs::create_directory(folder);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const fs::path& path : {folder, pipe}) {
        SCOPED_TRACE(path.string());
        dos::TextFile file;
        EXPECT_FALSE(dos::OpenTextForReading(path.c_str(), file));
        EXPECT_EQ(dos::ProbeReadable(path.c_str()), dos::ReadFailure::kNotRegular);
        EXPECT_EQ(CountLines(PString(path.string()), book), -1);
    }
    WriteBytes(menu, "a\r\n");
    EXPECT_EQ(dos::ProbeReadable(menu.c_str()), dos::ReadFailure::kNone);
}

TEST_F(MenuFileTest, ATemporaryFileGivenUpLeavesNothingBehind) {
    dos::WholeFile file;
    ASSERT_TRUE(dos::BeginWholeFile(menu.c_str(), file));
    dos::WriteWholeLine("half", file);
    dos::AbandonWholeFile(file);
    EXPECT_TRUE(NamesIn(dir).empty());
    EXPECT_FALSE(dos::BeginWholeFile((dir / "missing" / "x").c_str(), file))
        << "a folder that is not there";
}

// The pixels of a message box at (143, 143) with a two-line message.
std::vector<int> MessageBoxPixels() {
    std::vector<int> pixels;
    for (int y = 143; y <= 143 + 116; ++y)
        for (int x = 143; x <= 143 + 422; ++x)
            pixels.push_back(bgi::getpixel(x, y));
    return pixels;
}

// The whole extra menu in a folder of its own. The file size limit would cut the trace too, so
// the last box is compared with one drawn with the expected warning.
TEST_F(MenuFileTest, ExtraMenuWarnsInPolishWhenTheSampleCannotBeWritten) {
    fs::current_path(dir);
    WriteBytes(menu, "A\r\nB\r\n");
    // The short file is copied (6 bytes) before the sample (62 bytes) fails.
    QueueInput("key Enter\nkey Enter\n");
    {
        FileSizeLimit full(20);
        ExtraMenu(99, 99);
    }
    const std::vector<int> shown = MessageBoxPixels();
    EXPECT_EQ(ReadBytes(menu), "A\r\nB\r\n");
    EXPECT_EQ(ReadBytes(dir / "Ch-Menu.BAK"), "A\r\nB\r\n");
    EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{"Ch-Menu.BAK", "Ch-Menu.MEN"}));

    QueueInput("key Enter\n");
    ShowWarningBox(143, 143, bgi::BLACK, kLeaveDrawn, PString("Uwaga!"),
                   PStringFromUtf8("Nie mogę zapisać pliku: Ch-Menu.MEN       "
                                   "Brak miejsca na dysku."),
                   MainPane);
    EXPECT_EQ(shown, MessageBoxPixels());
}

TEST_F(MenuFileTest, ExtraMenuRefusesAFolderOfItsNameAndKeepsIt) {
    fs::current_path(dir);
    fs::create_directory(menu);
    QueueInput("key Enter\n");
    std::vector<std::string> trace = TextLinesOf([] { ExtraMenu(99, 99); });
    EXPECT_TRUE(Drawn(trace, TextLine(212, 187, 0, "Nie mogę odczytać pliku: Ch-Menu.MEN      ")));
    EXPECT_TRUE(fs::is_directory(menu));
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"Ch-Menu.MEN"});
}

} // namespace

// A teacher's short menu is replaced in the encoding it had; the sample's items are ASCII, so
// only the mark at the start shows it.
TEST_F(MenuFileTest, TheSampleReplacingAFileKeepsItsEncoding) {
    const struct {
        const char* what;
        std::string old;
        std::string start;
    } cases[] = {
        {"Mazovia", "\x8FG\r\n", ""},
        {"UTF-8", "Ćwiczenia\r\n", ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBFĆwiczenia\r\n", "\xEF\xBB\xBF"},
        {"ASCII with the mark", "\xEF\xBB\xBFTlen\r\n", "\xEF\xBB\xBF"},
    };
    for (const auto& c : cases) {
        WriteBytes(menu, c.old);
        ASSERT_EQ(WriteSampleMenu(MenuName(), 1), dos::WriteFailure::kNone) << c.what;
        EXPECT_EQ(ReadBytes(menu), c.start + kSample) << c.what;
    }
    // A new file is Mazovia, as the program's own files are.
    fs::remove(menu);
    ASSERT_EQ(WriteSampleMenu(MenuName(), 0), dos::WriteFailure::kNone);
    EXPECT_EQ(ReadBytes(menu), kSample);
}
