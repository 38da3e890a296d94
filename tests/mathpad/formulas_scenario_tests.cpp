// mathpad's "Wzory" and "Zadania" commands through the real program: menus, lists, calculator.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/mathpad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace {

bool ShotAreaIsBlack(const RunResult& run, int x, int y, int w, int h) {
    PngImage shot = ReadShot(run.endShot);
    for (int py = y; py <= y + h; ++py)
        for (int px = x; px <= x + w; ++px)
            if (PixelRgb(px, py, shot) != 0x000000) return false;
    return true;
}

// Calculator windows open at (199, 199); the result follows "caption:" in its well.
int ResultX(int captionChars) {
    return 199 + 9 + 8 * (captionChars + 1) + 9;
}
int ResultY(int inputCount) {
    return 199 + (inputCount <= 2 ? 89 : 128) + 7;
}

TEST(MathpadFormulas, TriangleAreaOfThreeAndFourShowsSix) {
    RunResult run = RunMathpad("key o\nkey Enter\nkey Enter\n"
                               "type 3\nkey Enter\ntype 4\nkey Enter\n",
                               kWithMouse);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(LastTextAt(run, 199 + 9, 199 + 11), "Trójkąt");
    EXPECT_EQ(LastTextAt(run, 199 + 18, 199 + 39), "Podstawa(a):");
    EXPECT_EQ(LastTextAt(run, 199 + 194, 199 + 39), "Wysokość(h):");
    EXPECT_EQ(LastTextAt(run, ResultX(7), ResultY(2)), "6.00");
}

// Each list picked by its hot letters, one calculation, then Esc back to the sidebar.
TEST(MathpadFormulas, ListsLeadToTheirCalculators) {
    struct Case {
        const char* keys;
        const char* title;
        int captionChars;
        int inputCount;
        const char* fields;
        const char* result;
    };
    const Case cases[] = {
        {"key o\nkey 2\nkey r\n", "Równoległobok (obwod)", 7, 2,
         "type 3\nkey Enter\ntype 4\nkey Enter\n", "14.00"},
        {"key o\nkey 3\nkey g\n", "Stożek ścięty (objętość)", 11, 3,
         "type 1\nkey Enter\ntype 2\nkey Enter\ntype 1\nkey Enter\n", "7.33"},
        {"key o\nkey d\nkey 3\n", "Trójkąt równoboczny (okrąg opisany)", 11, 1,
         "type 3\nkey Enter\n", "2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        RunResult run = RunMathpad(std::string(c.keys) + c.fields + "key Esc\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(LastTextAt(run, 199 + 9, 199 + 11), c.title);
        EXPECT_EQ(LastTextAt(run, ResultX(c.captionChars), ResultY(c.inputCount)), c.result);
        // Cancel leaves the window black; the sidebar is back beside it.
        const int height = c.inputCount <= 2 ? 166 : 199;
        EXPECT_TRUE(ShotAreaIsBlack(run, 199, 199, 355, height));
    }
}

// The sidebar is drawn by the main menu, before a calculator, and for the extras also before
// their list.
TEST(MathpadFormulas, SidebarIsRedrawnAsTheListsLeaveIt) {
    struct Case {
        const char* script;
        int sidebars;
    };
    const Case cases[] = {
        {"key o\nkey Esc\n", 2},
        {"key o\nkey 2\nkey Esc\n", 2},
        {"key o\nkey 2\nkey 0\nkey Esc\n", 3},
        {"key o\nkey d\nkey Esc\n", 3},
        {"key o\nkey d\nkey 0\nkey Esc\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        RunResult run = RunMathpad(c.script, kWithMouse);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(CountText("Wzory...", run), c.sidebars);
    }
}

TEST(MathpadFormulas, MenusAreErasedWhenLeft) {
    struct Case {
        const char* script;
        int x, y, w, h;
    };
    const Case cases[] = {
        // Right of the sidebar: the small menus' areas and a whole list.
        {"key o\nkey Esc\n", 163, 166, 247, 103},
        {"key z\nkey Esc\n", 163, 188, 247, 99},
        // The worked examples' list closes itself too.
        {"key z\nkey Enter\nkey Esc\n", 163, 188, 247, 99},
        // Below the corner label.
        {"key o\nkey 2\nkey Esc\n", 163, 20, 348, 457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        RunResult run = RunMathpad(c.script);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_TRUE(ShotAreaIsBlack(run, c.x, c.y, c.w, c.h));
    }
}

// Title bar and rows of the two small menus; Esc leaves each at once.
TEST(MathpadFormulas, SmallMenusShowTheirEntries) {
    struct Case {
        const char* key;
        int x, y;
        const char* title;
        const char* entries[3];
    };
    const Case cases[] = {
        {"key o\n", 66, 166, "Wzory", {"Wzory 2D...", "Wzory 3D...", "Dodatkowe wzory..."}},
        {"key z\n",
         66,
         188,
         "Zadania",
         {"Przykładowe zadania (rozwiązane)...", "Test (wzory)...", "Test (zadania)..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        RunResult run = RunMathpad(std::string(c.key) + "key Esc\n", kWithMouse);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(LastTextAt(run, c.x + 9, c.y + 11), c.title);
        // Rows start below the title bar; a caption sits 21 pixels in and 7 down in its row.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(DrewTextAt(run, c.x + 1 + 21, c.y + 27 + 16 * i + 7, c.entries[i]))
                << c.entries[i];
    }
}

} // namespace
