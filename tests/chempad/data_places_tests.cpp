// Where chempad finds its data files (working folder, user's data folder, installed folder)
// and where the files it writes go when the working folder is read-only.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "chempad/shell/chem_shell.h"
#include "chempad/shell/data_places.h"

namespace fs = std::filesystem;

namespace {

// The user and group "nobody".
constexpr uid_t kNobody = 65534;

class DataPlacesTest : public testing::Test {
  protected:
    void SetUp() override {
        startFolder = fs::current_path();
        root = fs::temp_directory_path() /
               ("data_places_" + std::to_string(getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        work = root / "work";
        userHome = root / "user-data";
        user = userHome / "panekit-tutors";
        fs::create_directories(work);
        fs::create_directories(user);
        savedHome = std::getenv("XDG_DATA_HOME");
        setenv("XDG_DATA_HOME", userHome.c_str(), 1);
        fs::current_path(work);
    }
    void TearDown() override {
        fs::current_path(startFolder);
        setenv("XDG_DATA_HOME", savedHome.c_str(), 1);
        std::error_code ignored;
        fs::permissions(work, fs::perms::owner_all, ignored);
        fs::remove_all(root, ignored);
    }

    static void Touch(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x\r\n";
    }

    static std::string Text(const PString& text) { return std::string(text.View()); }

    fs::path startFolder, root, work, userHome, user;
    std::string savedHome;
};

TEST_F(DataPlacesTest, TheWorkingFolderComesFirstThenTheUsersDataFolder) {
    const PString name = "CH-TEST.PTC"_mz;
    EXPECT_EQ(Text(DataFileToRead(name)), "CH-TEST.PTC") << "found nowhere: the working folder";
    EXPECT_EQ(FileExists(name), 0);

    Touch(user / "CH-TEST.PTC");
    EXPECT_EQ(Text(DataFileToRead(name)), (user / "CH-TEST.PTC").string());
    EXPECT_EQ(FileExists(name), 1);

    // A folder a teacher prepared keeps working.
    Touch(work / "CH-TEST.PTC");
    EXPECT_EQ(Text(DataFileToRead(name)), "CH-TEST.PTC");

    // Names in a subfolder (the fonts) are looked up the same way.
    Touch(user / "DATA" / "TRIP.CHR");
    EXPECT_EQ(Text(DataFileToRead("DATA/TRIP.CHR"_mz)), (user / "DATA" / "TRIP.CHR").string());
}

TEST_F(DataPlacesTest, AnAbsoluteNameIsNeverLookedUpElsewhere) {
    Touch(user / "CH-TEST.PTC");
    const std::string absolute = (root / "CH-TEST.PTC").string();
    EXPECT_EQ(Text(DataFileToRead(PString(absolute))), absolute);
    EXPECT_EQ(Text(DataFileToWrite(PString(absolute))), absolute);
}

TEST_F(DataPlacesTest, WithoutXdgDataHomeTheUsersFolderIsUnderHome) {
    const std::string savedHomeFolder = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", root.c_str(), 1);
    Touch(root / ".local" / "share" / "panekit-tutors" / "Ch-Menu.MEN");
    EXPECT_EQ(Text(DataFileToRead("Ch-Menu.MEN"_mz)),
              (root / ".local" / "share" / "panekit-tutors" / "Ch-Menu.MEN").string());
    // A relative XDG_DATA_HOME is not used.
    setenv("XDG_DATA_HOME", "relative/place", 1);
    EXPECT_EQ(Text(DataFileToRead("Ch-Menu.MEN"_mz)),
              (root / ".local" / "share" / "panekit-tutors" / "Ch-Menu.MEN").string());
    setenv("HOME", savedHomeFolder.c_str(), 1);
}

TEST_F(DataPlacesTest, NewFilesGoToTheWorkingFolderUnlessItIsReadOnly) {
    EXPECT_EQ(Text(DataFileToWrite("CH-TEST.PTC"_mz)), "CH-TEST.PTC");

    // The user's data folder does not exist yet and is made for the file. The superuser
    // writes everywhere, so as root this part runs in a child that has given up its rights.
    fs::remove_all(userHome);
    fs::permissions(root, fs::perms::all);
    fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    const bool asRoot = geteuid() == 0;
    const pid_t child = asRoot ? fork() : 0;
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        const std::string path = Text(DataFileToWrite("CH-TEST.PTC"_mz));
        const bool right = path == (user / "CH-TEST.PTC").string() && fs::is_directory(user);
        if (asRoot) _exit(right ? 0 : 1);
        EXPECT_TRUE(right) << path;
        return;
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not the user's data folder; 2: no rights given up";
}

} // namespace
