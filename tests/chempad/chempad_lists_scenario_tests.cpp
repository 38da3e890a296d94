// chempad's lists as the pupil opens them: the element index, definitions and dictionary, and
// the extra menu read from a teacher's "Ch-Menu.MEN", odd files included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/chempad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string kSample = "Amper\r\nAmperomierz\r\nNiuton\r\nTlen\r\nWat\r\nWatomierz\r\nWolt\r\n"
                            "Woltomierz\r\n";
const std::string kNotFound = "Nie mogę znaleźć: ";

std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line + "\n";
    return out;
}

RunSetup ShippedTexts() {
    RunSetup setup;
    setup.shippedInfo = true;
    return setup;
}

// The shipped texts and a "Ch-Menu.MEN" of these bytes (or a folder of that name).
RunSetup WithMenu(const std::string& bytes, bool asFolder = false) {
    RunSetup setup = ShippedTexts();
    fs::path menu = ScratchDir() / "Ch-Menu.MEN";
    if (asFolder) {
        fs::create_directory(menu);
        std::ofstream(menu / "inside.txt") << "x";
    } else {
        std::ofstream(menu, std::ios::binary) << bytes;
    }
    setup.copyIn.push_back(menu.string());
    return setup;
}

std::string Lines(int count, const std::string& prefix = "Pozycja ") {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + std::to_string(i) + "\r\n";
    return bytes;
}

// ---- the three reference lists ----

TEST(ChempadLists, KeysAndMenuItemsOpenTheirListAndThePickItsTopic) {
    const struct {
        const char* opener;
        const char* listTitle;
        int downs;
        const char* windowTitle;
        const char* heading;
    } cases[] = {
        {"key F9\n", "Pierwiastki   000 z 109", 106, "Alfabetyczny spis pierwiastków", "Wodór"},
        {"key c\n", "Pierwiastki   000 z 109", 0, "Alfabetyczny spis pierwiastków", "Aktyn"},
        {"key Ctrl+V\n", "Słowniczek   000 z 123", 3, "Słowniczek", "Anion"},
        {"key Ctrl+D\n", "Definicje   000 z 25", 5, "Definicje i prawa",
         "Prawo Boyle`a-Mariotte`a"},
        {"key F10\nkey r\n", "Pierwiastki   000 z 109", 1, "Alfabetyczny spis pierwiastków",
         "Ameryk"},
        {"key F10\nkey s\n", "Słowniczek   000 z 123", 0, "Słowniczek", "Alkohol"},
        {"key F10\nkey d\n", "Definicje   000 z 25", 25, "Definicje i prawa",
         "Równanie stanu Clapeyrona"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + c.heading);
        RunResult run = RunFromTable(std::string(c.opener) + Repeat("key Down", c.downs) +
                                         "key Enter\nkey Esc\n",
                                     ShippedTexts());
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int list = IndexOfText(run, c.listTitle);
        ASSERT_GE(list, 0);
        EXPECT_EQ(run.trace[list].x, 143 + 9);
        EXPECT_EQ(run.trace[list].y, 143 + 11);
        const int window = IndexOfText(run, c.windowTitle, list + 1);
        ASSERT_GE(window, 0);
        EXPECT_GE(IndexOfText(run, std::string(c.heading).substr(0, 26), window), 0);
        EXPECT_FALSE(AnyTextStartsWith(run, kNotFound));
    }
}

TEST(ChempadLists, DownThreeTimesInTheDictionaryShowsItsPositionAndScrolls) {
    RunResult run = RunFromTable(
        "key Ctrl+V\n" + Repeat("key Down", 3) + "wait 50\nshot list.png\n", ShippedTexts());
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int title = IndexOfText(run, "Słowniczek   003 z 123");
    ASSERT_GE(title, 0);
    // The rows are drawn before the title catches up.
    std::vector<std::string> firstRow;
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.x == 143 + 12 && r.y == 143 + 34) firstRow.push_back(r.text);
    ASSERT_FALSE(firstRow.empty());
    EXPECT_EQ(firstRow.back(), "Amper") << "the rows start one entry lower";
    PngImage shot = ReadShot(ShotNamed(run, "list.png"));
    // Rows at y + 29, + 46 and + 63: the third is highlighted in blue.
    EXPECT_EQ(PixelRgb(150, 143 + 30, shot), 0xAAAAAAu);
    EXPECT_EQ(PixelRgb(150, 143 + 47, shot), 0xAAAAAAu);
    EXPECT_EQ(PixelRgb(150, 143 + 64, shot), 0x0000AAu);
    EXPECT_EQ(PixelRgb(150, 143 + 12, shot), 0x555555u) << "the dark grey title bar";
    EXPECT_EQ(PixelRgb(143 + 29 * 8 + 57, 143 + 50, shot), 0x000000u) << "the outline";
}

TEST(ChempadLists, LeavingAListStillAsksForTheEmptyKey) {
    const std::string close = "click " + std::to_string(143 + 29 * 8 + 40) + " 150\n";
    for (const std::string& leave : {std::string("key Esc\n"), close}) {
        SCOPED_TRACE(leave);
        RunResult run = RunFromTable("key F9\n" + leave + "key Enter\n", ShippedTexts());
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(CountText(kNotFound, run), 1);
        EXPECT_EQ(CountText("Alfabetyczny spis pierwiastków", run), 0);
    }
}

// ---- the extra menu ----

TEST(ChempadExtraMenu, TwoHundredLinesOfferTheFirst127AndTheBarReachesTheEnd) {
    // Loading takes 22 ms, then 99 ms a line; the shot lands in the
    // pause after the last line.
    RunResult run = RunFromTable("key F8\nwait 12590\nshot loaded.png\n" + Repeat("key Down", 130) +
                                     "key Enter\nkey Esc\n",
                                 WithMenu(Lines(200)));
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountWaits(99, run), 127);
    EXPECT_GE(IndexOfText(run, "Ładuję dodatkowe menu..."), 0);
    EXPECT_GE(IndexOfText(run, "Menu dodatkowe   000 z 126"), 0);
    EXPECT_GE(IndexOfText(run, "Menu dodatkowe   126 z 126"), 0);
    EXPECT_GE(IndexOfText(run, "Pozycja 126"), 0);
    EXPECT_EQ(IndexOfText(run, "Pozycja 127"), -1);
    EXPECT_EQ(CountText(kNotFound + "Pozycja 126", run), 1) << "the pick is the key";
    PngImage loaded = ReadShot(ShotNamed(run, "loaded.png"));
    // The bar of the box at (121, 165): 3 pixels a percent from x 134, blue edge rows.
    EXPECT_EQ(PixelRgb(121 + 13 + 299, 165 + 48, loaded), 0x0000AAu) << "100 %";
    EXPECT_EQ(PixelRgb(121 + 13 + 150, 165 + 48, loaded), 0x0000AAu);
}

TEST(ChempadExtraMenu, ThreeLinesShowThreeRowsAndAPickOpensItsTopic) {
    RunResult run = RunFromTable("key F8\n" + Repeat("key Down", 1) + "key Enter\nkey Esc\n",
                                 WithMenu("Tlen\r\nWat\r\nWolt\r\n"));
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int list = IndexOfText(run, "Menu dodatkowe   000 z 2");
    ASSERT_GE(list, 0);
    // The list stands 55 pixels below the menu's corner (99, 99).
    EXPECT_EQ(run.trace[list].x, 99 + 9);
    EXPECT_EQ(run.trace[list].y, 154 + 11);
    for (const char* entry : {"Tlen", "Wat", "Wolt"})
        EXPECT_GE(IndexOfText(run, entry, list), 0) << entry;
    const int window = IndexOfText(run, "Informacja", list);
    ASSERT_GE(window, 0);
    EXPECT_GE(IndexOfText(run, "Wat", window), 0);
    EXPECT_FALSE(AnyTextStartsWith(run, kNotFound));
    EXPECT_FALSE(fs::exists(fs::path(run.dir) / "Ch-Menu.BAK"));
}

TEST(ChempadExtraMenu, EscClosesTheListQuietly) {
    RunResult run = RunFromTable("key F8\nkey Esc\nwait 50\nshot back.png\n", WithMenu(Lines(5)));
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_GE(IndexOfText(run, "Menu dodatkowe   000 z 4"), 0);
    EXPECT_FALSE(AnyTextStartsWith(run, kNotFound));
    EXPECT_EQ(CountText("Uwaga!", run), 0);
    PngImage back = ReadShot(ShotNamed(run, "back.png"));
    EXPECT_EQ(PixelRgb(227, 229, back), 0x00AAAAu) << "the table is back";
}

TEST(ChempadExtraMenu, AShortFileIsKeptAsABackupAndReplacedByTheSample) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"two lines", "Amper\r\nTlen\r\n"},
        {"an empty third line", "Amper\r\nTlen\r\n\r\nWat\r\nWolt\r\n"},
        {"an empty file", ""},
        {"no line ends", std::string(300000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult run = RunFromTable("key F8\nkey Enter\nkey Enter\nwait 50\nshot back.png\n",
                                     WithMenu(c.bytes));
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_GE(IndexOfText(run, "Menu powinno mieć minimum trzy pozycje.   "), 0);
        EXPECT_GE(IndexOfText(run, " Nagram automatycznie przykładowe menu !"), 0);
        EXPECT_GE(IndexOfText(run, "Stare menu zachowano w pliku Ch-Menu.BAK"), 0);
        EXPECT_EQ(CountText("Menu dodatkowe   000 z 7", run), 0) << "no list this time";
        EXPECT_EQ(ReadWhole(fs::path(run.dir) / "Ch-Menu.BAK"), c.bytes);
        EXPECT_EQ(ReadWhole(fs::path(run.dir) / "Ch-Menu.MEN"), kSample);
        for (const std::string& name : NamesIn(run.dir))
            EXPECT_EQ(name.find("Ch-Menu.MEN."), std::string::npos) << "a temporary file left";
    }
}

TEST(ChempadExtraMenu, AnEarlierBackupIsNeverReplaced) {
    RunSetup setup = WithMenu("Amper\r\n");
    fs::path old = ScratchDir() / "Ch-Menu.BAK";
    std::ofstream(old, std::ios::binary) << "Stare\r\n";
    setup.copyIn.push_back(old.string());
    RunResult run = RunFromTable("key F8\nkey Enter\nkey Enter\n", setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_GE(IndexOfText(run, "Stare menu zachowano w pliku Ch-Menu.B01"), 0);
    EXPECT_EQ(ReadWhole(fs::path(run.dir) / "Ch-Menu.BAK"), "Stare\r\n");
    EXPECT_EQ(ReadWhole(fs::path(run.dir) / "Ch-Menu.B01"), "Amper\r\n");
    EXPECT_EQ(ReadWhole(fs::path(run.dir) / "Ch-Menu.MEN"), kSample);
}

TEST(ChempadExtraMenu, AMissingFileIsWrittenAndTheNextF8ShowsIt) {
    RunResult run = RunFromTable("key F8\nkey Enter\nkey F8\nkey Esc\n", ShippedTexts());
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_GE(IndexOfText(run, "Nie mogę znaleźć pliku: Ch-Menu.MEN       "), 0);
    EXPECT_EQ(ReadWhole(fs::path(run.dir) / "Ch-Menu.MEN"), kSample);
    EXPECT_FALSE(fs::exists(fs::path(run.dir) / "Ch-Menu.BAK"));
    EXPECT_GE(IndexOfText(run, "Menu dodatkowe   000 z 7"), 0);
}

TEST(ChempadExtraMenu, OddTeacherFilesGiveTheListOrAClearWarning) {
    std::string oddBytes = "Tlen\r\n";
    oddBytes += std::string("\x01\x1A\xFF\x80 bajty", 10) + "\r\n";
    oddBytes += "Zazolc gesla jazn\r\nWat\r\n";
    const struct {
        const char* what;
        RunSetup setup;
        const char* shown;
    } cases[] = {
        {"very long lines", WithMenu(Lines(4, std::string(10000, 'd'))),
         "Menu dodatkowe   000 z 3"},
        {"thousands of lines", WithMenu(Lines(5000)), "Menu dodatkowe   000 z 126"},
        {"bytes that are no Polish text", WithMenu(oddBytes), "Menu dodatkowe   000 z 3"},
        // UTF-8 letters after a byte that breaks UTF-8: refused, never shown as garbage.
        {"a bad byte among UTF-8 letters", WithMenu(oddBytes + "Zażółć gęślą jaźń\r\n"),
         "Wiersz 2: błędny bajt w tekście UTF-8."},
        {"a folder of that name", WithMenu("", true), "Nie mogę odczytać pliku: Ch-Menu.MEN      "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult run =
            RunFromTable("key F8\nwait 20000\nkey Esc\nkey Enter\nkey Enter\n", c.setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_FALSE(run.timedOut);
        EXPECT_GE(IndexOfText(run, c.shown), 0);
    }
}

TEST(ChempadExtraMenu, ListShowsTheFirst39CharactersOfALine) {
    RunResult run =
        RunFromTable("key F8\nwait 1000\nkey Esc\n", WithMenu(Lines(3, std::string(50, 'm'))));
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_GE(IndexOfText(run, std::string(39, 'm')), 0);
    EXPECT_FALSE(AnyTextStartsWith(run, std::string(40, 'm')));
}

} // namespace
