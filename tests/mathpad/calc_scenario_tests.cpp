// mathpad's angle tables, value finder, constants and general calculators through the program.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/mathpad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace {

// The last text record drawn at (x, y), or nullptr.
const TraceRecord* LastAt(const RunResult& run, int x, int y) {
    const TraceRecord* last = nullptr;
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.x == x && r.y == y) last = &r;
    return last;
}

std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

bool AreaIs(const PngImage& shot, int x, int y, int w, int h, uint32_t rgb) {
    for (int py = y; py <= y + h; ++py)
        for (int px = x; px <= x + w; ++px)
            if (PixelRgb(px, py, shot) != rgb) return false;
    return true;
}

constexpr uint32_t kBlack = 0x000000, kBlue = 0x0000AA, kLightBlue = 0x5555FF, kRed = 0xAA0000,
                   kGrey = 0xAAAAAA;

// ---- the value finder ----

struct FinderCase {
    const char* opening;
    int x, y; // the window's corner
    const char* typed;
    const char* lines[4];
};

TEST(MathpadTrigFinder, FourLinesForEachAngle) {
    const FinderCase cases[] = {
        {"key t\nkey s\n",
         399,
         2,
         "30",
         {"Sin(30)= 0.5000000000   ", "Cos(30)= 0.8660254038   ", "Tan(30)= 0.5773502692   ",
          "Ctg(30)= 1.7320508076   "}},
        {"key t\nkey s\n",
         399,
         2,
         "90",
         {"Sin(90)= 1.0000000000   ", "Cos(90)= 0.0000000000   ", "Tan(90)= -   ",
          "Ctg(90)= 0.0000000000   "}},
        {"key Ctrl+F\nkey c\n",
         99,
         99,
         "0",
         {"Sin(0)= 0.0000000000   ", "Cos(0)= 1.0000000000   ", "Tan(0)= 0.0000000000   ",
          "Ctg(0)= -   "}},
        // Three digits at most: the fourth is not taken; letters are not taken at all. A value
        // is cut to 12 characters.
        {"key Ctrl+F\nkey c\n",
         99,
         99,
         "a1x805",
         {"Sin(180)= 0.0000000000   ", "Cos(180)= -1.000000000   ", "Tan(180)= 0.0000000000   ",
          "Ctg(180)= -   "}},
    };
    for (const FinderCase& c : cases) {
        SCOPED_TRACE(std::string(c.opening) + c.typed);
        RunResult run = RunMathpad(std::string(c.opening) + "type " + c.typed + "\nkey Enter\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(LastTextAt(run, c.x + 9, c.y + 11), "Sin, Cos, Tan, Ctg");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(LastTextAt(run, c.x + 16, c.y + 69 + 10 * i), c.lines[i]);
    }
}

TEST(MathpadTrigFinder, LabelsFrameAndClosing) {
    RunResult tables = RunMathpad("key t\nkey s\n");
    ASSERT_EQ(tables.exitCode, 3) << tables.err;
    EXPECT_EQ(LastTextAt(tables, 399 + 21, 2 + 42), " Numer:");
    EXPECT_NE(FindText("Anuluj", tables), nullptr);
    EXPECT_EQ(PixelRgb(399, 60, ReadShot(tables.endShot)), kBlue);

    RunResult extra = RunMathpad("key Ctrl+F\nkey c\n");
    ASSERT_EQ(extra.exitCode, 3) << extra.err;
    EXPECT_EQ(LastTextAt(extra, 99 + 21, 99 + 42), "Number:");
    EXPECT_EQ(PixelRgb(99, 160, ReadShot(extra.endShot)), kLightBlue);

    // An empty line ends the finder; the menu's area is erased after it.
    RunResult closed = RunMathpad("key Ctrl+F\nkey c\ntype 45\nkey Enter\nkey Enter\n");
    ASSERT_EQ(closed.exitCode, 3) << closed.err;
    EXPECT_TRUE(AreaIs(ReadShot(closed.endShot), 166, 99, 188, 181, kBlack));
}

// ---- the scrolling table ----

// Rows stand at client line 15 + 15k of the window at (199, 2).
int RowY(int row) {
    return 2 + 34 + 15 + 15 * row;
}
constexpr int kAngleX = 199 + 12 + 7, kValueX = 199 + 12 + 62;

TEST(MathpadTrigTable, RowsScrollAndShowTheChosenFunction) {
    const struct {
        std::string keys;
        int row;
        const char *angle, *value;
    } cases[] = {
        {"", 0, "000", "0.0000"},
        {"", 6, "006", "0.1045"},
        {"key <\nkey Left\nkey Up\n", 0, "000", "0.0000"},
        {Repeat("key >\n", 84) + "key t\n", 6, "090", " -"},
        {Repeat("key Right\n", 264) + "key T\n", 6, "270", " -"},
        {"key g\n", 0, "000", " -"},
        {"key c\n" + Repeat("key Down\n", 354), 6, "360", "1.0000"},
        {"key g\n" + Repeat("key >\n", 400), 0, "354", "-9.5144"},
        {"key g\n" + Repeat("key >\n", 400), 6, "360", " -"},
        {"key g\n" + Repeat("key >\n", 264), 6, "270", "0.0000"},
        {"key g\n" + Repeat("key >\n", 174), 6, "180", " -"},
        // K, H, M and P share their codes with the cursor keys.
        {"key M\nkey P\nkey M\nkey K\nkey H\nkey M\n", 0, "002", "0.0349"},
        {"key t\nkey s\n", 1, "001", "0.0175"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.substr(0, 40));
        RunResult run = RunMathpad("key t\nkey Enter\n" + c.keys);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(LastTextAt(run, kAngleX, RowY(c.row)), c.angle);
        EXPECT_EQ(LastTextAt(run, kValueX, RowY(c.row)), c.value);
    }
}

TEST(MathpadTrigTable, TitleHeadersFrameAndClosingKeys) {
    RunResult run = RunMathpad("key t\nkey Enter\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(LastTextAt(run, 199 + 9, 2 + 11), "Tablice SIN/COS/TAN/CTG");
    const TraceRecord* angle = LastAt(run, 199 + 12, 2 + 34);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->text, "Kąt");
    EXPECT_EQ(angle->color, 1);
    EXPECT_EQ(LastTextAt(run, 199 + 12 + 62, 2 + 34), "Wartość");
    const PngImage shot = ReadShot(run.endShot);
    EXPECT_EQ(PixelRgb(199, 80, shot), kBlue);
    // Row labels on grey, the white line right of the rows.
    EXPECT_EQ(PixelRgb(199 + 199, 100, shot), 0xFFFFFF);
    EXPECT_EQ(PixelRgb(199 + 198, 100, shot), kBlack);

    for (const char* close : {"key Esc\n", "key o\n", "key Ctrl+A\n"}) {
        RunResult closed = RunMathpad(std::string("key t\nkey Enter\n") + close);
        ASSERT_EQ(closed.exitCode, 3) << close << closed.err;
        // The sidebar's corner label stands above y = 12.
        EXPECT_TRUE(AreaIs(ReadShot(closed.endShot), 199, 12, 377, 156, kBlack)) << close;
    }
}

// ---- the special angles ----

TEST(MathpadSpecialAngles, ExactValuesOfTheRightAngles) {
    RunResult run = RunMathpad("key r\nkey s\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const struct {
        int x, y;
        const char* text;
    } texts[] = {
        {44 + 9, 1 + 11, "Kąt"},
        {44 + 18, 1 + 42, "Kąt"},
        {44 + 94, 1 + 42, "Sin      Cos     Tan     Ctg"},
        {44 + 33, 1 + 64, "0       0        1       0      ---"},
        {44 + 99, 1 + 274, "1        0      ---      0"},
        {44 + 99, 1 + 316, "0        -1      0      ---"},
        {44 + 99, 1 + 359, "-1       0      ---      0"},
        {44 + 99, 1 + 405, "0        1       0      ---"},
        {44 + 22, 1 + 308, "Pi"},
        {44 + 18, 1 + 393, "2Pi"},
    };
    for (const auto& t : texts) {
        const TraceRecord* r = LastAt(run, t.x, t.y);
        ASSERT_NE(r, nullptr) << t.text;
        EXPECT_EQ(r->text, t.text);
        EXPECT_EQ(r->color, 15) << t.text;
    }
    const PngImage shot = ReadShot(run.endShot);
    EXPECT_EQ(PixelRgb(44, 200, shot), kBlue);
    // The grid is black: a row line crosses a column line at (x + 75, y + 121).
    EXPECT_EQ(PixelRgb(44 + 75, 1 + 121, shot), kBlack);
    EXPECT_EQ(PixelRgb(44 + 200, 1 + 33 + 44 * 9, shot), kBlack);

    RunResult closed = RunMathpad("key r\nkey s\nkey Enter\n");
    ASSERT_EQ(closed.exitCode, 3) << closed.err;
    EXPECT_TRUE(AreaIs(ReadShot(closed.endShot), 163, 1, 233, 471, kBlack));
}

// ---- the constants ----

TEST(MathpadConstants, TableOfConstants) {
    RunResult run = RunMathpad("key s\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(LastTextAt(run, 66 + 9, 2 + 11), "Stałe");
    const TraceRecord* heading = LastAt(run, 66 + 29, 2 + 74);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->size, 3);
    EXPECT_EQ(heading->color, 1);
    EXPECT_EQ(LastTextAt(run, 66 + 41, 2 + 115), "PI = 3.141592653590");
    EXPECT_EQ(LastTextAt(run, 66 + 255, 2 + 151), "9! = 362880    10! = 3628800");
    EXPECT_EQ(LastTextAt(run, 66 + 41, 2 + 219), "1 = 0.017453292519943296 rad");
    EXPECT_EQ(LastTextAt(run, 66 + 122, 2 + 199), "o");
    const PngImage shot = ReadShot(run.endShot);
    // The grey band of the well above its white face.
    EXPECT_EQ(PixelRgb(66 + 300, 2 + 50, shot), kGrey);
    EXPECT_EQ(PixelRgb(66 + 300, 2 + 90, shot), 0xFFFFFF);

    RunResult closed = RunMathpad("key s\nkey o\n");
    ASSERT_EQ(closed.exitCode, 3) << closed.err;
    // The sidebar's corner label stands above y = 12.
    EXPECT_TRUE(AreaIs(ReadShot(closed.endShot), 166, 12, 407, 241, kBlack));
}

// ---- the general calculators, from Ctrl+F at (99, 99) ----

struct CalcCase {
    const char* keys;
    int x, y;
    const char* text;
    int color;
};

TEST(MathpadCalculators, ResultsAndTheirEdgeCases) {
    const CalcCase cases[] = {
        // Quadratic: D, X1, X2.
        {"key q\ntype 1\nkey Enter\ntype -3\nkey Enter\ntype 2\nkey Enter\n", 127, 188, "1.00", 0},
        {"key q\ntype 1\nkey Enter\ntype -3\nkey Enter\ntype 2\nkey Enter\n", 269, 188, "1.00", 0},
        {"key q\ntype 1\nkey Enter\ntype -3\nkey Enter\ntype 2\nkey Enter\n", 408, 188, "2.00", 0},
        {"key q\ntype 1\nkey Enter\ntype 0\nkey Enter\ntype 1\nkey Enter\n", 127, 188, "-4.00", 0},
        {"key q\ntype 1\nkey Enter\ntype 0\nkey Enter\ntype 1\nkey Enter\n", 269, 188, "-", 0},
        {"key q\ntype 1\nkey Enter\ntype 0\nkey Enter\ntype 1\nkey Enter\n", 408, 188, "-", 0},
        {"key q\ntype 0\nkey Enter\ntype 2\nkey Enter\ntype 1\nkey Enter\n", 269, 188, "-", 0},
        {"key q\ntype 1\nkey Enter\ntype 99999999999\nkey Enter\ntype 1\nkey Enter\n", 127, 188,
         "Overflow!", 4},
        // Average.
        {"key a\ntype 2\nkey Enter\ntype 4\nkey Enter\n", 120, 187, "6.00/2", 0},
        {"key a\ntype 2\nkey Enter\ntype 4\nkey Enter\n", 270, 188, "3.00", 0},
        {"key a\ntype 2\nkey Enter\ntype 4\nkey Enter\n", 343, 149, "3", 0},
        {"key a\ntype 99999999999\nkey Enter\n", 270, 188, "Overflow!", 4},
        // Factorial.
        {"key !\ntype 5\nkey Enter\n", 161, 184, "120.000", 0},
        {"key !\ntype 20\nkey Enter\n", 161, 184, "2432902008176640000.000", 0},
        {"key !\ntype 40\nkey Enter\n", 161, 184, " 8.15915283247897734E+0047", 0},
        {"key !\ntype 1754\nkey Enter\n", 161, 184, " 1.97926189010501006E+4930", 0},
        {"key !\ntype 5000\nkey Enter\n", 161, 184, " 1.97926189010501006E+4930", 0},
        // Combinations: a negative N is asked again.
        {"key p\ntype 5\nkey Enter\ntype 2\nkey Enter\n", 227, 154, "10.000", 0},
        {"key p\ntype 5\nkey Enter\ntype 2\nkey Enter\n", 227, 178, "20.000", 0},
        {"key p\ntype -3\nkey Enter\ntype 6\nkey Enter\ntype 2\nkey Enter\n", 227, 154, "15.000",
         0},
        // Roots.
        {"key r\ntype 16\nkey Enter\n", 176, 176, "= 4.00", 0},
        {"key r\ntype 16\nkey Enter\n", 176, 195, "= 2.52", 0},
        {"key r\ntype 0\nkey Enter\n", 176, 176, "Overflow!", 0},
        {"key r\ntype -8\nkey Enter\n", 176, 195, "Overflow!", 0},
        // Running sum.
        {"key s\ntype 12.5\nkey Enter\ntype -2.25\nkey Enter\n", 281, 149, "10.25", 0},
        {"key s\ntype 5000000000000\nkey Enter\ntype 5000000000000\nkey Enter\n", 281, 149,
         "Overflow!", 4},
        {"key s\ntype 5000000000000\nkey Enter\ntype 5000000000000\nkey Enter\ntype 1\nkey "
         "Enter\n",
         281, 149, "1.00", 0},
        // Temperature: C, K, F rows.
        {"key t\nkey c\ntype -273.15\nkey Enter\n", 227, 149, "-273.15", 0},
        {"key t\nkey c\ntype -273.15\nkey Enter\n", 227, 185, "0.00", 0},
        {"key t\nkey c\ntype -273.15\nkey Enter\n", 227, 221, "-459.67", 0},
        {"key t\nkey c\ntype -273.16\nkey Enter\n", 227, 149, "Overflow!", 4},
        {"key t\nkey c\ntype -273.16\nkey Enter\n", 227, 185, "Overflow!", 4},
        {"key t\nkey c\ntype -273.16\nkey Enter\n", 227, 221, "Overflow!", 4},
    };
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.keys);
        RunResult run = RunMathpad(std::string("key Ctrl+F\n") + c.keys);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const TraceRecord* r = LastAt(run, c.x, c.y);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->color, c.color);
    }
}

TEST(MathpadCalculators, NothingShownWhereThereIsNoResult) {
    // A negative factorial and N < K leave their wells empty.
    RunResult factorial = RunMathpad("key Ctrl+F\nkey !\ntype -5\nkey Enter\n");
    ASSERT_EQ(factorial.exitCode, 3) << factorial.err;
    EXPECT_EQ(LastTextAt(factorial, 161, 184), "");
    RunResult combinations =
        RunMathpad("key Ctrl+F\nkey p\ntype 2\nkey Enter\ntype 5\nkey Enter\n");
    ASSERT_EQ(combinations.exitCode, 3) << combinations.err;
    EXPECT_EQ(LastTextAt(combinations, 227, 154), "");
    EXPECT_EQ(LastTextAt(combinations, 227, 178), "");
}

TEST(MathpadCalculators, WindowsFramesAndTheErasedMenu) {
    const struct {
        const char* keys;
        const char* title;
        uint32_t frame;
    } cases[] = {
        {"key Ctrl+F\nkey q\n", "ax +bx+c=0", kLightBlue},
        {"key Ctrl+F\nkey a\n", "Average", kLightBlue},
        {"key Ctrl+A\n", "Average", kBlue},
        {"key Ctrl+F\nkey !\n", "N!  (0..1753)", kLightBlue},
        {"key Ctrl+F\nkey p\n", "N! - C =N!/(N-K)!*N!  or  V =N!/(N-K)!  (0..1753)", kLightBlue},
        {"key Ctrl+F\nkey r\n", "Roots", kLightBlue},
        {"key Ctrl+F\nkey s\n", "Sum-up", kLightBlue},
        {"key Ctrl+F\nkey t\n", "Temperature", kLightBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        RunResult run = RunMathpad(c.keys);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(LastTextAt(run, 99 + 9, 99 + 11), c.title);
        EXPECT_EQ(PixelRgb(99, 99 + 60, ReadShot(run.endShot)), c.frame);
        // An empty first line ends the calculator, then the menu's area is erased.
        RunResult closed = RunMathpad(std::string(c.keys) + "key Enter\n");
        ASSERT_EQ(closed.exitCode, 3) << closed.err;
        EXPECT_TRUE(AreaIs(ReadShot(closed.endShot), 166, 99, 188, 181, kBlack));
    }
    RunResult menu = RunMathpad("key Ctrl+F\n");
    ASSERT_EQ(menu.exitCode, 3) << menu.err;
    EXPECT_NE(FindText("Hide functions", menu), nullptr);
    EXPECT_NE(FindText("Temperature...", menu), nullptr);
}

TEST(MathpadCalculators, TemperatureLineIsBlue) {
    RunResult run = RunMathpad("key Ctrl+F\nkey t\nkey k\ntype 1\nshot field.png\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    std::string fieldShot;
    for (const std::string& shot : run.shots)
        if (shot.find("field.png") != std::string::npos) fieldShot = shot;
    ASSERT_FALSE(fieldShot.empty());
    const PngImage field = ReadShot(fieldShot);
    EXPECT_EQ(PixelRgb(99 + 128 + 80, 99 + 83 + 6, field), kBlue);
}

} // namespace
