// The teacher's GIFT test in the whole program: found in the working folder, offered in the
// tasks menu, played, graded and logged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/mathpad_run.h"

namespace fs = std::filesystem;

namespace {

std::string GiftFile(const std::string& bytes) {
    const fs::path dir = fs::temp_directory_path() / ("mathpad-gift-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path path = dir / "MA-TEST.GIFT";
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(MathpadOwnGiftTest, AFileInTheWorkingFolderIsPlayedGradedAndLogged) {
    MathpadRun setup;
    setup.resultsFile = "wyniki.csv";
    setup.pupil = "Nowak Jan;1a";
    setup.copyIn = {GiftFile("$CATEGORY: Geometria/Kąty\n\nKąt prosty ma 90 stopni.{T}\n\n"
                             "Kąt pełny ma 180 stopni.{F}\n")};
    // "Prawda" twice: one right and one wrong, whichever comes first.
    const RunResult run = RunMathpad("key z\nkey n\nkey p\nkey p\nkey Enter\n", setup);
    fs::remove_all(fs::path(setup.copyIn[0]).parent_path());
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(FindText("Test nauczyciela...", run), nullptr);
    EXPECT_NE(FindText("Kąty", run), nullptr);
    EXPECT_NE(FindText("Temat: Kąty", run), nullptr);
    EXPECT_NE(FindText("Niedostateczny (2)!!", run), nullptr);
    const std::string text = ReadWhole(fs::path(run.dir) / "wyniki.csv");
    const size_t line = text.find("\r\n") + 2;
    ASSERT_LT(line + 19, text.size()) << text;
    EXPECT_EQ(text.substr(line + 19),
              ",mathpad,Kąty,2,1,5,2,Niedostateczny (2)!!,nie,Nowak Jan,1a\r\n");
}

TEST(MathpadOwnGiftTest, WithoutAFileTheTasksMenuIsAsBefore) {
    const RunResult run = RunMathpad("key z\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(FindText("Test (zadania)...", run), nullptr);
    EXPECT_EQ(FindText("Test nauczyciela...", run), nullptr);
}

} // namespace
