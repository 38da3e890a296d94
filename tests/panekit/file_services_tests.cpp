// The platform's file services: a file is written whole or not at all and the failure says
// why; only regular files are opened for reading and the refusal says why.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "panekit/platform/file_read.h"
#include "panekit/platform/file_write.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// The body runs in a child that has given up root's rights (the superuser reads and writes
// everything); its result is the child's exit code, 0 for true.
bool AsUnprivileged(const std::function<bool()>& body) {
    if (geteuid() != 0) return body();
    const pid_t child = fork();
    if (child == 0) _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 && body() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class FileServicesTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "file-services-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        chmod(dir.c_str(), 0777);
        file = dir / "CH-TEST.PTC";
    }
    void TearDown() override {
        chmod(dir.c_str(), 0755);
        fs::remove_all(dir);
    }

    dos::WriteFailure Write(const std::string& bytes, bool replace) {
        dos::WholeFile out;
        if (dos::BeginWholeFile(file.c_str(), out)) dos::WriteWholeBytes(bytes, out);
        return dos::FinishWholeFile(replace, out);
    }

    fs::path dir, file;
};

TEST_F(FileServicesTest, AWholeFileAppearsOnlyWhenFinished) {
    const mode_t saved = umask(022);
    dos::WholeFile out;
    ASSERT_TRUE(dos::BeginWholeFile(file.c_str(), out));
    dos::WriteWholeLine("Tlen", out);
    EXPECT_FALSE(fs::exists(file)) << "nothing under the final name while it is written";
    EXPECT_EQ(dos::FinishWholeFile(false, out), dos::WriteFailure::kNone);
    EXPECT_EQ(ReadBytes(file), "Tlen\r\n");
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"CH-TEST.PTC"});
    umask(saved);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

// A file written whole keeps the rights of the one it replaces, a copy those of its original;
// a new file gets the user's default, so a private umask gives a private file.
TEST_F(FileServicesTest, WrittenFilesKeepThePermissionsOfWhatTheyReplaceOrCopy) {
    const struct {
        const char* what;
        int oldMode; // -1: no file there before
        mode_t umask;
        int expected;
    } cases[] = {
        {"new, usual umask", -1, 022, 0644},
        {"new, private umask", -1, 077, 0600},
        {"new, group umask", -1, 002, 0664},
        {"new, a mask that would shut the owner out", -1, 0777, 0600},
        {"replacing a private file", 0600, 022, 0600},
        {"replacing a group file", 0640, 077, 0640},
        {"replacing an open file", 0666, 022, 0666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        if (c.oldMode >= 0) {
            WriteBytes(file, "old");
            chmod(file.c_str(), static_cast<mode_t>(c.oldMode));
        }
        const mode_t saved = umask(c.umask);
        const dos::WriteFailure written = Write("new", true);
        const fs::path copy = dir / "CH-TEST.BAK";
        fs::remove(copy);
        const dos::WriteFailure copied = dos::CopyToNewFile(file.c_str(), copy.c_str());
        umask(saved);
        ASSERT_EQ(written, dos::WriteFailure::kNone);
        ASSERT_EQ(copied, dos::WriteFailure::kNone);
        struct stat st;
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(static_cast<int>(st.st_mode & 07777), c.expected);
        ASSERT_EQ(stat(copy.c_str(), &st), 0);
        EXPECT_EQ(static_cast<int>(st.st_mode & 07777), c.expected) << "the copy";
        EXPECT_EQ(ReadBytes(copy), "new");
    }
}

// What a killed write left is cleared at the next start; what may be a write going on now, or
// anything not of the programs' own pattern, stays.
TEST_F(FileServicesTest, StaleTemporaryFilesOfOurOwnPatternAreRemoved) {
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {"CH-TEST.PTC.ab12CD", true, true},
        {"CH-TEST.PTC.Zz09yY", true, true},
        {"CH-TEST.PTC.ab12CE", false, false}, // a write going on now
        {"CH-TEST.PTC.ab12C", true, false},   // five characters: not mkstemp's
        {"CH-TEST.PTC.ab-2CD", true, false},
        {"OTHER.TXT.ab12CD", true, false}, // not a name of ours
        {"CH-TEST.PTC", true, false},
    };
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const auto& c : cases) {
        WriteBytes(dir / c.name, "x");
        if (c.old) fs::last_write_time(dir / c.name, old);
    }
    fs::create_directory(dir / "CH-TEST.PTC.folder");
    fs::last_write_time(dir / "CH-TEST.PTC.folder", old);
    fs::create_symlink(dir / "CH-TEST.PTC", dir / "CH-TEST.PTC.link12");
    const int removed = dos::RemoveStaleWholeFiles(
        dir.c_str(), [](std::string_view name) { return name == "CH-TEST.PTC"; }, 3600);
    EXPECT_EQ(removed, 2);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / "CH-TEST.PTC.folder"));
    EXPECT_TRUE(fs::is_symlink(dir / "CH-TEST.PTC.link12"));
}

TEST_F(FileServicesTest, AnExistingFileIsReplacedOnlyWhenAsked) {
    WriteBytes(file, "teacher's");
    EXPECT_EQ(Write("sample", false), dos::WriteFailure::kExists);
    EXPECT_EQ(ReadBytes(file), "teacher's");
    EXPECT_EQ(Write("sample", true), dos::WriteFailure::kNone);
    EXPECT_EQ(ReadBytes(file), "sample");
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"CH-TEST.PTC"});
}

// Files larger than the limit cannot be written, as on a full disk.
TEST_F(FileServicesTest, AFullDiskLeavesTheOldFileAndNoTemporaryOne) {
    WriteBytes(file, "old");
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limit);
    const dos::WriteFailure replaced = Write(std::string(1000, 'x'), true);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(replaced, dos::WriteFailure::kNoSpace);
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"CH-TEST.PTC"});
}

TEST_F(FileServicesTest, AReadOnlyFolderIsNamedAsTheReason) {
    chmod(dir.c_str(), 0555);
    EXPECT_TRUE(
        AsUnprivileged([this] { return Write("x", false) == dos::WriteFailure::kNoPermission; }));
    EXPECT_TRUE(NamesIn(dir).empty());
}

TEST_F(FileServicesTest, NamesThatCannotBeWrittenSaySo) {
    dos::WholeFile out;
    EXPECT_FALSE(dos::BeginWholeFile("", out));
    EXPECT_EQ(dos::FinishWholeFile(false, out), dos::WriteFailure::kBadName);
    EXPECT_FALSE(dos::BeginWholeFile(std::string(600, 'a').c_str(), out));
    EXPECT_EQ(out.failure, dos::WriteFailure::kBadName);
    EXPECT_FALSE(dos::BeginWholeFile((dir / "missing" / "x").c_str(), out));
    EXPECT_EQ(out.failure, dos::WriteFailure::kOther);
}

TEST_F(FileServicesTest, AnAbandonedFileLeavesNothing) {
    dos::WholeFile out;
    ASSERT_TRUE(dos::BeginWholeFile(file.c_str(), out));
    dos::WriteWholeLine("half", out);
    dos::AbandonWholeFile(out);
    EXPECT_TRUE(NamesIn(dir).empty());
}

TEST_F(FileServicesTest, ACopyNeverReplacesAFile) {
    WriteBytes(file, "teacher's");
    EXPECT_EQ(dos::CopyToNewFile(file.c_str(), (dir / "CH-TEST.BAK").c_str()),
              dos::WriteFailure::kNone);
    EXPECT_EQ(ReadBytes(dir / "CH-TEST.BAK"), "teacher's");
    WriteBytes(file, "newer");
    EXPECT_EQ(dos::CopyToNewFile(file.c_str(), (dir / "CH-TEST.BAK").c_str()),
              dos::WriteFailure::kExists);
    EXPECT_EQ(ReadBytes(dir / "CH-TEST.BAK"), "teacher's");
    EXPECT_EQ(dos::CopyToNewFile((dir / "missing").c_str(), (dir / "x").c_str()),
              dos::WriteFailure::kOther);
}

struct ReadCase {
    const char* what;
    std::function<void(const fs::path&)> make;
    dos::ReadFailure expected;
};

TEST_F(FileServicesTest, OnlyRegularFilesOpenAndEveryRefusalSaysWhy) {
    const ReadCase cases[] = {
        {"a regular file", [](const fs::path& p) { WriteBytes(p, "Tlen\r\n"); },
         dos::ReadFailure::kNone},
        {"nothing", [](const fs::path&) {}, dos::ReadFailure::kMissing},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         dos::ReadFailure::kNotRegular},
        {"a pipe without a writer", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
         dos::ReadFailure::kNotRegular},
        {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         dos::ReadFailure::kNotRegular},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("nowhere", p); },
         dos::ReadFailure::kMissing},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        c.make(file);
        EXPECT_EQ(dos::ProbeReadable(file.c_str()), c.expected);
        dos::TextFile text;
        EXPECT_EQ(dos::OpenTextFile(file.c_str(), text), c.expected);
        EXPECT_EQ(text.handle != nullptr, c.expected == dos::ReadFailure::kNone);
        dos::CloseTextFile(text);
        char buffer[64];
        long size = -1;
        EXPECT_EQ(dos::ReadRegularFile(file.c_str(), buffer, sizeof buffer, size), c.expected);
    }
}

TEST_F(FileServicesTest, AFileWithoutReadPermissionIsNotMissing) {
    WriteBytes(file, "Tlen\r\n");
    chmod(file.c_str(), 0);
    EXPECT_TRUE(AsUnprivileged(
        [this] { return dos::ProbeReadable(file.c_str()) == dos::ReadFailure::kNoPermission; }));
}

TEST_F(FileServicesTest, AWholeReadFailsWhenTheFileDoesNotFit) {
    WriteBytes(file, std::string(100, 'x'));
    char buffer[100];
    long size = -1;
    EXPECT_EQ(dos::ReadRegularFile(file.c_str(), buffer, 100, size), dos::ReadFailure::kNone);
    EXPECT_EQ(size, 100);
    EXPECT_EQ(dos::ReadRegularFile(file.c_str(), buffer, 99, size), dos::ReadFailure::kOther);
}

} // namespace
