// Every text of the seventeen shape calculators' windows, where it lands, in which font and
// colour: the rows are the calculators' descriptions, and the trace of opening a window must
// hold exactly these inside it (the input dialog of the first field aside).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "mathpad/geometry/shape_calc.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"
#include "tests/support/typeset_rows.h"

namespace {

// The window's corner as the geometry menu opens every calculator.
constexpr int kX = 199, kY = 44;

struct CalcTexts {
    const char* title;
    int fieldCount, kind;
    const char* captions;
    // Captions, letter labels and formula lines, all black in the default font.
    const char* rows;
};

const CalcTexts kCalcs[] = {
    {"Kwadrat", 1, 1, "", R"rows(
text 22 46 "R/a:"
text 211 55 "a"
text 244 77 "a"
text 244 55 "d"
power 15 106 "S= a" "2")rows"},
    {"Koło", 1, 2, "", R"rows(
text 22 46 "R/a:"
text 235 66 "r"
power 15 106 "S= PI * r" "2")rows"},
    {"Prostokąt", 2, 2, "A:B:", R"rows(
text 36 46 "A:"
text 36 66 "B:"
text 232 84 "a"
text 291 55 "b"
text 15 106 "S = a * b")rows"},
    {"Trójkąt", 2, 3, "A:H:", R"rows(
text 36 46 "A:"
text 36 66 "H:"
text 239 100 "a"
text 247 77 "h"
text 15 106 "S = "
fraction 44 102 20 "a*b" " 2")rows"},
    {"Romb", 2, 1, "A:B:H:", R"rows(
text 36 46 "A:"
text 36 66 "B:"
text 222 77 "h"
text 232 101 "a"
text 299 77 "a"
text 15 106 "S = a * h")rows"},
    {"Równoległobok", 2, 4, "A:B:", R"rows(
text 36 46 "A:"
text 36 66 "B:"
text 222 79 "a"
text 192 59 "h"
text 15 106 "S = a*h")rows"},
    {"Trapez", 3, 1, "A:B:H:", R"rows(
text 36 46 "A:"
text 36 66 "B:"
text 133 46 "H:"
text 233 133 "a"
text 264 99 "h"
text 15 106 "S = "
fraction 44 102 45 "(a+b)*h" "  2")rows"},
    {"Deltoid", 2, 6, "d1d2", R"rows(
text 36 46 "d1"
text 36 66 "d2"
text 238 69 "d2"
text 259 95 "d1"
text 225 95 "a"
text 294 95 "b"
text 15 106 "S = d1*d2/2")rows"},
    {"Wycinek koła", 2, 7, "R:L:", R"rows(
text 36 46 "R:"
text 36 66 "L:"
text 232 36 "L"
text 267 114 "R"
text 15 106 "S = R*L/2")rows"},
    {"Kula", 1, 4, "", R"rows(
text 22 46 "R/a:"
text 245 69 "R"
power 15 106 "V=  PI*R" "3"
fraction 31 102 0 "4" "3"
power 15 126 "S= 4*PI*R" "2")rows"},
    {"Stożek", 3, 2, "R:h:l:", R"rows(
text 36 46 "R:"
text 36 66 "h:"
text 133 46 "l:"
text 288 136 "R"
text 268 111 "H"
text 244 103 "l"
text 15 106 "V =      H"
fraction 44 102 0 "PI" "3"
power 64 106 "R" "2"
text 15 127 "S = PI*R(R+l)")rows"},
    {"Stożek ścięty", 4, 1, "R:r:H:l:", R"rows(
text 36 46 "R:"
text 36 66 "r:"
text 133 46 "H:"
text 233 46 "l:"
text 257 77 "r"
text 249 119 "h"
text 274 141 "R")rows"},
    {"Ostrosłup", 3, 3, "A:B:H:", R"rows(
text 36 46 "A:"
text 36 66 "B:"
text 133 46 "H:"
text 15 106 "V =   (A*B)*H"
fraction 44 102 0 "1" "3"
text 15 127 "S = (A*B)+4*(    )"
fraction 119 124 25 "A*B" " 2")rows"},
    {"Prostopadłościan", 3, 4, "A:B:C:", R"rows(
text 36 46 "A:"
text 36 66 "B:"
text 133 46 "C:"
text 225 169 "a"
text 275 152 "b"
text 288 99 "c"
text 15 106 "V = abc"
text 15 121 "S = 2(ab+bc+ca)")rows"},
    {"Walec", 2, 5, "R:H:", R"rows(
text 36 46 "R:"
text 36 66 "H:"
text 248 69 "r"
text 202 105 "h"
text 15 106 "V = PI*   *h"
power 77 106 "R" "2"
text 15 126 "S = 2*PI*R(h+R)")rows"},
    {"Sześcian", 1, 3, "", R"rows(
text 22 46 "R/a:"
text 220 115 "a"
text 177 88 "a"
text 275 99 "a"
power 15 106 "S= 6a" "2"
power 15 122 "V= a" "3")rows"},
    {"Beczka", 3, 5, "h:R:r:", R"rows(
text 36 46 "h:"
text 36 66 "R:"
text 133 46 "r:"
text 204 77 "r"
text 209 114 "R"
text 202 99 "h")rows"},
};

// The window's own texts of every calculator: the headings of the formula and the results.
std::string WindowRows(int fieldCount) {
    std::string rows = fieldCount == 4 ? "" : "text 15 88 \"Wzór:\"\n";
    return rows + "text 15 144 \"Wynik:\"\ntext 15 159 \"S:\"\ntext 15 171 \"V:\"\n";
}

void OpenCalc(const CalcTexts& calc) {
    const PString title = PStringFromUtf8(calc.title);
    const PString captions = PStringFromUtf8(calc.captions);
    switch (calc.fieldCount) {
    case 1:
        return ShapeCalc1(kX, kY, bgi::LIGHTBLUE, calc.kind, title);
    case 2:
        return ShapeCalc2(kX, kY, bgi::LIGHTBLUE, calc.kind, title, captions);
    case 3:
        return ShapeCalc3(kX, kY, bgi::LIGHTBLUE, calc.kind, title, captions);
    default:
        return ShapeCalc4(kX, kY, bgi::LIGHTBLUE, calc.kind, title, captions);
    }
}

// The lines between the title bar's rule and the button strip's rule, less the first field's
// edit line, which belongs to the input dialog.
std::vector<std::string> InsideWindow(const std::vector<std::string>& lines) {
    std::vector<std::string> inside;
    for (const std::string& line : lines) {
        int x = 0, y = 0;
        if (std::sscanf(line.c_str(), "text %d %d", &x, &y) != 2) continue;
        const bool editLine = x == kX + 59 && y == kY + 45;
        if (y > kY + 25 && y < kY + 182 && !editLine) inside.push_back(line);
    }
    return inside;
}

class ShapeCalcTextsTest : public QueuedInputTest {};

TEST_F(ShapeCalcTextsTest, EveryCalculatorDrawsExactlyItsListedTexts) {
    for (const CalcTexts& calc : kCalcs) {
        SCOPED_TRACE(calc.title);
        QueueInput("key Esc\n");
        const auto drawn = WithoutEmptyTexts(TextLinesOf([&] { OpenCalc(calc); }));
        const auto expected = ExpandRows(WindowRows(calc.fieldCount) + calc.rows, kX, kY);
        EXPECT_EQ(CompareLines(expected, InsideWindow(drawn)), "");
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const std::string& line) {
            return line.find(" color=15 \"" + std::string(calc.title) + "\"") != std::string::npos;
        })) << "the title in white";
    }
}

} // namespace
