// chempad against broken data files and disks: a full disk, a read-only folder, files that are
// there but cannot be read (no permission, a folder, a pipe, a device), a pipe for a font.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/chempad_run.h"
#include "tests/support/run_program.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string kNotWritten = "Nie mogę zapisać pliku: CH-TEST.PTC       ";
const std::string kInfoUnreadable = "Nie mogę odczytać pliku: CH-INFO.PTC      ";
const std::string kTestUnreadable = "Nie mogę odczytać pliku: CH-TEST.PTC      ";

// A folder to run in with the fonts, and the information texts unless told otherwise.
fs::path RunFolder(bool withInfo) {
    fs::path dir = ScratchDir();
    fs::copy(kChempadDataDir, dir / "DATA", fs::copy_options::recursive);
    if (withInfo) fs::copy(INFO_FIXTURE, dir / "CH-INFO.PTC");
    return dir;
}

RunResult RunIn(const fs::path& dir, const std::string& script, bool unprivileged = false,
                long fileSizeLimit = 0) {
    RunRequest request;
    request.program = CHEMPAD_PATH;
    request.script = script;
    request.args = {"--clock", "2024-03-13 10:30:00.00"};
    request.runIn = dir.string();
    request.unprivileged = unprivileged;
    request.fileSizeLimit = fileSizeLimit;
    request.timeoutSeconds = 20;
    return RunProgram(request);
}

const std::vector<std::string> kFontsAndInfo = {"CH-INFO.PTC", "DATA"};

TEST(ChempadFileFaults, AFullDiskLeavesNoSampleAndTheNextStartWritesIt) {
    const fs::path dir = RunFolder(true);
    // The sample takes 736 bytes.
    RunResult full = RunIn(dir, "key Space\nkey Enter\nkey Enter\n", false, 200);
    ASSERT_EQ(full.exitCode, 3) << full.err;
    EXPECT_EQ(CountText("Brakuje pliku: CH-TEST.PTC                ", full), 1);
    EXPECT_EQ(CountText(kNotWritten, full), 1);
    EXPECT_EQ(CountText("Brak miejsca na dysku.", full), 1);
    EXPECT_EQ(NamesIn(dir), kFontsAndInfo) << "neither the file nor a temporary one is left";

    RunResult roomy = RunIn(dir, "key Space\nkey Enter\n");
    ASSERT_EQ(roomy.exitCode, 3) << roomy.err;
    EXPECT_EQ(CountText(kNotWritten, roomy), 0);
    EXPECT_EQ(ReadWhole(dir / "CH-TEST.PTC").size(), 736u);
}

TEST(ChempadFileFaults, AReadOnlyFolderSaysWhyNoSampleWasWritten) {
    const fs::path dir = RunFolder(true);
    chmod(dir.c_str(), 0555);
    // The sample would go to the user's data folder; here that cannot be made either.
    RunRequest request;
    request.program = CHEMPAD_PATH;
    request.script = "key Space\nkey Enter\nkey Enter\n";
    request.args = {"--clock", "2024-03-13 10:30:00.00"};
    request.runIn = dir.string();
    request.unprivileged = true;
    request.env = {{"XDG_DATA_HOME", (dir / "user-data").string()}};
    request.timeoutSeconds = 20;
    RunResult run = RunProgram(request);
    chmod(dir.c_str(), 0755);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText(kNotWritten, run), 1);
    EXPECT_EQ(CountText("Brak prawa zapisu w tym katalogu.", run), 1);
    EXPECT_EQ(NamesIn(dir), kFontsAndInfo);
}

// A short menu in a folder that may not be written cannot be replaced: the sample goes to the
// user's data folder with one warning, and from the next F8 on the extra menu opens from it.
TEST(ChempadFileFaults, AShortMenuInAReadOnlyFolderGivesWayToTheUsersSample) {
    const fs::path dir = RunFolder(true);
    std::ofstream(dir / "CH-TEST.PTC", std::ios::binary) << "Nasz test\r\nH2O\r\n";
    std::ofstream(dir / "Ch-Menu.MEN", std::ios::binary) << "Tlen\r\nWodór\r\n";
    const fs::path users = ScratchDir() / "user-data";
    fs::create_directories(users);
    chmod(users.c_str(), 0777);
    chmod(dir.c_str(), 0555);
    RunRequest request;
    request.program = CHEMPAD_PATH;
    request.script = "key Space\nkey F8\nkey Enter\nkey F8\nwait 20000\nkey Esc\nkey F8\n"
                     "wait 20000\nkey Esc\n";
    request.args = {"--clock", "2024-03-13 10:30:00.00"};
    request.runIn = dir.string();
    request.unprivileged = true;
    request.env = {{"XDG_DATA_HOME", users.string()}};
    request.timeoutSeconds = 20;
    RunResult run = RunProgram(request);
    chmod(dir.c_str(), 0755);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText("Menu powinno mieć minimum trzy pozycje.   ", run), 1);
    EXPECT_EQ(CountText("Plik o tej nazwie już istnieje.", run), 0);
    EXPECT_EQ(CountText("Menu dodatkowe   000 z 7", run), 2) << "the list opens at each later F8";
    EXPECT_EQ(ReadWhole(dir / "Ch-Menu.MEN"), "Tlen\r\nWodór\r\n") << "the teacher's file stays";
    EXPECT_EQ(ReadWhole(users / "panekit-tutors" / "Ch-Menu.MEN").substr(0, 7), "Amper\r\n");
}

// Writes killed midway leave temporary files beside the teacher's files; the next start clears
// those older than an hour and leaves a younger one (a write of another chempad now).
TEST(ChempadFileFaults, StaleTemporaryFilesAreRemovedAtStart) {
    const fs::path dir = RunFolder(true);
    std::ofstream(dir / "CH-TEST.PTC", std::ios::binary) << "Nasz test\r\nH2O\r\n";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(3);
    for (const char* name : {"CH-TEST.PTC.a1B2c3", "Ch-Menu.MEN.zZ9y8X", "Ch-Menu.B07.Qq1234"}) {
        std::ofstream(dir / name) << "part";
        fs::last_write_time(dir / name, old);
    }
    std::ofstream(dir / "Ch-Menu.MEN.young1") << "part";
    std::ofstream(dir / "notes.txt.a1B2c3") << "teacher's";
    fs::last_write_time(dir / "notes.txt.a1B2c3", old);
    RunResult run = RunIn(dir, "key Space\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(NamesIn(dir),
              (std::vector<std::string>{"CH-INFO.PTC", "CH-TEST.PTC", "Ch-Menu.MEN.young1", "DATA",
                                        "notes.txt.a1B2c3"}));
}

struct UnreadableCase {
    const char* what;
    // Puts something that is not a readable file at the path.
    void (*make)(const fs::path& path);
    const char* reason;
};

const UnreadableCase kUnreadable[] = {
    {"no read permission",
     [](const fs::path& path) {
         fs::copy(INFO_FIXTURE, path);
         chmod(path.c_str(), 0);
     },
     "Brak prawa odczytu."},
    {"a folder", [](const fs::path& path) { fs::create_directory(path); },
     "To nie jest zwykły plik."},
    {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0644); },
     "To nie jest zwykły plik."},
    {"a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
     "To nie jest zwykły plik."},
};

// The start warns once, a click on hydrogen's cell once more, and neither hangs nor claims the
// topic is missing.
TEST(ChempadFileFaults, AnInfoFileThatCannotBeReadHasItsOwnWarning) {
    for (const UnreadableCase& c : kUnreadable) {
        SCOPED_TRACE(c.what);
        const fs::path dir = RunFolder(false);
        c.make(dir / "CH-INFO.PTC");
        std::ofstream(dir / "CH-TEST.PTC", std::ios::binary) << "Nasz test\r\nH2O\r\n";
        RunResult run =
            RunIn(dir, "key Space\nkey Enter\nclick 40 60\nkey Enter\nkey Ctrl+Q\n", true);
        ASSERT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(CountText(kInfoUnreadable, run), 2);
        EXPECT_EQ(CountText(c.reason, run), 2);
        EXPECT_FALSE(AnyTextStartsWith(run, "Nie mogę znaleźć"));
        EXPECT_FALSE(AnyTextStartsWith(run, "Brakuje pliku"));
    }
}

TEST(ChempadFileFaults, ATestFileThatCannotBeReadIsWarnedAboutAndKept) {
    const fs::path dir = RunFolder(true);
    fs::create_directory(dir / "CH-TEST.PTC");
    RunResult run = RunIn(dir, "key Space\nkey Enter\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText(kTestUnreadable, run), 1);
    EXPECT_EQ(CountText("To nie jest zwykły plik.", run), 1);
    EXPECT_TRUE(fs::is_directory(dir / "CH-TEST.PTC"));
}

TEST(ChempadFileFaults, APipeForAFontEndsTheStartInsteadOfWaiting) {
    const fs::path dir = RunFolder(true);
    fs::remove(dir / "DATA" / "SANS.CHR");
    ASSERT_EQ(mkfifo((dir / "DATA" / "SANS.CHR").c_str(), 0644), 0);
    RunResult run = RunIn(dir, "key Space\n");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_NE(run.err.find("DATA/SANS.CHR: not a regular file"), std::string::npos) << run.err;
}

} // namespace
