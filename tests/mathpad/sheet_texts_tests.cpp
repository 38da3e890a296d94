// Every text of the nineteen formula sheets, where it lands, in which font and colour: the rows
// are the sheets' descriptions, and the trace of drawing a sheet must hold exactly these lines.
#include <gtest/gtest.h>

#include <string>

#include "mathpad/geometry/formula_sheets.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"
#include "tests/support/typeset_rows.h"

namespace {

// The origin a browser at (22, 2) passes to its sheets.
constexpr int kX = 22 + 44, kY = 2 + 122;

struct SheetTexts {
    const char* name;
    void (*draw)(int x, int y, int erase);
    const char* rows;
};

// Labels: "label 1 4" is triplex at size 4, "label 1 1" triplex at size 1, "label 0 1" the
// default font.
const SheetTexts kSheets[] = {
    {"Kwadrat", SquareSheet, R"rows(
label 1 4 69 45 "d"
label 1 4 128 45 "a"
label 1 4 46 108 "a"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "d - przekątna"
text 333 24 "S - pole"
power 337 99 "S = a" "2"
power 388 99 "=  d" "2"
fraction 397 95 0 "1" "2"
text 349 123 "d=  2 *a"
root 365 124 0)rows"},
    {"Koło", CircleSheet, R"rows(
label 1 4 67 33 "r"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "r - promień"
text 333 24 "S - pole"
text 333 34 "O - obwód"
power 337 99 "S = PI*r" "2"
text 337 118 "O = 2*Pi*r")rows"},
    {"Prostokąt", RectangleSheet, R"rows(
label 1 4 54 34 "d"
label 1 4 205 33 "b"
label 1 4 129 27 "x"
label 1 4 77 84 "a"
heading 333 0 "Legenda:"
heading 333 66 "Wzór:"
text 333 12 "d - przekątna"
text 333 25 "^ - potęga"
text 337 88 "S = a*b = d^2/2*Sin(x)"
root 358 117 44
power 337 118 "d=  a" "2"
power 388 118 "+ b" "2")rows"},
    {"Trójkąt", TriangleSheet, R"rows(
label 1 4 88 45 "h"
label 1 4 66 99 "a"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "h - wysokość"
text 337 104 "S ="
fraction 363 99 24 "a*b" " 2"
text 333 122 "Jak a=a=a to  S="
root 466 118 0
fraction 466 118 19 "  3" " 4"
power 497 122 "*a" "2"
text 337 144 "h =    *a"
root 366 139 0
fraction 363 140 24 "  3" " 2")rows"},
    {"Romb", RhombusSheet, R"rows(
label 1 4 88 39 "h"
label 1 4 188 22 "d1"
label 1 4 155 66 "d2"
label 1 4 244 45 "a"
label 1 4 26 75 "x"
label 1 4 83 99 "a"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "d1, d2 - przekątna"
text 333 24 "h - wysokość"
text 333 34 "^ - potęga"
text 337 104 "S = a*h =      ="
text 337 122 "= a^2*Sin(x)"
fraction 409 99 36 "d1*d2" "  2")rows"},
    {"Równoległobok", ParallelogramSheet, R"rows(
label 1 4 33 45 "h"
label 1 4 0 62 "x"
label 1 4 277 45 "b"
label 1 4 99 88 "a"
label 0 1 193 45 "d1"
label 0 1 193 74 "d2"
label 0 1 166 63 "y"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "d1, d2 - przekątna"
text 333 24 "h - wysokość"
text 327 104 "S = a*h =     *Sin(y) ="
text 327 124 "= a * b * Sin(x)"
fraction 399 99 36 "d1*d2" "  2")rows"},
    {"Trapez", TrapezoidSheet, R"rows(
label 1 4 59 -11 "b"
label 1 4 139 55 "h"
label 1 4 59 108 "a"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "h - wysokość"
text 332 104 "S ="
fraction 359 99 55 "(a+b)*h" "  2")rows"},
    {"Deltoid", KiteSheet, R"rows(
label 0 1 147 82 "b"
label 0 1 55 84 "a"
label 0 1 55 44 "d2"
label 0 1 104 72 "d1"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "d - przekątna"
text 332 104 "S ="
fraction 359 99 40 "d1*d2" "  2")rows"},
    {"Wycinek koła", SectorSheet, R"rows(
label 0 1 111 122 "Kąt"
label 0 1 118 11 "L"
label 0 1 188 125 "R"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "d - przekątna"
text 332 104 "S ="
fraction 359 99 20 "R*L" " 2"
text 332 134 "L =      *Pi*R"
fraction 359 129 30 "Kąt" "180" "" "o")rows"},
    {"Kula", SphereSheet, R"rows(
label 0 1 88 57 "R"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "R - promień"
text 333 24 "S - pole"
text 333 36 "V - objętość"
power 337 99 "S = 4*PI*R" "2"
text 337 122 "V ="
fraction 362 117 0 "4" "3"
power 380 121 "PI*R" "3")rows"},
    {"Walec", CylinderSheet, R"rows(
label 1 1 99 0 "R"
label 1 1 139 59 "H"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "R - promień"
text 337 99 "S = 2*PI*R*(H+R)"
power 337 118 "V = PI*H*R" "2")rows"},
    {"Stożek", ConeSheet, R"rows(
label 0 1 159 111 "R"
label 0 1 119 66 "H"
label 0 1 173 55 "l"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "R - promień"
text 333 24 "S - pole"
text 333 36 "H - wysokość"
text 337 99 "S = PI*R(R+l)"
text 337 122 "V ="
fraction 362 117 14 "PI" " 3"
power 386 121 "R" "2"
text 406 121 "H"
text 337 144 "l =  h  + R"
text 387 141 "2    2"
root 362 143 55)rows"},
    {"Stożek ścięty", FrustumSheet, R"rows(
label 1 1 84 66 "H"
label 1 1 118 9 "r"
label 1 1 133 99 "R"
label 1 1 177 55 "l"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "R,r - promień"
text 333 24 "S - pole"
text 333 36 "H - wysokość"
power 321 99 "S = PI(R+r)l+PI*R" "2"
power 466 99 "+PI*r" "2"
text 337 122 "V ="
fraction 362 117 14 "PI" " 3"
text 406 121 "H("
power 424 121 "R" "2"
power 442 121 "+R*r+r" "2"
text 499 121 ")")rows"},
    {"Ostrosłup", PyramidSheet, R"rows(
label 1 1 47 66 "H"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "h - wysokość"
text 337 104 "V ="
fraction 362 99 0 "1" "3"
text 378 104 "A*B*H"
text 337 124 "S =(A*B)+4*(    )"
fraction 434 120 22 "a*b" " 2")rows"},
    {"Prostopadłościan", CuboidSheet, R"rows(
label 1 1 121 55 "c"
label 1 1 59 55 "d"
label 1 1 106 122 "b"
label 1 1 41 129 "a"
heading 333 0 "Legenda:"
heading 333 86 "Wzór:"
text 333 12 "h - wysokość"
text 333 25 "d - przekątna"
text 337 104 "S = 2*(a*b+b*c+c*a)"
text 337 116 "V = a*b*H"
text 337 136 "d =  a  + b  + c"
text 387 132 "2    2    2"
root 362 135 91)rows"},
    {"Sześcian", CubeSheet, R"rows(
label 1 4 181 22 "a"
label 1 4 154 94 "a"
label 1 4 55 109 "a"
label 1 4 92 77 "d"
heading 333 0 "Legenda:"
heading 333 76 "Wzór:"
text 333 12 "V - objętość"
text 333 25 "d - przekątna"
text 333 37 "S - pole"
text 333 129 "d = a  3"
root 373 131 0
power 333 94 "S = 6*a" "2"
power 333 115 "V = a" "3")rows"},
    {"Beczka", BarrelSheet, R"rows(
heading 333 0 "Legenda:"
heading 333 96 "Wzór:"
text 333 12 "V - objętość"
text 333 25 "S - pole"
label 0 1 111 3 "r"
label 0 1 122 69 "R"
label 0 1 77 66 "h"
label 0 1 151 122 "L"
text 311 119 "V =      (8R +4rR+3r )"
text 407 115 "2       2"
fraction 339 114 30 "Pi*h" " 15")rows"},
    {"Czasza kulista", CapSheet, R"rows(
heading 333 0 "Legenda:"
heading 299 55 "Wzór:"
text 333 12 "V - objętość"
text 333 25 "S - pole"
label 0 1 111 55 "a"
label 0 1 122 69 "R"
label 0 1 77 26 "h"
text 311 79 "V = Pi*h R-    h"
text 313 97 "S  = 2*Pi*R*h"
text 322 101 "b"
text 313 119 "S = S +Pi*a"
text 402 116 "2"
text 352 123 "b"
text 374 75 "2       3"
fraction 402 74 19 "Pi" " 3"
text 313 141 "a =  R  -(R - h)"
text 363 138 "2         2"
root 338 141 88)rows"},
    {"Wycinek kuli", SphereSectorSheet, R"rows(
heading 333 0 "Legenda:"
heading 311 97 "Wzór:"
text 333 12 "V - objętość"
text 333 25 "S - pole"
label 0 1 111 47 "a"
label 0 1 139 79 "R"
label 0 1 77 19 "h"
text 311 119 "V =   Pi*R *h"
text 391 115 "2"
fraction 337 114 0 "2" "3"
text 311 139 "S = Pi*R(2h+a)")rows"},
};

class SheetTextsTest : public ScreenTest {};

TEST_F(SheetTextsTest, EverySheetDrawsExactlyItsListedTexts) {
    for (const SheetTexts& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        const auto drawn = WithoutEmptyTexts(TextLinesOf([&] { sheet.draw(kX, kY, 0); }));
        EXPECT_EQ(CompareLines(ExpandRows(sheet.rows, kX, kY), drawn), "");
    }
}

// Erasing draws the very same texts, every one in white.
TEST_F(SheetTextsTest, EraseModeDrawsTheSameTextsInWhite) {
    for (const SheetTexts& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        const auto drawn = WithoutEmptyTexts(TextLinesOf([&] { sheet.draw(kX, kY, 1); }));
        EXPECT_EQ(CompareLines(ExpandRows(sheet.rows, kX, kY, {15, 15}), drawn), "");
    }
}

} // namespace
