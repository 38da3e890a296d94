// The worked examples through the real program: the "Zadania" menu, the problem list, each
// problem's screen read back from the trace, and the viewer's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/mathpad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace {

// "Zadania", its first entry, then the problem's hot key in the list.
std::string OpenProblem(const char* hotKey) {
    return std::string("key z\nkey p\nkey ") + hotKey + "\n";
}

const TraceRecord* TextAt(const RunResult& run, int x, int y) {
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.x == x && r.y == y) return &r;
    return nullptr;
}

// The first text drawn at (x, y) in the default font, size 1, in color.
bool PlainTextAt(const RunResult& run, int x, int y, int color, const std::string& text = {}) {
    const TraceRecord* r = TextAt(run, x, y);
    return r && r->font == 0 && r->size == 1 && r->color == color &&
           (text.empty() || r->text == text);
}

TEST(MathpadExamples, EachProblemShowsItsLinesWhereTheyBelong) {
    struct Case {
        const char* hotKey;
        const char* title;
        std::vector<int> statementYs;
        int solutionHeadingY;
        std::vector<int> solutionYs;
        const char* answer;
    };
    const Case cases[] = {
        {"1",
         "Zadanie 1",
         {81, 95},
         122,
         {144, 158, 168, 178, 198, 208, 229, 239, 249, 269, 279, 289, 339, 349},
         "Zużyć należy 0.178 kg ponieważ 17800/10000 =1.78 m = 1.78/10 = 0.178"},
        {"2",
         "Zadanie 2",
         {81, 95, 109},
         142,
         {164, 178, 188, 208, 218, 238, 248, 268, 278, 288},
         "Pole powierzchni bocznej wynosi 384*Pi cm^2, a całkowitej 672*Pi cm^2"},
        {"3",
         "Zadanie 3",
         {81},
         142,
         {164, 178, 208, 218, 238, 248, 258, 278, 288, 298},
         "Promień kuli wynosi 2.82 cm."},
        {"4",
         "Zadanie 4",
         {81, 95},
         122,
         {144, 158, 168, 178, 198, 208, 218, 238, 248, 268, 278, 288, 309, 329},
         "Pole powierzchni graniastosłupa wynosi 975.6 cm^2"},
        {"5",
         "Zadanie 5",
         {81, 95},
         122,
         {144, 158, 168, 198, 208},
         "Aby przenieść płytę o szerokości 0.8 należy pochylić ją o kąt 48 11`"},
        {"6",
         "Zadanie 6",
         {81, 95},
         122,
         {144, 158, 168, 178, 198, 208, 228, 239, 249, 260, 274, 299, 310},
         "Objętość prostopadłośćianu wynosi 210 cm^3"},
        {"7",
         "Zadanie 7",
         {81},
         142,
         {164, 178, 208, 218, 238, 248, 258},
         "Objętość kuli wynosi około 1080759292... ."},
        {"8",
         "Zadanie 8",
         {81, 94},
         142,
         {164, 178, 188, 198, 208, 238, 248, 258},
         "Pole stożka wynosi 235.61 cm^2"},
        {"9",
         "Zadanie 9",
         {81, 94},
         142,
         {164, 178, 211, 225, 235, 248, 259, 272, 289},
         "Pole trójkąta wynosi 60 cm^2"},
        {"0",
         "Zadanie 10",
         {81, 94},
         142,
         {164, 178, 188, 211, 225, 237, 249},
         "Pole kwadratu zwiększy się o 81 cm^2."},
        {"a",
         "Zadanie 11",
         {81, 94},
         142,
         {164, 178, 198, 208, 218, 229, 239, 254},
         "Pole sześcianu wynosi 216 cm^2."},
        {"b",
         "Zadanie 12",
         {81, 94},
         142,
         {164, 178, 189, 211, 222, 232},
         "Krawędź sześcianu wynosi 6 cm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        RunResult run = RunMathpad(OpenProblem(c.hotKey));
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const TraceRecord* title = TextAt(run, 0, 0);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(title->font, 1);
        EXPECT_EQ(title->size, 4);
        EXPECT_EQ(title->color, 14);
        EXPECT_TRUE(PlainTextAt(run, 2, 66, 10, "Treść zadania:"));
        for (int y : c.statementYs)
            EXPECT_TRUE(PlainTextAt(run, 2, y, 15)) << "statement line at y " << y;
        EXPECT_TRUE(PlainTextAt(run, 2, c.solutionHeadingY, 11, "Rozwiązanie:"));
        EXPECT_TRUE(PlainTextAt(run, 2, c.solutionYs.front(), 15, "Dane:"));
        for (int y : c.solutionYs)
            EXPECT_TRUE(PlainTextAt(run, 2, y, 15)) << "solution line at y " << y;
        // Every white line at x 2 above the legend is one of those listed.
        for (const TraceRecord& r : run.trace) {
            if (r.kind != "text" || r.x != 2 || r.color != 15 || r.y >= 422) continue;
            const bool listed = std::count(c.statementYs.begin(), c.statementYs.end(), r.y) +
                                    std::count(c.solutionYs.begin(), c.solutionYs.end(), r.y) ==
                                1;
            EXPECT_TRUE(listed) << "unlisted line at y " << r.y << ": " << r.text;
        }
        EXPECT_TRUE(PlainTextAt(run, 33, 377, 12, "Odp.:"));
        EXPECT_TRUE(PlainTextAt(run, 77, 377, 15, c.answer));
        EXPECT_TRUE(PlainTextAt(run, 2, 422, 9, "Legenda:"));
        EXPECT_TRUE(PlainTextAt(run, 2, 439, 15, "^ - jest to potęga."));
    }
}

TEST(MathpadExamples, ExtraPiecesOfSomeProblems) {
    struct Case {
        const char* hotKey;
        int x, y, color;
        const char* text;
    };
    const Case cases[] = {
        {"1", 2, 324, 13, "Przelicznik:"},
        {"5", 291, 204, 15, "o"},
        {"5", 590, 373, 15, "o"},
        {"0", 2, 449, 15, "Pc1, Pc2  - pole kwadratu."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RunResult run = RunMathpad(OpenProblem(c.hotKey));
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_TRUE(PlainTextAt(run, c.x, c.y, c.color, c.text));
    }
}

// The drawing stands on the right in white with its accents; the background is black.
TEST(MathpadExamples, DrawingsAndLettersOnTheRight) {
    struct Case {
        const char* hotKey;
        int x, y;
        uint32_t rgb;
    };
    const Case cases[] = {
        // The door's top edge, its red plate; the prism's red and yellow diagonals.
        {"5", 516, 133, 0xFFFFFF},
        {"5", 566, 133, 0xFF5555},
        {"4", 422, 166, 0xFF5555},
        {"4", 509, 297, 0xFFFF55},
        // The cone's height in light red and its radius in light blue.
        {"8", 521, 220, 0xFF5555},
        {"8", 540, 233, 0x5555FF},
        // Left of the square nothing is drawn.
        {"0", 460, 150, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hotKey << " at " << c.x << "," << c.y);
        RunResult run = RunMathpad(OpenProblem(c.hotKey));
        ASSERT_EQ(run.exitCode, 3) << run.err;
        EXPECT_EQ(PixelRgb(c.x, c.y, ReadShot(run.endShot)), c.rgb);
    }
}

TEST(MathpadExamples, ViewerButtonsLeadBackToTheListOrOut) {
    struct Case {
        const char* name;
        const char* keys;
        // Titles drawn, in order.
        std::vector<std::string> titles;
        // The list opened from the viewer stands at (322, 188).
        bool listAgain;
    };
    const Case cases[] = {
        {"Pa! by its letter", "key p\n", {"Zadanie 3"}, false},
        {"Esc", "key Esc\n", {"Zadanie 3"}, false},
        {"Ctrl+Q redraws", "key Ctrl+Q\nkey Esc\n", {"Zadanie 3", "Zadanie 3"}, false},
        {"list, then Zadanie 10", "key z\nkey 0\nkey Esc\n", {"Zadanie 3", "Zadanie 10"}, true},
        {"list, then Esc", "key z\nkey Esc\n", {"Zadanie 3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult run = RunMathpad(OpenProblem("3") + c.keys);
        ASSERT_EQ(run.exitCode, 3) << run.err;
        std::vector<std::string> titles;
        for (const TraceRecord& r : run.trace)
            if (r.kind == "text" && r.x == 0 && r.y == 0 && r.font == 1) titles.push_back(r.text);
        EXPECT_EQ(titles, c.titles);
        // Its first entry stands right of the side title.
        EXPECT_EQ(PlainTextAt(run, 322 + 43, 188 + 9, 15, "1. Zadanie 1"), c.listAgain);
        // Back at the sidebar, which is drawn again; right of it the screen is black.
        EXPECT_EQ(CountText("Wzory...", run), 2);
        PngImage shot = ReadShot(run.endShot);
        int lit = 0;
        for (int y = 30; y < 480; ++y)
            for (int x = 170; x < 640; ++x)
                lit += PixelRgb(x, y, shot) != 0;
        EXPECT_EQ(lit, 0);
    }
}

TEST(MathpadExamples, EscInTheFirstListOpensNoProblem) {
    RunResult run = RunMathpad("key z\nkey p\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(TextAt(run, 0, 0), nullptr);
    EXPECT_TRUE(FindText("Przykł. zadania", run) != nullptr);
}

} // namespace
