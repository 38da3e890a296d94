// chempad as a whole: start-up, the table screen, the main loop, menu and password, by script.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include <unistd.h>

#include "tests/support/chempad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/sample_questions.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

const char* const kShippedPassword = "siarka9";

// Row 8 is the lanthanide row, 9 the actinide row; categories: Metal, Nonmetal, metalloiD, Gas.
struct CellRow {
    const char* symbol;
    int column, row;
    char category;
};

constexpr CellRow kCells[110] = {
    {"H", 1, 1, 'G'},   {"He", 18, 1, 'G'},  {"Li", 1, 2, 'M'},  {"Be", 2, 2, 'M'},
    {"B", 13, 2, 'D'},  {"C", 14, 2, 'N'},   {"N", 15, 2, 'G'},  {"O", 16, 2, 'G'},
    {"F", 17, 2, 'G'},  {"Ne", 18, 2, 'G'},  {"Na", 1, 3, 'M'},  {"Mg", 2, 3, 'M'},
    {"Al", 13, 3, 'M'}, {"Si", 14, 3, 'D'},  {"P", 15, 3, 'N'},  {"S", 16, 3, 'N'},
    {"Cl", 17, 3, 'G'}, {"Ar", 18, 3, 'G'},  {"K", 1, 4, 'M'},   {"Ca", 2, 4, 'M'},
    {"Sc", 3, 4, 'M'},  {"Ti", 4, 4, 'M'},   {"V", 5, 4, 'M'},   {"Cr", 6, 4, 'M'},
    {"Mn", 7, 4, 'M'},  {"Fe", 8, 4, 'M'},   {"Co", 9, 4, 'M'},  {"Ni", 10, 4, 'M'},
    {"Cu", 11, 4, 'M'}, {"Zn", 12, 4, 'M'},  {"Ga", 13, 4, 'M'}, {"Ge", 14, 4, 'D'},
    {"As", 15, 4, 'D'}, {"Se", 16, 4, 'N'},  {"Br", 17, 4, 'N'}, {"Kr", 18, 4, 'G'},
    {"Rb", 1, 5, 'M'},  {"Sr", 2, 5, 'M'},   {"Y", 3, 5, 'M'},   {"Zr", 4, 5, 'M'},
    {"Nb", 5, 5, 'M'},  {"Mo", 6, 5, 'M'},   {"Tc", 7, 5, 'M'},  {"Ru", 8, 5, 'M'},
    {"Rh", 9, 5, 'M'},  {"Pd", 10, 5, 'M'},  {"Ag", 11, 5, 'M'}, {"Cd", 12, 5, 'M'},
    {"In", 13, 5, 'M'}, {"Sn", 14, 5, 'M'},  {"Sb", 15, 5, 'D'}, {"Te", 16, 5, 'D'},
    {"J", 17, 5, 'N'},  {"Xe", 18, 5, 'G'},  {"Cs", 1, 6, 'M'},  {"Ba", 2, 6, 'M'},
    {"La", 3, 6, 'M'},  {"Ce", 5, 8, 'M'},   {"Pr", 6, 8, 'M'},  {"Nd", 7, 8, 'M'},
    {"Pm", 8, 8, 'M'},  {"Sm", 9, 8, 'M'},   {"Eu", 10, 8, 'M'}, {"Gd", 11, 8, 'M'},
    {"Tb", 12, 8, 'M'}, {"Dy", 13, 8, 'M'},  {"Ho", 14, 8, 'M'}, {"Er", 15, 8, 'M'},
    {"Tm", 16, 8, 'M'}, {"Yb", 17, 8, 'M'},  {"Lu", 18, 8, 'M'}, {"Hf", 4, 6, 'M'},
    {"Ta", 5, 6, 'M'},  {"W", 6, 6, 'M'},    {"Re", 7, 6, 'M'},  {"Os", 8, 6, 'M'},
    {"Ir", 9, 6, 'M'},  {"Pt", 10, 6, 'M'},  {"Au", 11, 6, 'M'}, {"Hg", 12, 6, 'M'},
    {"Tl", 13, 6, 'M'}, {"Pb", 14, 6, 'M'},  {"Bi", 15, 6, 'M'}, {"Po", 16, 6, 'M'},
    {"At", 17, 6, 'N'}, {"Rn", 18, 6, 'G'},  {"Fr", 1, 7, 'M'},  {"Ra", 2, 7, 'M'},
    {"Ac", 3, 7, 'M'},  {"Th", 5, 9, 'M'},   {"Pa", 6, 9, 'M'},  {"U", 7, 9, 'M'},
    {"Np", 8, 9, 'M'},  {"Pu", 9, 9, 'M'},   {"Am", 10, 9, 'M'}, {"Cm", 11, 9, 'M'},
    {"Bk", 12, 9, 'M'}, {"Cf", 13, 9, 'M'},  {"Es", 14, 9, 'M'}, {"Fm", 15, 9, 'M'},
    {"Md", 16, 9, 'M'}, {"No", 17, 9, 'M'},  {"Lw", 18, 9, 'M'}, {"Unq", 4, 7, 'M'},
    {"Unp", 5, 7, 'M'}, {"Unh", 6, 7, 'M'},  {"Uns", 7, 7, 'M'}, {"Uno", 8, 7, 'M'},
    {"Une", 9, 7, 'M'}, {"Unn", 10, 7, 'M'},
};

int CellX(const CellRow& c) {
    return 30 + 33 * (c.column - 1);
}
int CellY(const CellRow& c) {
    if (c.row == 8) return 380;
    if (c.row == 9) return 425;
    return 50 + 45 * (c.row - 1);
}

uint32_t CategoryRgb(char category) {
    switch (category) {
    case 'M':
        return 0x00AAAA;
    case 'N':
        return 0x55FFFF;
    case 'D':
        return 0x55FF55;
    default:
        return 0xAA00AA;
    }
}

// Two shots of the run, such as the table before a window opened and after it closed, with
// every pixel the same.
void ExpectTheSameShots(const RunResult& run, const std::string& first, const std::string& second) {
    PngImage before = ReadShot(ShotNamed(run, first));
    PngImage after = ReadShot(ShotNamed(run, second));
    ASSERT_EQ(before.pixels.size(), after.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < before.pixels.size(); ++i)
        differing += before.pixels[i] != after.pixels[i];
    EXPECT_EQ(differing, 0);
}

// ---- start-up ----

TEST(ChempadStart, TableScreenHasEveryCellTheLegendAndTheRibbon) {
    RunResult run = RunChempad("key Space\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.out.find("ChemPad"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Poczekaj...OK"), std::string::npos) << run.out;
    EXPECT_EQ(CountWaits(999, run), 1) << "the splash waits once";
    EXPECT_EQ(CountText("Uwaga!", run), 0) << "both data files are there";

    for (const CellRow& c : kCells) {
        const std::string symbol = c.symbol;
        const int x = CellX(c) + 1, y = CellY(c) + 11;
        // Three-letter symbols are drawn letter by letter at x + 1, x + 11 and x + 22.
        const int letters = symbol.size() == 3 ? 3 : 1;
        for (int l = 0; l < letters; ++l) {
            const std::string part = letters == 3 ? symbol.substr(l, 1) : symbol;
            const int px = x + (l == 0 ? 0 : l == 1 ? 10 : 21);
            bool found = std::any_of(run.trace.begin(), run.trace.end(), [&](const auto& r) {
                return r.kind == "text" && r.text == part && r.x == px && r.y == y && r.font == 1 &&
                       r.size == 1 && r.color == 0;
            });
            EXPECT_TRUE(found) << symbol << " letter " << l << " at " << px << "," << y;
        }
    }

    ASSERT_FALSE(run.endShot.empty());
    PngImage shot = ReadShot(run.endShot);
    for (const CellRow& c : kCells) {
        // The corners inside the outline hold no text.
        EXPECT_EQ(PixelRgb(CellX(c) + 1, CellY(c) + 1, shot), CategoryRgb(c.category)) << c.symbol;
        EXPECT_EQ(PixelRgb(CellX(c) + 32, CellY(c) + 44, shot), CategoryRgb(c.category))
            << c.symbol;
        EXPECT_EQ(PixelRgb(CellX(c), CellY(c) + 20, shot), 0x000000u) << c.symbol << " outline";
    }
    const struct {
        int x, y;
        uint32_t rgb;
        const char* what;
    } pixels[] = {
        {170, 40, 0x0000AA, "legend title bar"},
        {350, 125, 0xFFFFFF, "legend face"},
        {200, 60, 0x00AAAA, "metal swatch"},
        {200, 80, 0x55FFFF, "non-metal swatch"},
        {200, 100, 0x55FF55, "metalloid swatch"},
        {200, 118, 0xAA00AA, "gas swatch"},
        {12, 425, 0xFFFFFF, "ribbon"},
        {60, 420, 0xAAAAAA, "grey beside the ribbon"},
        {600, 10, 0x0000AA, "title bar"},
        {20, 10, 0xAAAAAA, "close box"},
        {35, 30, 0xFFFF55, "the IA label"},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(PixelRgb(p.x, p.y, shot), p.rgb) << p.what;
    EXPECT_TRUE(AnyTextStartsWith(run, "ChemPad")) << "the banner in the title bar";
    const TraceRecord* legend = FindText("Metaloidy", run);
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->x, 238);
    EXPECT_EQ(legend->y, 87);
}

TEST(ChempadStart, PressAnyKeyBoxEndsAfterOneKeyOrFourPassesOfItsLine) {
    // A key waiting at once: the line never scrolls.
    RunResult keyed = RunChempad("key Space\n");
    EXPECT_EQ(CountWaits(99, keyed), 0);

    // No key: 77 positions, then three more passes of 78 (position 0 shows the start again).
    RunResult waited = RunChempad("wait 40000\n");
    ASSERT_EQ(waited.exitCode, 3) << waited.err;
    EXPECT_EQ(CountWaits(99, waited), 77 + 3 * 78);
    const TraceRecord* first = nullptr;
    for (const TraceRecord& r : waited.trace)
        if (r.kind == "text" && r.y == 121 + 146 && r.color == 0) {
            first = &r;
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 99 + 22);
    EXPECT_EQ(first->text.size() >= 50 ? 50 : 0, 50) << first->text;
    EXPECT_TRUE(AnyTextStartsWith(waited, "Naciśnij dowolny klawisz...")) << "the line's end";
}

TEST(ChempadStart, MissingTestFileIsWrittenAndAPresentOneIsLeftAlone) {
    const std::string warning = "Brakuje pliku: CH-TEST.PTC                ";
    {
        RunSetup setup;
        setup.testFile = false;
        RunResult run = RunFromTable("", setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(CountText(warning, run), 1);
        EXPECT_EQ(CountText("Nagram automatycznie przekładaowy test!!", run), 1);
        std::string written = ReadWhole(fs::path(run.dir) / "CH-TEST.PTC");
        EXPECT_FALSE(written.empty());
        EXPECT_NE(written.find("\r\n"), std::string::npos);
    }
    {
        RunResult run = RunFromTable("");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(CountText(warning, run), 0);
        EXPECT_EQ(ReadWhole(fs::path(run.dir) / "CH-TEST.PTC"), "Nasz test\r\nH2O\r\n");
    }
}

TEST(ChempadStart, WithoutAMouseTheWarningEndsTheProgram) {
    RunSetup setup;
    setup.args = {"--no-mouse"};
    RunResult run = RunChempad("key Enter\n", setup);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const int banner = IndexOfText(run, "Metaloidy");
    const int warning = IndexOfText(run, "Brak sterownika do myszy !!");
    ASSERT_GE(warning, 0);
    EXPECT_LT(banner, warning) << "the table is drawn before the mouse is required";
    EXPECT_EQ(CountText("Naciśnij dowolny klawisz...", run), 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back().kind, "exit");
}

TEST(ChempadStart, AFontFileThatIsMissingOrRefusedEndsTheStart) {
    const struct {
        const char* font;
        bool remove; // else the file is garbage the device refuses
        int exitCode;
    } cases[] = {{"SCRI.CHR", true, 5}, {"EURO.CHR", false, 1}};
    for (const auto& c : cases) {
        fs::path data = ScratchDir() / "DATA";
        fs::copy(kChempadDataDir, data, fs::copy_options::recursive);
        if (c.remove)
            fs::remove(data / c.font);
        else
            std::ofstream(data / c.font, std::ios::binary | std::ios::trunc) << "not a font";
        RunRequest request;
        request.program = CHEMPAD_PATH;
        request.script = "key Space\n";
        request.copyIn = {data.string()};
        RunResult run = RunProgram(request);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.font << run.err;
        EXPECT_EQ(run.out.find("OK"), std::string::npos) << run.out;
        EXPECT_EQ(CountText("Metale", run), 0) << "no screen is drawn";
        if (c.remove)
            EXPECT_NE(run.err.find(std::string("DATA/") + c.font), std::string::npos) << run.err;
        else
            EXPECT_NE(run.out.find("** ERROR **"), std::string::npos) << run.out;
    }
}

// ---- clicks on the table ----

TEST(ChempadTable, OxygenOpensItsTopicAndShellsAndTheTableComesBackExactly) {
    // The hit rectangles lie 4 pixels left of the drawn cells; x 555 would already be fluorine.
    RunResult run =
        RunFromTable("move 553 110\nwait 50\nshot before.png\n"
                     "click 553 110\nkey o\nkey Esc\nkey Esc\nwait 50\nshot after.png\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int title = IndexOfText(run, "Informacja o pierwiastku");
    ASSERT_GE(title, 0);
    const int heading = IndexOfText(run, "Tlen", title);
    ASSERT_GE(heading, 0);
    EXPECT_EQ(run.trace[heading].x, 99 + 22);
    EXPECT_GE(IndexOfText(run, "Symbol O, liczba atomowa 8.", heading), 0);
    EXPECT_EQ(CountText("Fluor", run), 0);

    // The picture: two shells labelled with their electrons.
    const int two = IndexOfText(run, "2", heading);
    const int six = IndexOfText(run, "6", heading);
    EXPECT_GE(two, 0);
    EXPECT_GE(six, 0);

    ExpectTheSameShots(run, "before.png", "after.png");
}

TEST(ChempadTable, LabelsAndSharedBordersOpenTheirTopicsInOrder) {
    // The VIIIB label.
    RunResult label = RunFromTable("click 300 170\nkey Esc\n");
    const int group = IndexOfText(label, "Informacja o grupach");
    ASSERT_GE(group, 0);
    EXPECT_GE(IndexOfText(label, "Przejściowe", group), 0);

    // y 320 is the border of barium (period 6) and radium (period 7): both open, barium first.
    RunResult border = RunFromTable("click 70 320\nkey Esc\nkey Esc\n");
    const int bar = IndexOfText(border, "Bar");
    ASSERT_GE(bar, 0);
    const int rad = IndexOfText(border, "Rad", bar);
    EXPECT_GT(rad, bar);
    EXPECT_EQ(CountText("Cez", border), 0);
}

TEST(ChempadTable, LegendOpensTheCategoryAndTheCloseBoxAsksFarewell) {
    RunResult legend = RunFromTable("click 300 60\nkey Esc\n");
    const int title = IndexOfText(legend, "Informacja");
    ASSERT_GE(title, 0);
    EXPECT_GE(IndexOfText(legend, "Metale", title), 0);

    RunResult close = RunFromTable("click 10 10\nkey T\n");
    EXPECT_EQ(close.exitCode, 0);
    EXPECT_GE(IndexOfText(close, "Do widzenia!"), 0);
    EXPECT_GE(IndexOfText(close, "Czy jesteś pewien ?"), 0);
}

// ---- without the information file ----

TEST(ChempadWithoutInfo, F9ShowsOnlyTheWarningAndF1NoWarning) {
    RunSetup setup;
    setup.infoFile = false;
    const std::string warning = "Brakuje pliku: CH-INFO.PTC";
    RunResult f9 = RunFromTable("key F9\nkey Enter\n", setup);
    ASSERT_EQ(f9.exitCode, 3) << f9.err;
    EXPECT_EQ(CountText(warning, f9), 2) << "once at start, once after F9";
    EXPECT_EQ(CountText("Uwaga!", f9), 2) << "and nothing else opened";

    RunResult f1 = RunFromTable("key F1\n", setup);
    ASSERT_EQ(f1.exitCode, 3) << f1.err;
    EXPECT_EQ(CountText(warning, f1), 1) << "only the one at start";
}

TEST(ChempadWithoutInfo, RadiumClickFlashesRadAndRadonBeforeTheWarning) {
    RunSetup setup;
    setup.infoFile = false;
    RunResult run = RunFromTable("click 70 340\nkey Enter\n", setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    // Both names begin with the key; they flash in atomic-number order (radon is 86).
    const int rad = IndexOfText(run, "Rad         ");
    const int radon = IndexOfText(run, "Radon       ");
    const int warning = IndexOfText(run, "Nie mogę znaleźć: Rad");
    ASSERT_GE(rad, 0);
    ASSERT_GE(radon, 0);
    EXPECT_GT(warning, std::max(rad, radon));
    EXPECT_EQ(CountText("Radium", run), 1) << "the Latin name under it";
}

// ---- search and keys ----

TEST(ChempadSearch, AltAndCtrlTypePolishLettersAndCtrlXEndsOnlyAtTheTable) {
    RunResult run = RunFromTable(
        "key Ctrl+F\nkey Alt+L\nkey o\nkey d\nkey Ctrl+X\nkey Enter\nkey Enter\nkey Ctrl+X\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GE(IndexOfText(run, "ChemPad - Szukaj!"), 0);
    const int typed = IndexOfText(run, "łod");
    ASSERT_GE(typed, 0);
    EXPECT_EQ(run.trace[typed].x, 121 + 12 + 2);
    EXPECT_EQ(run.trace[typed].y, 126 + 47 + 2);
    // Ctrl+X in the line typed Ź; the search then ran and the program went on.
    const int warning = IndexOfText(run, "Nie mogę znaleźć: łodŹ", typed);
    EXPECT_GT(warning, typed);
    EXPECT_EQ(run.trace.back().kind, "exit");
}

TEST(ChempadSearch, AnEmptySearchOpensNothing) {
    RunResult run = RunFromTable("key Ctrl+F\nkey Enter\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText("Szybka informacja", run), 0);
    EXPECT_FALSE(AnyTextStartsWith(run, "Nie mogę znaleźć"));
}

// ---- main menu ----

TEST(ChempadMenu, RightClickF10AndDOpenTheMenuAndItsExitAsksNothing) {
    for (const char* opener : {"rclick 300 300\n", "key F10\n", "key d\n"}) {
        RunResult run = RunFromTable(std::string(opener) + "key W\n");
        EXPECT_EQ(run.exitCode, 0) << opener << run.err;
        EXPECT_GE(IndexOfText(run, "Wyjście         Ctrl+X"), 0) << opener;
        EXPECT_GE(IndexOfText(run, "Znajdż          Ctrl+F"), 0) << opener;
        EXPECT_EQ(CountText("Do widzenia!", run), 0) << opener;
    }
    RunResult esc = RunFromTable("key Esc\nkey T\n");
    EXPECT_EQ(esc.exitCode, 0);
    EXPECT_GE(IndexOfText(esc, "Do widzenia!"), 0);
}

TEST(ChempadMenu, ItemsThatNeedTheInfoFileAreRefusedWithoutIt) {
    RunSetup setup;
    setup.infoFile = false;
    // "Pie&rwiastki" needs the file; "&About" does not.
    RunResult run = RunFromTable("key F10\nkey R\nkey Enter\nkey F10\nkey A\nkey Enter\n", setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText("Brakuje pliku: CH-INFO.PTC", run), 2);
    EXPECT_GE(IndexOfText(run, "O programie ChemPad"), 0);
}

// ---- tests and the teacher password ----

std::string SymbolsTestKeys(int answers) {
    std::string keys = "key Ctrl+G\nkey l\nkey Enter\n";
    for (int i = 0; i < answers; ++i)
        keys += "type Xy\nkey Enter\n";
    return keys;
}

TEST(ChempadTests, TenAnswersEndTheSymbolsTestWithTheResult) {
    RunResult run = RunFromTable(SymbolsTestKeys(10) + "key Enter\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int test = IndexOfText(run, "Test z symboli pierwiastków");
    ASSERT_GE(test, 0);
    const int result = IndexOfText(run, "Finisz!", test);
    ASSERT_GE(result, 0);
    EXPECT_GE(IndexOfText(run, "Temat: Symbole pierwiastków", result), 0);
    EXPECT_EQ(CountText("Symbol:", run), 1) << "one test window for all ten answers";
    EXPECT_FALSE(AnyTextStartsWith(run, "Pomoc: ")) << "no hint without the password";
}

std::string PasswordKeys(const std::string& typed) {
    return "key Ctrl+P\n" + typed + "key Enter\n";
}

// Symbols test runs ended by an empty answer, each after a password entry: whether each
// shows the hint.
std::vector<bool> HintsAfterPasswords(const std::vector<std::string>& entries,
                                      const RunSetup& setup) {
    std::string script;
    for (const std::string& entry : entries)
        script += PasswordKeys(entry) + SymbolsTestKeys(0) + "key Enter\n";
    RunResult run = RunFromTable(script, setup);
    EXPECT_EQ(run.exitCode, 3) << run.err;
    std::vector<bool> hints;
    int from = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int start = IndexOfText(run, "Test z symboli pierwiastków", from);
        if (start < 0) break;
        const int next = IndexOfText(run, "Test z symboli pierwiastków", start + 1);
        bool hint = false;
        for (int k = start; k < (next < 0 ? static_cast<int>(run.trace.size()) : next); ++k)
            hint |= run.trace[k].kind == "text" && run.trace[k].text.rfind("Pomoc: ", 0) == 0 &&
                    run.trace[k].x == 99 + 14 && run.trace[k].y == 99 + 31;
        hints.push_back(hint);
        from = start + 1;
    }
    for (const TraceRecord& r : run.trace)
        for (const std::string& entry : {std::string(kShippedPassword), std::string("ak123")})
            EXPECT_EQ(r.text.find(entry.substr(0, 4)), std::string::npos) << "traced: " << r.text;
    return hints;
}

TEST(ChempadTeacher, TheRightPasswordShowsTheHintAndAWrongOneClearsIt) {
    std::vector<bool> hints = HintsAfterPasswords(
        {"", std::string("type ") + kShippedPassword + "\n", "type siarka\n"}, {});
    EXPECT_EQ(hints, (std::vector<bool>{false, true, false}));
}

TEST(ChempadTeacher, ThePasswordSettingReplacesTheShippedOne) {
    RunSetup setup;
    setup.env = {{"CHEMPAD_TEACHER_PASSWORD", "Żak123"}};
    // Ctrl+Z types Ż; the setting is UTF-8 and compared as Mazovia.
    std::vector<bool> hints = HintsAfterPasswords(
        {std::string("type ") + kShippedPassword + "\n", "key Ctrl+Z\ntype ak123\n"}, setup);
    EXPECT_EQ(hints, (std::vector<bool>{false, true}));
}

// The shipped password stands in the public sources: a setting nobody could type locks teacher
// mode instead of leaving it in force, with a box at start after the data files' warnings.
TEST(ChempadTeacher, APasswordSettingNobodyCouldTypeLocksTeacherModeWithABox) {
    RunSetup setup;
    setup.env = {{"CHEMPAD_TEACHER_PASSWORD", "Żak1234567890123456789012345678"}};
    setup.startBoxes = 1;
    std::vector<bool> hints =
        HintsAfterPasswords({std::string("type ") + kShippedPassword + "\n"}, setup);
    EXPECT_EQ(hints, (std::vector<bool>{false}));
    RunResult run = RunFromTable("key Ctrl+Q\n", setup);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "chempad: CHEMPAD_TEACHER_PASSWORD is not used (it is longer than the "
                       "field takes, at most 29 characters); teacher mode is locked for this "
                       "run\n");
    EXPECT_EQ(CountText("Tryb nauczyciela jest zablokowany.        ", run), 1);
    EXPECT_EQ(CountText("Hasła ze zmiennej nie da się wpisać.", run), 1);
}

// ---- compounds test, bonds and constants ----

// The sample question numbers (1-13) asked in the run, in order.
std::vector<int> AskedSampleQuestions(const RunResult& run) {
    std::vector<int> asked;
    for (const TraceRecord& r : run.trace) {
        if (r.kind != "text" || r.x != 99 + 29 || r.y != 99 + 77 || r.color != 0) continue;
        for (int i = 0; i < 13; ++i) {
            std::string name = kSampleTestQuestions[i].first;
            if (r.text == name + std::string(44 - name.size(), ' ')) asked.push_back(i + 1);
        }
    }
    return asked;
}

TEST(ChempadTests, TheSampleWrittenAtStartRunsTheCompoundsTestInFileOrder) {
    RunSetup setup;
    setup.testFile = false;
    std::string keys = "key Ctrl+G\nkey z\n";
    for (int i = 0; i < 10; ++i)
        keys += "type Xy\nkey Enter\n";
    RunResult run = RunFromTable(keys + "key Enter\nwait 50\nshot back.png\n", setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const std::vector<int> asked = AskedSampleQuestions(run);
    ASSERT_EQ(asked.size(), 10u);
    for (size_t i = 1; i < asked.size(); ++i)
        EXPECT_EQ(asked[i], asked[i - 1] % 13 + 1) << i;
    const int result = IndexOfText(run, "Finisz!");
    ASSERT_GE(result, 0);
    EXPECT_GE(IndexOfText(run, "Temat: Związki" + std::string(25, ' '), result), 0);
    EXPECT_GE(IndexOfText(run, "Niedostateczny (2)!!", result), 0);
    // The table is whole again afterwards.
    PngImage back = ReadShot(ShotNamed(run, "back.png"));
    EXPECT_EQ(PixelRgb(227, 229, back), 0x00AAAAu);
    EXPECT_EQ(PixelRgb(526, 96, back), 0xAA00AAu);
}

TEST(ChempadTeacher, ThePasswordSettingShowsTheCompoundsTestHint) {
    RunSetup setup;
    setup.testFile = false;
    setup.env = {{"CHEMPAD_TEACHER_PASSWORD", "azot123"}};
    RunResult run =
        RunFromTable("key Ctrl+P\ntype azot123\nkey Enter\nkey Ctrl+G\nkey z\nkey Enter\n", setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const std::vector<int> asked = AskedSampleQuestions(run);
    ASSERT_EQ(asked.size(), 1u);
    const TraceRecord* hint =
        FindText(std::string("Pomoc: ") + kSampleTestQuestions[asked[0] - 1].second, run);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x, 99 + 14);
    EXPECT_EQ(hint->y, 99 + 31);
    EXPECT_EQ(hint->color, 8);
}

// Keys that open a window over the table and close it again, and a text the window draws.
struct OpenAndClose {
    const char* keys;
    const char* text;
};

void ExpectTheWindowAndTheTableBack(const std::vector<OpenAndClose>& cases) {
    for (const auto& c : cases) {
        RunResult run = RunFromTable(std::string(c.keys) + "wait 50\nshot back.png\n");
        ASSERT_EQ(run.exitCode, 3) << c.keys << run.err;
        EXPECT_GE(IndexOfText(run, c.text), 0) << c.keys;
        PngImage back = ReadShot(ShotNamed(run, "back.png"));
        PngImage end = ReadShot(run.endShot);
        // The table is whole again where the windows were: inside chromium's and oxygen's cells.
        EXPECT_EQ(PixelRgb(227, 229, back), 0x00AAAAu) << c.keys;
        EXPECT_EQ(PixelRgb(526, 96, back), 0xAA00AAu) << c.keys;
        EXPECT_EQ(back.pixels, end.pixels) << c.keys;
    }
}

TEST(ChempadBonds, CtrlWAndTheMenuOpenTheBondsAndConstantsAndTheTableComesBack) {
    ExpectTheWindowAndTheTableBack({
        {"key Ctrl+W\nkey Right\nkey Esc\n", "Schematy wiązań między atomami: Kowalencyjne"},
        {"key F10\nkey n\nkey M\nkey M\ntype o\n", "Schematy wiązań między atomami: Metaliczne"},
        {"key F10\nkey e\nkey Enter\n", "Liczba Avogadra  (  ) = 6.022137 * 10^23    mol^-1"},
    });
}

TEST(ChempadBonds, ThePageTopicOpensInTheDictionaryWindow) {
    RunSetup setup;
    setup.shippedInfo = true;
    RunResult run = RunFromTable("key Ctrl+W\nkey Right\ntype w\nkey Esc\nkey Esc\n", setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int topic = IndexOfText(run, "Słowniczek");
    ASSERT_GE(topic, 0);
    EXPECT_GE(IndexOfText(run, "Wiązanie atomowe", topic), 0);
    EXPECT_FALSE(AnyTextStartsWith(run, "Nie mogę znaleźć"));
    // The browser is drawn again on its page after the topic.
    EXPECT_GE(IndexOfText(run, "Schematy wiązań między atomami: Kowalencyjne", topic), 0);
}

// ---- boxes opened by control keys ----

TEST(ChempadKeys, ControlKeysOpenTheirBoxesAndTheTableComesBack) {
    ExpectTheWindowAndTheTableBack({
        {"key Ctrl+S\n", "Czas i data"},
        {"key Ctrl+J\nkey Enter\n", "Informacja"},
        {"key Ctrl+A\nkey Enter\n", "O programie ChemPad"},
        {"key Ctrl+C\nkey Esc\n", "Information"},
    });
}

// The box cuts its text every 42 characters; the text is laid out for those lines, so no line
// starts with a blank and no word runs over a break.
TEST(ChempadKeys, CtrlJTextIsLaidOutForTheBoxLines) {
    RunResult run = RunFromTable("key Ctrl+J\nkey Enter\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    std::vector<std::string> lines;
    for (int row : {187, 199, 211})
        for (const TraceRecord& r : run.trace)
            if (r.kind == "text" && r.x == 99 + 69 && r.y == row) lines.push_back(r.text);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        ASSERT_FALSE(lines[i].empty());
        EXPECT_NE(lines[i].front(), ' ');
        if (i + 1 < lines.size()) {
            EXPECT_EQ(lines[i].back(), ' ') << "a word cut at the break";
        }
    }
}

} // namespace

namespace {

// ---- the shipped information texts ----

TEST(ChempadShippedTexts, CellsAcrossTheTableOpenTheirOwnElement) {
    // Rubidium and protactinium have other names in the table than in the element index.
    const struct {
        const char* symbol;
        const char* key;
    } picks[] = {
        {"H", "Wodór"},  {"C", "Węgiel"},     {"Na", "Sód"},         {"Fe", "Żelazo"},
        {"Rb", "Rubin"}, {"Ag", "Srebro"},    {"Ba", "Bar"},         {"Hg", "Rtęć"},
        {"Er", "Erb"},   {"Pa", "Protaktyn"}, {"Unn", "Ununnilium"},
    };
    RunSetup setup;
    setup.shippedInfo = true;
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.symbol);
        const CellRow* cell = nullptr;
        for (const CellRow& c : kCells)
            if (std::string(c.symbol) == pick.symbol) cell = &c;
        ASSERT_NE(cell, nullptr);
        const std::string click = "click " + std::to_string(CellX(*cell) + 12) + " " +
                                  std::to_string(CellY(*cell) + 20) + "\nkey Esc\n";
        RunResult run = RunFromTable(click, setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int window = IndexOfText(run, "Informacja o pierwiastku");
        ASSERT_GE(window, 0);
        EXPECT_GE(IndexOfText(run, pick.key, window), 0) << "the key as the heading";
        bool symbolShown = false;
        for (std::size_t i = window; i < run.trace.size(); ++i)
            symbolShown |=
                run.trace[i].kind == "text" &&
                run.trace[i].text.find(std::string("(") + pick.symbol + ")") != std::string::npos;
        EXPECT_TRUE(symbolShown) << "the element's own symbol in its text";
        EXPECT_EQ(CountText(std::string("Nie mogę znaleźć: ") + pick.key, run), 0);
    }
}

} // namespace

namespace {

TEST(ChempadShippedTexts, SearchOpensDictionaryLawAndMenuTopics) {
    // Until the lists exist, the search reaches the same topics by their keys.
    const char* keys[] = {"Mosiądz", "Prawo Boyle`a-Mariotte`a", "Woltomierz", "Wiązanie jonowe",
                          "Elektrony sparowane"};
    RunSetup setup;
    setup.shippedInfo = true;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        RunResult run =
            RunFromTable(std::string("key Ctrl+F\ntype ") + key + "\nkey Enter\nkey Esc\n", setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int window = IndexOfText(run, "Szybka informacja");
        ASSERT_GE(window, 0);
        EXPECT_GE(IndexOfText(run, std::string(key).substr(0, 26), window), 0)
            << "the key as the heading";
        EXPECT_TRUE(AnyTextStartsWith(run, " ", window)) << "the topic's text";
        EXPECT_EQ(CountText(std::string("Nie mogę znaleźć: ") + key, run), 0);
    }
}

} // namespace

namespace {

// ---- molar masses in the search ----

// The cursor rests inside both the search box and the window, which hold it.
RunResult Search(const std::string& text, const std::string& after = "key Esc\n") {
    return RunFromTable("move 300 200\nwait 50\nshot before.png\nkey Ctrl+F\ntype " + text +
                        "\nkey Enter\nwait 50\nshot window.png\n" + after +
                        "wait 50\nshot after.png\n");
}

TEST(ChempadMolarMass, AFormulaShowsItsMolarMassAndTheTableComesBack) {
    RunResult run = Search("H2SO4");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int title = IndexOfText(run, "Masa molowa");
    ASSERT_GE(title, 0);
    EXPECT_EQ(run.trace[title].color, 15) << "the title bar's text, as the topic window's";
    const int heading = IndexOfText(run, "H2SO4", title);
    ASSERT_GE(heading, 0);
    EXPECT_EQ(run.trace[heading].x, 99 + 22);
    EXPECT_EQ(run.trace[heading].y, 99 + 72);
    EXPECT_EQ(run.trace[heading].size, 4);
    const int mass = IndexOfText(run, "Masa molowa: 98,08 g/mol", heading);
    ASSERT_GE(mass, 0);
    EXPECT_EQ(run.trace[mass].y, 99 + 111);
    for (const char* row : {"H           2         1,00794            2,01588",
                            "S           1          32,065             32,065",
                            "O           4         15,9994            63,9976"})
        EXPECT_GE(IndexOfText(run, row, mass), 0) << row;
    EXPECT_FALSE(AnyTextStartsWith(run, "Nie mogę znaleźć"));
    EXPECT_EQ(CountText("Szybka informacja", run), 0);

    PngImage window = ReadShot(ShotNamed(run, "window.png"));
    EXPECT_EQ(PixelRgb(99 + 100, 99 + 10, window), 0x555555u) << "dark grey title bar";
    EXPECT_EQ(PixelRgb(99 + 300, 99 + 200, window), 0xFFFFFFu) << "white text area";
    ExpectTheSameShots(run, "before.png", "after.png");
}

TEST(ChempadMolarMass, TheShippedTextsLeaveCommonFormulasToTheMolarMass) {
    RunSetup setup;
    setup.shippedInfo = true;
    for (const char* formula : {"H2SO4", "H2O", "NaCl", "Ca(OH)2", "CuSO4*5H2O"}) {
        RunResult run = RunFromTable(
            std::string("key Ctrl+F\ntype ") + formula + "\nkey Enter\nkey Esc\n", setup);
        ASSERT_EQ(run.exitCode, 3) << formula << run.err;
        EXPECT_EQ(CountText("Masa molowa", run), 1) << formula;
        EXPECT_EQ(CountText("Szybka informacja", run), 0) << formula;
    }
}

TEST(ChempadMolarMass, ATextThatIsNoFormulaGetsTheWarningAsBefore) {
    for (const char* text : {"Xy2", "H2O)", "H0", "CuSO4*"}) {
        RunResult run = Search(text, "key Enter\n");
        ASSERT_EQ(run.exitCode, 3) << text << run.err;
        EXPECT_GE(IndexOfText(run, std::string("Nie mogę znaleźć: ") + text), 0) << text;
        EXPECT_EQ(CountText("Masa molowa", run), 0) << text;
    }
}

TEST(ChempadMolarMass, AKeyOpensItsTopicEvenWhenItReadsAsAFormula) {
    // "Tlen" is no formula; "He" is helium and also begins the heading "Hel".
    for (const char* key : {"Tlen", "He"}) {
        RunResult run = Search(key);
        ASSERT_EQ(run.exitCode, 3) << key << run.err;
        EXPECT_GE(IndexOfText(run, "Szybka informacja"), 0) << key;
        EXPECT_EQ(CountText("Masa molowa", run), 0) << key;
        EXPECT_FALSE(AnyTextStartsWith(run, "Nie mogę znaleźć")) << key;
    }
}

TEST(ChempadMolarMass, HydratesTakeTheStarOrTheMiddleDot) {
    for (const char* formula : {"CuSO4*5H2O", "CuSO4·5H2O"}) {
        RunResult run = Search(formula);
        ASSERT_EQ(run.exitCode, 3) << formula << run.err;
        EXPECT_GE(IndexOfText(run, formula), 0) << formula << ": the heading";
        EXPECT_GE(IndexOfText(run, "Masa molowa: 249,69 g/mol"), 0) << formula;
        EXPECT_GE(IndexOfText(run, "H          10         1,00794           10,07940"), 0)
            << formula;
    }
}

TEST(ChempadMolarMass, MoreRowsThanTheWindowHoldsScrollLikeATopic) {
    // Twenty elements: 23 rows.
    RunResult run = Search("HHeLiBeBCNOFNeNaMgAlSiPSClArKCa", "key Down\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int mass = IndexOfText(run, "Masa molowa: 432,95 g/mol");
    ASSERT_GE(mass, 0);
    EXPECT_EQ(IndexOfText(run, "Ca          1          40,078             40,078", mass), -1)
        << "row 23 is below the window";
    // One step down: the rule moves into the first row.
    const int rule = IndexOfText(run, std::string(48, '-'), mass + 30);
    ASSERT_GE(rule, 0);
    EXPECT_EQ(run.trace[rule].y, 99 + 111);
    EXPECT_EQ(run.trace[rule].color, 0);
}

} // namespace

namespace {

// ---- the results log ----

std::set<std::string> RunDirEntries(const RunResult& run) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(run.dir))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(ChempadResultsLog, WithoutTheSettingATestWritesNoFile) {
    RunResult run = RunFromTable(SymbolsTestKeys(10) + "key Enter\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    ASSERT_GE(IndexOfText(run, "Finisz!"), 0);
    // What went in, and the harness's own files.
    EXPECT_EQ(RunDirEntries(run),
              (std::set<std::string>{"DATA", "CH-INFO.PTC", "CH-TEST.PTC", "script.txt",
                                     "trace.txt", "end.png", "stdout.txt", "stderr.txt"}));
}

// What the name prompt takes before the first recorded test of a run.
std::string PupilKeys(const std::string& name, const std::string& form) {
    return "type " + name + "\nkey Enter\n" + (form.empty() ? "" : "type " + form + "\n") +
           "key Enter\n";
}

// The symbols test up to its first question, the pupil's name typed on the way.
std::string SymbolsTestKeysNamed(const std::string& name, const std::string& form, int answers) {
    std::string keys = "key Ctrl+G\nkey l\nkey Enter\n" + PupilKeys(name, form);
    for (int i = 0; i < answers; ++i)
        keys += "type Xy\nkey Enter\n";
    return keys;
}

TEST(ChempadResultsLog, BothTestsAppendTheirLinesUnderOneHeader) {
    RunSetup setup;
    setup.testFile = false;
    setup.env = {{"TUTOR_RESULTS_FILE", "wyniki.csv"}};
    // The name is asked once: the second test starts at its first question.
    std::string keys =
        SymbolsTestKeysNamed("Łucja Żółkiewska", "2c", 10) + "key Enter\nkey Ctrl+G\nkey z\n";
    for (int i = 0; i < 10; ++i)
        keys += "type Xy\nkey Enter\n";
    RunResult run = RunFromTable(keys + "key Enter\n", setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText("Finisz!", run), 2);
    EXPECT_EQ(CountText("Imię i nazwisko:", run), 1);
    EXPECT_EQ(CountText("Klasa:", run), 1);
    const std::string text = ReadWhole(fs::path(run.dir) / "wyniki.csv");
    const std::string header = "data i godzina,program,test,pytania,poprawne odpowiedzi,punkty,"
                               "ocena,ocena słownie,tryb nauczyciela,uczeń,klasa\r\n";
    ASSERT_EQ(text.rfind(header, 0), 0u) << text;
    // The compounds test's topic is the sample's header as the result box shows it.
    const std::string lines[] = {
        ",chempad,Symbole pierwiastków,10,0,0,2,Niedostateczny (2)!!,nie,Łucja Żółkiewska,2c\r\n",
        ",chempad,Związki,10,0,0,2,Niedostateczny (2)!!,nie,Łucja Żółkiewska,2c\r\n"};
    size_t at = header.size();
    for (const std::string& line : lines) {
        ASSERT_LT(at + 19, text.size()) << text;
        EXPECT_EQ(text.substr(at, 11), "2024-03-13 ") << text;
        EXPECT_EQ(text.substr(at + 19, line.size()), line) << text;
        at += 19 + line.size();
    }
    EXPECT_EQ(at, text.size()) << text;
}

TEST(ChempadResultsLog, AFileThatCannotBeWrittenWarnsOnceAndTheTestsGoOn) {
    RunSetup setup;
    // A folder: it opens for no writing.
    setup.env = {{"TUTOR_RESULTS_FILE", "DATA"}, {"TUTOR_PUPIL", "Nowak Jan;1a"}};
    RunResult run = RunFromTable(SymbolsTestKeys(10) + "key Enter\nkey Enter\n" +
                                     SymbolsTestKeys(10) + "key Enter\n",
                                 setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText("Finisz!", run), 2) << "the second test ran to its end";
    const int finish = IndexOfText(run, "Finisz!");
    const int warning = IndexOfText(run, "Uwaga!", finish);
    ASSERT_GT(warning, finish) << "the warning follows the first result box";
    EXPECT_EQ(CountText("Uwaga!", run), 1);
    EXPECT_GE(IndexOfText(run, "DATA", warning), 0) << "it names the file";
    EXPECT_LT(warning, IndexOfText(run, "Finisz!", finish + 1));
    EXPECT_EQ(CountText("Imię i nazwisko:", run), 0) << "the setting named the pupil";
}

TEST(ChempadResultsLog, AnEmptyNameAsksAgainAndEscLeavesTheTest) {
    RunSetup setup;
    setup.env = {{"TUTOR_RESULTS_FILE", "wyniki.csv"}};
    // Enter on the empty field, then Esc: no test, no line; the next test asks again.
    RunResult run = RunFromTable("key Ctrl+G\nkey l\nkey Enter\nkey Enter\nkey Esc\n" +
                                     SymbolsTestKeysNamed("Nowak Jan", "", 10) + "key Enter\n",
                                 setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int left = IndexOfText(run, "Test z symboli pierwiastków");
    ASSERT_GE(left, 0);
    EXPECT_EQ(CountText("Imię i nazwisko:", run), 2) << "drawn again for the second test";
    EXPECT_EQ(CountText("Finisz!", run), 1);
    const std::string text = ReadWhole(fs::path(run.dir) / "wyniki.csv");
    EXPECT_NE(text.find(",10,0,0,2,Niedostateczny (2)!!,nie,Nowak Jan,\r\n"), std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

TEST(ChempadResultsLog, LinkedLogWarnsAndKeepsTheTarget) {
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
        const fs::path folder = OwnTestFolder("results_link");
        const fs::path target = folder / "target.csv";
        const fs::path link = folder / "wyniki.csv";
        if (!dangling) std::ofstream(target, std::ios::binary) << "kept\n";
        fs::create_symlink(target, link);
        RunSetup setup;
        setup.env = {{"TUTOR_RESULTS_FILE", link.string()}, {"TUTOR_PUPIL", "Nowak Jan;1a"}};
        RunResult run = RunFromTable(SymbolsTestKeys(10) + "key Enter\nkey Enter\n", setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int warning = IndexOfText(run, "Uwaga!");
        ASSERT_GE(warning, 0);
        // The box cuts its message into lines of 42 characters.
        std::string message;
        for (int i = warning + 1; i < static_cast<int>(run.trace.size()) && i <= warning + 4; ++i)
            if (run.trace[i].kind == "text") message += run.trace[i].text;
        EXPECT_NE(message.find(link.string()), std::string::npos)
            << "it names the file: " << message;
        if (dangling)
            EXPECT_FALSE(fs::exists(target)) << "nothing created where the link points";
        else
            EXPECT_EQ(ReadWhole(target), "kept\n");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

TEST(ChempadStartTest, TheTestOptionOpensATestStraightAway) {
    RunSetup setup;
    setup.args = {"--test", "symbole"};
    RunResult run = RunChempad("key Enter\n" + std::string("type Xy\nkey Enter\n"), setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_GE(IndexOfText(run, "Test z symboli pierwiastków"), 0);
    EXPECT_EQ(CountText("Symbol:", run), 1);

    setup.args = {"--test", "wzory"};
    RunResult wrong = RunChempad("", setup);
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("--test wants symbole, zwiazki or nauczyciel, not \"wzory\""),
              std::string::npos)
        << wrong.err;
}

// The temperature converter with chempad's title, button, overflow text and red input line.
TEST(ChempadTemperature, CtrlTAndTheMenuOpenTheConverter) {
    const struct {
        const char* opening;
        int x, y;
    } cases[] = {{"key Ctrl+T\n", 198, 99}, {"key F10\nkey t\n", 99, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        RunResult run =
            RunFromTable(std::string(c.opening) + "key c\ntype -273.16\nkey Enter\n"
                                                  "key k\ntype 1\nshot field.png\nkey Esc\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const TraceRecord* title = FindText("Temperatura", run);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x, c.x + 9);
        EXPECT_EQ(title->y, c.y + 11);
        EXPECT_NE(FindText("Anuluj", run), nullptr);
        for (int row = 0; row < 3; ++row) {
            int red = 0;
            for (const TraceRecord& r : run.trace)
                red += r.kind == "text" && r.x == c.x + 128 && r.y == c.y + 50 + 36 * row &&
                       r.text == "Zakres!!" && r.color == 4;
            EXPECT_EQ(red, 1) << "row " << row;
        }
        const std::string field = ShotNamed(run, "field.png");
        ASSERT_FALSE(field.empty());
        const PngImage shot = ReadShot(field);
        EXPECT_EQ(PixelRgb(c.x + 128 + 80, c.y + 83 + 6, shot), 0xAA0000u);
        // Frame colour 0 around the grey window.
        EXPECT_EQ(PixelRgb(c.x, c.y + 100, shot), 0x000000u);
        EXPECT_EQ(PixelRgb(c.x + 5, c.y + 100, shot), 0xAAAAAAu);
    }
}

} // namespace

namespace {

// School terms a pupil types open the topic that explains them; the row shows the
// explanation (after scrolling down where it stands lower in the topic).
TEST(ChempadShippedTexts, SearchForSchoolTermsOpensTheTopicThatExplainsThem) {
    const struct {
        const char* typed;
        int downs;
        const char* row;
    } terms[] = {
        {"neutron", 0, " Nukleony - wspólna nazwa protonów i neutronów,"},
        {"mieszanina", 0, " Mieszanina - co najmniej dwie substancje zmieszane"},
        {"pH", 0, "   kwaśny:    [H+] > [OH-]     pH < 7"},
        {"elektroujemność", 0, " Elektroujemność - zdolność atomu pierwiastka do"},
        {"destylacja", 12, " - destylacja: ciecz odparowuje się i skrapla"},
        {"masa molowa", 0, " Masa molowa M (g/mol) jest liczbowo równa masie"},
        {"stopień utlenienia", 0, " Stopień utlenienia - ładunek, jaki miałby atom"},
    };
    RunSetup setup;
    setup.shippedInfo = true;
    for (const auto& term : terms) {
        SCOPED_TRACE(term.typed);
        std::string script = std::string("key Ctrl+F\ntype ") + term.typed + "\nkey Enter\n";
        for (int i = 0; i < term.downs; ++i)
            script += "key Down\n";
        RunResult run = RunFromTable(script + "key Esc\n", setup);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int window = IndexOfText(run, "Szybka informacja");
        ASSERT_GE(window, 0);
        EXPECT_GE(IndexOfText(run, term.typed, window), 0) << "the term as the heading";
        EXPECT_GE(IndexOfText(run, term.row, window), 0) << "the row that explains it";
        EXPECT_EQ(CountText(std::string("Nie mogę znaleźć: ") + term.typed, run), 0);
    }
}

} // namespace

namespace {

// ---- font 0 on the screen ----

const uint32_t kPaletteRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                  0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                  0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The last text record drawn in `color` whose text contains `part`.
const TraceRecord* LastTextWith(const RunResult& run, const std::string& part, int color) {
    const TraceRecord* found = nullptr;
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.color == color && r.text.find(part) != std::string::npos)
            found = &r;
    return found;
}

// Characters (not bytes) of UTF-8 text before `part`.
int CharactersBefore(const std::string& text, const std::string& part) {
    std::size_t end = text.find(part);
    int count = 0;
    for (std::size_t i = 0; i < end; ++i)
        count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return count;
}

// The 8 x 8 cell of character `part` of the record, read from the screenshot, as glyph rows:
// a bit for every pixel in the record's colour.
std::vector<int> CellRows(const TraceRecord& r, const std::string& part, const PngImage& shot) {
    int x = r.x + 8 * CharactersBefore(r.text, part);
    std::vector<int> rows;
    for (int dy = 0; dy < 8; ++dy) {
        int row = 0;
        for (int dx = 0; dx < 8; ++dx)
            row = row << 1 | (PixelRgb(x + dx, r.y + dy, shot) == kPaletteRgb[r.color]);
        rows.push_back(row);
    }
    return rows;
}

// The bonds topic draws sigma and pi (Uni2-VGA8's own bitmaps gave "less or equal" and three
// bars), and the date box a full-height capital S-acute in "Środa".
TEST(ChempadFont, BondTopicShowsSigmaAndPiAndTheDateBoxACapitalSAcute) {
    const std::vector<int> sigma = {0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00};
    const std::vector<int> pi = {0x00, 0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x00};
    const std::vector<int> capitalSAcute = {0x06, 0x78, 0xC6, 0x70, 0x1C, 0xC6, 0x7C, 0x00};

    RunSetup setup;
    setup.shippedInfo = true;
    std::string script = "key Ctrl+F\ntype Wiązania\nkey Enter\n";
    for (int i = 0; i < 40; ++i)
        script += "key Down\n";
    // The run ends with the topic still open, so the end shot shows the last drawing.
    RunResult bonds = RunFromTable(script, setup);
    ASSERT_EQ(bonds.exitCode, 3) << bonds.err;
    const TraceRecord* line = LastTextWith(bonds, "Wiązania σ i π", 0);
    ASSERT_NE(line, nullptr);
    PngImage shot = ReadShot(bonds.endShot);
    EXPECT_EQ(CellRows(*line, "σ", shot), sigma);
    EXPECT_EQ(CellRows(*line, "π", shot), pi);

    RunResult date = RunFromTable("key Ctrl+S\nshot date.png\n"); // before its 2222 ms pass
    ASSERT_EQ(date.exitCode, 3) << date.err;
    const TraceRecord* day = nullptr;
    for (const TraceRecord& r : date.trace)
        if (r.kind == "text" && r.text.find("Środa") != std::string::npos) day = &r;
    ASSERT_NE(day, nullptr) << "13 March 2024 is a Wednesday";
    EXPECT_EQ(CellRows(*day, "Ś", ReadShot(ShotNamed(date, "date.png"))), capitalSAcute);
}

// The first row of a cell with three or more pixels: the top of a letter's body below its mark.
int BodyTop(const std::vector<int>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::bitset<8>(static_cast<unsigned>(rows[i])).count() >= 3) return static_cast<int>(i);
    return static_cast<int>(rows.size());
}

// Typed into the search line, each capital with a mark reads as a capital beside its small
// letter (its body as tall as the plain capital's, under a mark), and no two of the letters
// share a cell ("Ó" was a short diamond like "ó"; "SŚ" read as "SS").
TEST(ChempadFont, TypedCapitalsWithMarksReadAsCapitalsBesideTheirSmallLetters) {
    const std::string typed = "ÓóŚśŃńOoSsNn";
    RunResult run = RunFromTable("key Ctrl+F\ntype " + typed + "\nshot typed.png\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const TraceRecord* line = LastTextWith(run, typed, 0);
    ASSERT_NE(line, nullptr);
    const PngImage shot = ReadShot(ShotNamed(run, "typed.png"));
    const struct {
        const char *capital, *small, *plain, *plainSmall;
    } pairs[] = {{"Ó", "ó", "O", "o"}, {"Ś", "ś", "S", "s"}, {"Ń", "ń", "N", "n"}};
    std::set<std::vector<int>> cells;
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.capital);
        const std::vector<int> capital = CellRows(*line, pair.capital, shot);
        const std::vector<int> small = CellRows(*line, pair.small, shot);
        const std::vector<int> plain = CellRows(*line, pair.plain, shot);
        const std::vector<int> plainSmall = CellRows(*line, pair.plainSmall, shot);
        ASSERT_LT(BodyTop(plain), BodyTop(plainSmall)) << "the plain letters as the reference";
        EXPECT_LT(BodyTop(capital), BodyTop(small))
            << "the capital is no taller than its small letter";
        EXPECT_EQ(BodyTop(capital), BodyTop(plain) + 1) << "its body one row under its mark";
        EXPECT_NE(capital[0], 0) << "no mark over the capital";
        EXPECT_EQ(capital[0] & capital[1], 0) << "the mark rests on the body's top stroke";
        for (const std::vector<int>* cell : {&capital, &small, &plain, &plainSmall})
            EXPECT_TRUE(cells.insert(*cell).second) << "two letters share a cell";
    }
}

} // namespace
