// The shape calculators through the real program: "Geometria", a figure menu, the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/mathpad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace {

constexpr int kX = 199, kY = 44;
constexpr int kWidth = 333, kHeight = 222;

std::string Fields(const std::vector<std::string>& texts) {
    std::string script;
    for (const std::string& t : texts)
        script += "type " + t + "\nkey Enter\n";
    return script;
}

// Each run ends waiting in field 1 of the next pass, the results on screen.
TEST(MathpadShapeCalculators, FigureMenusLeadToTheirCalculators) {
    struct Case {
        const char* menuKeys;
        const char* title;
        std::vector<std::string> fields;
        std::vector<std::string> area, volume;
    };
    const Case cases[] = {
        {"key g\nkey z\nkey k\n", "Kula", {"1"}, {"12.57"}, {"4.19"}},
        {"key g\nkey z\nkey t\n", "Stożek ścięty", {"2", "1", "1", "1"}, {"25.13"}, {"7.33"}},
        {"key g\nkey z\nkey n\n", "Sześcian", {"999999"}, {"5.99999E+12"}, {"9.99997E+17"}},
        {"key g\nkey z\nkey b\n", "Beczka", {"3", "4", "2"}, {}, {"108.07"}},
        {"key g\nkey w\nkey z\n", "Trapez", {"4", "6", "2"}, {"10.00"}, {}},
        {"key g\nkey w\nkey r\n", "Romb", {"3", "4"}, {"12.00"}, {}},
        {"key g\nkey w\nkey n\n", "Wycinek koła", {"3", "5"}, {"7.50"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        RunResult run = RunMathpad(c.menuKeys + Fields(c.fields));
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(TextsAt(run, kX + 9, kY + 11), std::vector<std::string>{c.title});
        EXPECT_EQ(TextsAt(run, kX + 34, kY + 159), c.area);
        EXPECT_EQ(TextsAt(run, kX + 34, kY + 171), c.volume);
        // The sidebar was drawn again before the window opened.
        EXPECT_EQ(CountText("Wzory...", run), 2);
        PngImage shot = ReadShot(run.endShot);
        EXPECT_EQ(PixelRgb(kX, kY + 100, shot), 0x5555FFu) << "outline in light blue";
    }
}

// The grey box under the results is filled again before new ones are written.
TEST(MathpadShapeCalculators, ShorterResultLeavesNoTailOfTheLongerOne) {
    RunResult run = RunMathpad("key g\nkey z\nkey k\n" + Fields({"999999", "1"}));
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(TextsAt(run, kX + 34, kY + 159), (std::vector<std::string>{"1.25663E+13", "12.57"}));
    PngImage shot = ReadShot(run.endShot);
    // From the sixth character cell on, both rows are grey.
    for (int y = kY + 159; y < kY + 179; ++y)
        for (int x = kX + 34 + 5 * 8; x < kX + 34 + 11 * 8; ++x)
            ASSERT_EQ(PixelRgb(x, y, shot), 0xAAAAAAu) << x << "," << y;
}

TEST(MathpadShapeCalculators, LeavingTheMenuOrTheWindowLeavesItBlack) {
    struct Case {
        const char* script;
        bool opened;
    };
    const Case cases[] = {
        {"key g\nkey z\nkey Esc\n", false},
        {"key g\nkey w\nkey Esc\n", false},
        {"key g\nkey z\nkey p\ntype 3\nkey Enter\nkey Esc\n", true},
        {"key g\nkey w\nkey k\ntype 3\nkey Enter\nkey Enter\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        RunResult run = RunMathpad(c.script);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(!TextsAt(run, kX + 15, kY + 144).empty(), c.opened);
        PngImage shot = ReadShot(run.endShot);
        for (int y = kY; y <= kY + kHeight; ++y)
            for (int x = 170; x <= kX + kWidth; ++x)
                ASSERT_EQ(PixelRgb(x, y, shot), 0u) << x << "," << y;
    }
}

// The solid calculators' menu keeps the colours the "Geometria" menu set: a red bar, where
// the plane figures' menu has a brown one.
TEST(MathpadShapeCalculators, SolidMenuRunsInTheGeometryMenusColours) {
    struct Case {
        const char* script;
        const char* title;
        uint32_t bar;
    };
    const Case cases[] = {
        {"key g\nkey z\n", "Formulas3D", 0xAA0000},
        {"key g\nkey w\n", "Geometria2D", 0xAA5500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        RunResult run = RunMathpad(c.script);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_NE(FindText(c.title, run), nullptr);
        // Right of the first entry's text, inside its highlighted row.
        EXPECT_EQ(PixelRgb(122 + 43 + 100, 99 + 9 + 3, ReadShot(run.endShot)), c.bar);
    }
}

} // namespace
