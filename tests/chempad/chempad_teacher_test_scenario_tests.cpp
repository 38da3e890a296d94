// The teacher's GIFT test in the whole program: found beside the program, offered in both
// menus that lead to the tests, played, graded and logged.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/chempad_run.h"

namespace fs = std::filesystem;

namespace {

std::string GiftFile(const std::string& name, const std::string& bytes) {
    const fs::path path = ScratchDir() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(ChempadOwnGiftTest, AFileBesideTheProgramIsPlayedGradedAndLogged) {
    RunSetup setup;
    setup.copyIn = {GiftFile("CH-TEST.GIFT", "$CATEGORY: Chemia/Gazy\n\nTlen jest gazem.{T}\n\n"
                                             "Hel jest metalem.{F}\n")};
    setup.env = {{"TUTOR_RESULTS_FILE", "wyniki.csv"}, {"TUTOR_PUPIL", "Nowak Jan;1a"}};
    // Both from the tests menu: "Prawda" twice, one right and one wrong whatever comes first.
    const RunResult run = RunFromTable("key Ctrl+G\nkey n\nkey p\nkey p\nkey Enter\n", setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(FindText("Test nauczyciela...", run), nullptr);
    EXPECT_NE(FindText("Gazy", run), nullptr);
    EXPECT_NE(FindText("Temat: Gazy", run), nullptr);
    // Five points over two answers.
    EXPECT_NE(FindText("Niedostateczny (2)!!", run), nullptr);
    const std::string text = ReadWhole(fs::path(run.dir) / "wyniki.csv");
    const size_t line = text.find("\r\n") + 2;
    ASSERT_LT(line + 19, text.size()) << text;
    EXPECT_EQ(text.substr(line + 19),
              ",chempad,Gazy,2,1,5,2,Niedostateczny (2)!!,nie,Nowak Jan,1a\r\n");
}

TEST(ChempadOwnGiftTest, TheMainMenusTestsEntryOffersItTooAndWithoutAFileNeither) {
    for (const bool withFile : {true, false}) {
        RunSetup setup;
        if (withFile) setup.copyIn = {GiftFile("CH-TEST.txt", "Tlen jest gazem.{T}\n")};
        const RunResult run = RunFromTable("key F10\nkey y\nkey Esc\nkey Esc\n", setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        ASSERT_NE(FindText("Polskie...", run), nullptr);
        EXPECT_EQ(FindText("Test nauczyciela...", run) != nullptr, withFile);
    }
}

} // namespace
