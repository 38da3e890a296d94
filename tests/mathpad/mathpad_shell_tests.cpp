// mathpad's teacher password dialog on the headless backend.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "mathpad/shell/password.h"
#include "panekit/mouse.h"
#include "panekit/platform/password_hash.h"
#include "panekit/platform/settings_files.h"
#include "tests/support/headless_session.h"
#include "tests/support/test_folder.h"
#include "tests/support/trace_capture.h"

namespace fs = std::filesystem;

namespace {

class TeacherPasswordTest : public testing::Test {
  protected:
    void SetUp() override {
        unsetenv("MATHPAD_TEACHER_PASSWORD");
        // No settings file of the machine's is read.
        setenv(dos::kSettingsFolderVariable, "/nonexistent-panekit-settings", 1);
        FindTeacherPassword();
        InitMouse();
        HideMouse();
    }
    void TearDown() override {
        unsetenv("MATHPAD_TEACHER_PASSWORD");
        unsetenv(dos::kSettingsFolderVariable);
        MousePresent = 0;
    }

    static uint8_t Ask(const char* script) {
        QueueInput(script);
        return AskTeacherPassword(99, 44);
    }
};

TEST_F(TeacherPasswordTest, OnlyTheShippedValueOpensTeacherMode) {
    const struct {
        const char* script;
        uint8_t expected;
    } cases[] = {
        {"type pitagor\nkey Enter\n", 1},
        {"type pitagor\nclick 170 130\n", 1}, // a click on "&OK"
        {"type Pitagor\nkey Enter\n", 0},     // case counts
        {"type pitago\nkey Enter\n", 0},
        {"type pitagorr\nkey Enter\n", 0},
        {"type pitagor\nkey Esc\n", 0},
        {"type pitagor\nkey Alt+A\n", 0}, // "&Anuluj"
        {"key Enter\n", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ask(c.script), c.expected) << c.script;
}

TEST_F(TeacherPasswordTest, TheSettingReplacesTheShippedValue) {
    setenv("MATHPAD_TEACHER_PASSWORD", "Tajne-9", 1);
    FindTeacherPassword();
    EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 0);
    EXPECT_EQ(Ask("type Tajne-9\nkey Enter\n"), 1);
}

// A setting nobody could type must not leave the shipped password (which stands in the public
// sources) in force: teacher mode stays locked for the run.
TEST_F(TeacherPasswordTest, ASettingNobodyCouldTypeLocksTeacherMode) {
    const std::string longest(29, 'k');
    const struct {
        std::string setting;
        bool used;
    } cases[] = {
        {longest, true},      {longest + "k", false}, // one more than the field holds
        {"zażółć", false},                            // mathpad's field takes no Polish letters
        {"tab\there", false}, {"tilde~", false},      {"snow☃", false}, // no Mazovia byte at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        setenv("MATHPAD_TEACHER_PASSWORD", c.setting.c_str(), 1);
        FindTeacherPassword();
        EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 0);
        if (c.used) {
            EXPECT_EQ(Ask(("type " + c.setting + "\nkey Enter\n").c_str()), 1);
        }
    }
    // The next start without the setting opens with the shipped one again.
    unsetenv("MATHPAD_TEACHER_PASSWORD");
    FindTeacherPassword();
    EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 1);
}

// The administrator's settings file, in a folder of the test's own: only a file and folder
// that root alone may change are believed, and then the environment is not read.
TEST_F(TeacherPasswordTest, TheAdministratorsHashOpensTeacherModeAndABrokenFileLocksIt) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a file only root may change";
    const fs::path folder = OwnTestFolder("teacher_password");
    const fs::path file = folder / "mathpad-teacher-password";
    dos::PasswordHash hash;
    ASSERT_TRUE(dos::HashPassword("Tajne-9", hash));
    const struct {
        const char* what;
        std::string contents;
        int fileMode, folderMode;
        bool opens;
    } cases[] = {
        {"the hash", std::string("# comment\n") + hash.text + "\n", 0644, 0755, true},
        {"the hash without a line end", hash.text, 0600, 0700, true},
        {"a file others may write", hash.text, 0666, 0755, false},
        {"a folder others may write", hash.text, 0644, 0777, false},
        {"no hash in it", "Tajne-9\n", 0644, 0755, false},
        {"a hash of a weak method", "$1$abcdefgh$wtihmXUBaUDqkTIcGP7hs0\n", 0644, 0755, false},
        {"an empty file", "", 0644, 0755, false},
    };
    setenv(dos::kSettingsFolderVariable, folder.c_str(), 1);
    // Whatever the environment says, the file decides.
    setenv("MATHPAD_TEACHER_PASSWORD", "pitagor", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(file, c.contents);
        chmod(file.c_str(), static_cast<mode_t>(c.fileMode));
        chmod(folder.c_str(), static_cast<mode_t>(c.folderMode));
        FindTeacherPassword();
        EXPECT_EQ(Ask("type Tajne-9\nkey Enter\n"), c.opens ? 1 : 0);
        EXPECT_EQ(Ask("type Tajne-8\nkey Enter\n"), 0);
        EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 0);
        EXPECT_EQ(Ask("key Enter\n"), 0);
    }
    chmod(folder.c_str(), 0755);
    fs::remove(file);
    fs::create_directory(file);
    FindTeacherPassword();
    EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 0) << "a folder in its place locks too";
    unsetenv(dos::kSettingsFolderVariable);
    fs::remove_all(folder);
}

TEST_F(TeacherPasswordTest, AnEmptySettingNeverLetsAnEmptyEntryThrough) {
    setenv("MATHPAD_TEACHER_PASSWORD", "", 1);
    FindTeacherPassword();
    EXPECT_EQ(Ask("key Esc\n"), 0);
    EXPECT_EQ(Ask("key Enter\n"), 0);
    EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 1);
}

TEST_F(TeacherPasswordTest, TheTypedPasswordNeverReachesTheTrace) {
    std::vector<std::string> lines =
        TraceLinesOf([] { EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 1); });
    bool stars = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("pitagor"), std::string::npos) << line;
        stars |= line.find("\"*******\"") != std::string::npos;
    }
    EXPECT_TRUE(stars);
}

} // namespace
