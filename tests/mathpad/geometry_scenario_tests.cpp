// mathpad's "Geometria" command through the real program: its menu, both browsers, the way to
// the shape calculators, and odd keys on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/mathpad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace {

int CountAt(const RunResult& run, int x, int y, const std::string& text) {
    const std::vector<std::string> texts = TextsAt(run, x, y);
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Pixels of the end shot (below the program's label at the top right) in the box (corners included)
// that are not black.
int LitPixels(const RunResult& run, int x1, int y1, int x2, int y2) {
    const PngImage shot = ReadShot(run.endShot);
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += PixelRgb(x, y, shot) != 0;
    return n;
}

TEST(GeometryCommand, EscInTheMenuClearsItsArea) {
    const RunResult run = RunMathpad("key g\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(CountText("2D...", run), 2) << "drawn with the menu, and again as it closes";
    // Right of the sidebar, which the main menu draws again.
    EXPECT_EQ(LitPixels(run, 170, 99, 221, 243), 0);
}

TEST(GeometryCommand, EachBrowserOpensOnItsFirstSheetAndClosesToBlack) {
    const struct {
        const char* key;
        const char* window;
        const char* firstSheet;
    } rows[] = {{"2", "Geometria2D", "Kwadrat"}, {"3", "Geometria3D", "Kula"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.window);
        const RunResult run = RunMathpad(std::string("key g\nkey ") + r.key + "\nkey Esc\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_GE(CountText(r.window, run), 1);
        EXPECT_TRUE(DrewTextAt(run, 46, 83, r.firstSheet));
        EXPECT_EQ(CountText("Geometria...", run), 2) << "the sidebar is back";
        EXPECT_EQ(LitPixels(run, 170, 12, 610, 301), 0);
    }
}

TEST(GeometryCommand, CalculatorEntriesOpenTheirFigureMenusAndCalculators) {
    const struct {
        const char* keys;
        const char* menuTitle;
    } rows[] = {{"key g\nkey w\nkey k\n", "Geometria2D"}, {"key g\nkey z\nkey k\n", "Formulas3D"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.menuTitle);
        const RunResult run = RunMathpad(r.keys);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        // The figure menu's side title at (122 + 16, 99 + 6).
        EXPECT_TRUE(DrewTextAt(run, 138, 105, r.menuTitle));
        // Kwadrat and Kula both have the one-field calculator.
        EXPECT_TRUE(DrewTextAt(run, 199 + 22, 44 + 46, "R/a:"));
    }
}

TEST(GeometryCommand, OddKeysInTheBrowserOnlyOpenTheFigureMenu) {
    const RunResult run = RunMathpad(
        "key g\nkey 3\nkey F10\nkey Up\nkey Enter\nkey Tab\nkey Esc\nkey Del\nkey y\nkey 9\n"
        "type zz\nkey Esc\nkey Backspace\nkey Home\nkey End\nkey Enter\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    // F10, Tab, Del, 9 and Backspace each open the menu, whose side title is at (44 + 16, 101 + 6).
    EXPECT_EQ(CountAt(run, 60, 107, "Geometria3D"), 5);
    EXPECT_TRUE(DrewTextAt(run, 46, 83, "Wycinek kuli")) << "y picked it";
    EXPECT_EQ(LitPixels(run, 170, 12, 610, 301), 0) << "Enter closed the browser";
}

} // namespace
