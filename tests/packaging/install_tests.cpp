// The installed programs: `cmake --install` into a prefix of the test's own, then both
// programs started headless from there, chempad from an empty folder it may not write.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// Width and height from a PNG file's header; 0 when it is none.
int SquareSide(const fs::path& path) {
    const std::string bytes = ReadBytes(path);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return 0;
    auto big32 = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    return big32(16) == big32(20) ? big32(16) : 0;
}

class Installed : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        root = fs::temp_directory_path() / ("panekit-install-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // Whoever runs the installed programs must reach them.
        fs::permissions(root, fs::perms::all);
        prefix = root / "prefix";
        RunRequest install;
        install.program = CMAKE_COMMAND;
        install.args = {"--install", BUILD_DIR, "--prefix", prefix.string()};
        install.harnessOptions = false;
        const RunResult run = RunProgram(install);
        installed = run.exitCode == 0;
        installLog = run.out + run.err;
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void SetUp() override { ASSERT_TRUE(installed) << installLog; }

    static inline fs::path root, prefix;
    static inline bool installed = false;
    static inline std::string installLog;
};

TEST_F(Installed, EverythingLandsInTheUsualLayout) {
    for (const char* file :
         {"bin/mathpad", "bin/chempad", "share/panekit-tutors/CH-INFO.PTC",
          "share/panekit-tutors/CH-INFO-UTF-8.PTC", "share/panekit-tutors/DATA/TRIP.CHR",
          "share/panekit-tutors/DATA/BOLD.CHR", "share/applications/mathpad.desktop",
          "share/applications/chempad.desktop", "share/panekit-tutors/Ch-Menu.MEN",
          "share/man/man1/mathpad.1.gz", "share/man/man1/chempad.1.gz",
          "share/doc/panekit-tutors/poradnik-nauczyciela.md", "share/doc/panekit-tutors/copyright",
          "share/doc/panekit-tutors/changelog.gz",
          "share/metainfo/" APPSTREAM_PREFIX ".mathpad.metainfo.xml",
          "share/metainfo/" APPSTREAM_PREFIX ".chempad.metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    EXPECT_EQ(fs::status(prefix / "bin/chempad").permissions() & fs::perms::others_exec,
              fs::perms::others_exec);
    for (int size : {16, 32, 48, 64, 128, 256})
        for (const char* program : {"mathpad", "chempad"}) {
            const std::string side = std::to_string(size);
            const fs::path icon = prefix / "share/icons/hicolor" / (side + "x" + side) / "apps" /
                                  (std::string(program) + ".png");
            EXPECT_EQ(SquareSide(icon), size) << icon;
        }
}

TEST_F(Installed, ChempadStartsInAnEmptyReadOnlyFolderAndWritesItsSamplesForTheUser) {
    const fs::path folder = root / "read-only";
    const fs::path userData = root / "user-data";
    fs::create_directories(folder);
    fs::create_directories(userData);
    fs::permissions(userData, fs::perms::all);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    RunRequest request;
    request.program = (prefix / "bin/chempad").string();
    request.runIn = folder.string();
    request.unprivileged = true;
    request.env = {{"XDG_DATA_HOME", userData.string()}};
    request.args = {"--clock", "2024-03-13 10:30:00.00"};
    // Any key, the missing compounds test; oxygen's cell; the extra menu, the installed one;
    // the end.
    request.script = "key Space\nkey Enter\n"
                     "click 553 110\nwait 50\nkey Esc\n"
                     "key F8\nwait 50\nkey Enter\n"
                     "key Ctrl+Q\n";
    const RunResult run = RunProgram(request);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(FindText("Brakuje pliku: CH-TEST.PTC                ", run), nullptr);
    // The table, then oxygen's topic from the installed information texts.
    EXPECT_NE(FindText("Metaloidy", run), nullptr);
    EXPECT_NE(FindText("Informacja o pierwiastku", run), nullptr);
    EXPECT_NE(FindText(" Tlen (O), łac. Oxygenium", run), nullptr);
    for (const TraceRecord& r : run.trace)
        EXPECT_EQ(r.text.find("CH-INFO.PTC"), std::string::npos) << r.text;

    // The installed extra menu: the twelve items the run folder has, not the sample's eight.
    EXPECT_NE(FindText("Menu dodatkowe   000 z 11", run), nullptr);

    EXPECT_TRUE(fs::is_empty(folder));
    const fs::path samples = userData / "panekit-tutors";
    EXPECT_EQ(ReadBytes(samples / "CH-TEST.PTC").substr(0, 7), "Zwi\x86zki");
    EXPECT_FALSE(fs::exists(samples / "Ch-Menu.MEN"));
    EXPECT_EQ(ReadBytes(prefix / "share/panekit-tutors/Ch-Menu.MEN"),
              ReadBytes(fs::path(BUILD_DIR) / "chempad-run/Ch-Menu.MEN"));
}

// The guide's recipe for own texts: the installed UTF-8 copy, saved as the user's CH-INFO.PTC
// by an editor (here with one topic line changed), is what chempad then shows.
TEST_F(Installed, TheUtf8CopyEditedAsTheUsersInformationTextsIsShown) {
    const fs::path userData = root / "recipe-data";
    const fs::path own = userData / "panekit-tutors" / "CH-INFO.PTC";
    fs::create_directories(own.parent_path());
    std::string texts = ReadBytes(prefix / "share/panekit-tutors/CH-INFO-UTF-8.PTC");
    // The first line of oxygen's own topic (other topics quote it too).
    const std::string line = " Tlen (O), łac. Oxygenium";
    const size_t at = texts.find("\r\nTlen\r\n" + line) + 8;
    ASSERT_NE(at, std::string::npos + 8);
    texts.replace(at, line.size(), line + ", nasz opis");
    WriteBytes(own, texts);
    fs::permissions(root / "recipe-data", fs::perms::all, fs::perm_options::add);
    fs::permissions(own.parent_path(), fs::perms::all, fs::perm_options::add);
    RunRequest request;
    request.program = (prefix / "bin/chempad").string();
    request.runIn = own.parent_path().string();
    request.unprivileged = true;
    request.env = {{"XDG_DATA_HOME", userData.string()}};
    request.args = {"--clock", "2024-03-13 10:30:00.00"};
    request.script = "key Space\nkey Enter\nclick 553 110\nwait 50\nkey Esc\nkey Ctrl+Q\n";
    const RunResult run = RunProgram(request);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(FindText(" Tlen (O), łac. Oxygenium, nasz opis", run), nullptr);
    for (const TraceRecord& r : run.trace)
        EXPECT_EQ(r.text.find("Nie mogę odczytać"), std::string::npos) << r.text;
}

TEST_F(Installed, MathpadStartsFromThePrefix) {
    RunRequest request;
    request.program = (prefix / "bin/mathpad").string();
    request.runIn = root.string();
    request.script = "key Ctrl+Q\n";
    const RunResult run = RunProgram(request);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountWaits(1111, run), 1);
    EXPECT_NE(FindText("Wzory...", run), nullptr);
}

} // namespace

namespace {

// A desktop's own checker and the manual reader on the installed files.
TEST_F(Installed, DesktopEntriesValidateAndManualPagesRead) {
    for (const char* entry : {"mathpad.desktop", "chempad.desktop"}) {
        RunRequest validate;
        validate.program = DESKTOP_FILE_VALIDATE;
        validate.args = {(prefix / "share/applications" / entry).string()};
        validate.harnessOptions = false;
        const RunResult run = RunProgram(validate);
        EXPECT_EQ(run.exitCode, 0) << entry << ": " << run.out << run.err;
        EXPECT_EQ(run.out + run.err, "") << entry;
    }
    for (const char* page : {"mathpad", "chempad"}) {
        RunRequest man;
        man.program = MAN_PROGRAM;
        man.args = {"--warnings", "-l", (prefix / "share/man/man1" / page).string() + ".1.gz"};
        man.env = {{"MANPAGER", "cat"}, {"MANWIDTH", "80"}};
        man.harnessOptions = false;
        const RunResult run = RunProgram(man);
        EXPECT_EQ(run.exitCode, 0) << page << ": " << run.err;
        EXPECT_EQ(run.err, "") << page;
        for (const char* heading :
             {"NAME", "SYNOPSIS", "DESCRIPTION", "FILES", "ENVIRONMENT", "COPYRIGHT"})
            EXPECT_NE(run.out.find(heading), std::string::npos) << page << ": " << heading;
        EXPECT_NE(run.out.find("secondary-school pupils"), std::string::npos) << run.out;
    }
}

} // namespace

namespace {

// The software-centre entries as a software centre's own checker reads them, each naming
// screenshots the build drew.
TEST_F(Installed, SoftwareCentreEntriesValidate) {
    for (const char* program : {"mathpad", "chempad"}) {
        const fs::path entry = prefix / "share/metainfo" /
                               (std::string(APPSTREAM_PREFIX ".") + program + ".metainfo.xml");
        RunRequest validate;
        validate.program = APPSTREAMCLI;
        validate.args = {"validate", "--no-net", "--pedantic", entry.string()};
        validate.harnessOptions = false;
        const RunResult run = RunProgram(validate);
        EXPECT_EQ(run.exitCode, 0) << program << ": " << run.out << run.err;
        EXPECT_NE(run.out.find("Validation was successful."), std::string::npos) << run.out;
        // Every screenshot the entry names is one the build drew, at the screen's size.
        const std::string text = ReadBytes(entry);
        const std::string url = std::string(SCREENSHOT_URL) + "/";
        int named = 0;
        for (size_t at = text.find(url); at != std::string::npos; at = text.find(url, at + 1)) {
            const size_t end = text.find('<', at);
            const std::string name = text.substr(at + url.size(), end - at - url.size());
            const std::string bytes = ReadBytes(fs::path(SCREENSHOT_DIR) / name);
            const std::string size640x480("\0\0\2\x80\0\0\1\xe0", 8);
            EXPECT_TRUE(bytes.size() >= 24 && bytes.compare(16, 8, size640x480) == 0) << name;
            ++named;
        }
        EXPECT_GT(named, 0) << program;
        EXPECT_NE(text.find("<launchable type=\"desktop-id\">" + std::string(program) +
                            ".desktop</launchable>"),
                  std::string::npos);
    }
}

// The Debian package as Debian's checker sees it: no error and no warning. The tags of the
// information level it still gives are the ones the note of the package lists.
TEST(DebianPackage, LintianFindsNoErrorOrWarning) {
    const fs::path folder = OwnTestFolder("debian-package");
    RunRequest pack;
    pack.program = CPACK_COMMAND;
    pack.args = {"--config", std::string(BUILD_DIR) + "/CPackConfig.cmake", "-B", folder.string()};
    pack.harnessOptions = false;
    pack.timeoutSeconds = 120;
    const RunResult packed = RunProgram(pack);
    ASSERT_EQ(packed.exitCode, 0) << packed.out << packed.err;
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty()) << packed.out;

    RunRequest lint;
    lint.program = LINTIAN;
    lint.args = {"--no-cfg", "--fail-on", "error,warning", deb.string()};
    lint.harnessOptions = false;
    lint.timeoutSeconds = 120;
    const RunResult run = RunProgram(lint);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("E: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("W: "), std::string::npos) << run.out;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace

namespace {

// Every setting a program reads, by the names the teachers' guide and the README use: both
// --help and the manual page name each one.
struct SettingsRow {
    const char* program;
    std::vector<const char*> settings;
};

TEST_F(Installed, HelpAndManualPageNameEverySetting) {
    const std::vector<const char*> common = {"TUTOR_RESULTS_FILE", "TUTOR_PUPIL", "PANEKIT_PRESENT",
                                             "PANEKIT_PRESENT_LOG", "/etc/panekit-tutors/"};
    const SettingsRow rows[] = {
        {"mathpad", {"MATHPAD_TEACHER_PASSWORD"}},
        {"chempad", {"CHEMPAD_TEACHER_PASSWORD", "XDG_DATA_HOME"}},
    };
    for (const SettingsRow& row : rows) {
        RunRequest help;
        help.program = (prefix / "bin" / row.program).string();
        help.args = {"--help"};
        help.harnessOptions = false;
        const RunResult usage = RunProgram(help);
        EXPECT_EQ(usage.exitCode, 0) << row.program;

        RunRequest man;
        man.program = MAN_PROGRAM;
        man.args = {"-l", (prefix / "share/man/man1" / row.program).string() + ".1.gz"};
        man.env = {{"MANPAGER", "cat"}, {"MANWIDTH", "200"}};
        man.harnessOptions = false;
        const RunResult page = RunProgram(man);

        std::vector<const char*> all = common;
        all.insert(all.end(), row.settings.begin(), row.settings.end());
        for (const char* setting : all) {
            EXPECT_NE(usage.out.find(setting), std::string::npos)
                << row.program << " --help: " << setting;
            EXPECT_NE(page.out.find(setting), std::string::npos)
                << row.program << "(1): " << setting;
        }
    }
}

} // namespace
