// Every text of the twelve worked examples, where it lands, in which font and colour: the rows
// are the examples' descriptions, and the trace of drawing a screen must hold exactly these.
#include <gtest/gtest.h>

#include <string>

#include "mathpad/geometry/examples.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"
#include "tests/support/typeset_rows.h"

namespace {

struct ExampleTexts {
    const char* title;
    int solutionHeadingY;
    // Labels, statement, solution and answer, all white; other pieces with their colours.
    const char* rows;
};

const ExampleTexts kExamples[] = {
    {"Zadanie 1", 122, R"rows(
text 559 199 "h"
text 537 277 "b"
text 459 299 "a"
text 2 81 "Ile trzeba zużyć farby na pomalowanie belki prostopadłościennej o wymiarach"
text 2 95 "10 cm, 15 cm, 3.5 m; jeżeli 1 kg farby wystarcza na pomalowanie 10 m^2 ?"
text 2 144 "Dane:"
text 2 158 "a = 15 cm"
text 2 168 "b = 10 cm"
text 2 178 "h = 3.5 m = 350 cm"
text 2 198 "Wzór na pole podstawy"
text 2 208 "Pp = a*b = 10*15 =150 cm^2"
text 2 229 "Wzory na pola boczne:"
text 2 239 "Pb1 = b*h = 10*350 = 3500 cm^2"
text 2 249 "Pb2 = a*h = 15*350 = 5250 cm^2"
text 2 269 "Wzory na pola całkowite:"
text 2 279 "Pc = 2*Pb1 + 2Pb2 + 2*Pp"
text 2 289 "Pc = 2*3500 + 2*5250 + 2*150 = 17800 cm^2"
text 2 339 "1 m^2 = 10000 cm"
text 2 349 "10 m^2 = 100000 cm"
text 77 377 "Zużyć należy 0.178 kg ponieważ 17800/10000 =1.78 m = 1.78/10 = 0.178"
colour 13
text 2 324 "Przelicznik:")rows"},
    {"Zadanie 2", 142, R"rows(
text 499 135 "r"
text 529 199 "h"
text 2 81 "Prostokąt o bokach dł. 12, 16 cm obraca się dookoła prostej, w której"
text 2 95 "zawarty jest dłuższy bok. Oblicz pole powierzchni bocznej i pole powierzchni"
text 2 109 "całkowitej otrzymanego walca."
text 2 164 "Dane:"
text 2 178 "a = 12 cm"
text 2 188 "b = 16 cm"
text 2 208 "Wzór na pole boczne walca:"
text 2 218 "Pb = 2*Pi*r*h = 2*Pi*12*16 = 24*16 = 384*Pi cm^2"
text 2 238 "Wzór na pole podstawy walca (koło):"
text 2 248 "Pp = Pi*r^2 = 12^2*Pi = 144*Pi cm^2"
text 2 268 "Wzór na pole całkowite walca:"
text 2 278 "Pc = 2*Pp + Pb"
text 2 288 "Pc = 2*144*Pi + 384*Pi = 288*Pi + 384*Pi = 672*Pi cm^2"
text 77 377 "Pole powierzchni bocznej wynosi 384*Pi cm^2, a całkowitej 672*Pi cm^2")rows"},
    {"Zadanie 3", 142, R"rows(
text 509 155 "r"
text 2 81 "Oblicz promień kuli, której pole powierzchni wynosi 100 cm^2."
text 2 164 "Dane:"
text 2 178 "Pc = 100 cm^2"
text 2 208 "Wzór na pole całkowite:"
text 2 218 "Pc = 4*Pi*R^2 = 100 cm^2"
text 2 238 "Następuje przekształcenie wzoru w celu obliczenia r:"
text 2 248 "Pc = 4*Pi*R^2 /4*Pi"
text 2 258 "R^2 = Pc/4*Pi"
text 2 278 "Obliczenie r:"
text 2 288 "R^2 = 100/4*Pi = 25/Pi = 7.95"
text 2 298 "R = 2.82 cm"
text 77 377 "Promień kuli wynosi 2.82 cm.")rows"},
    {"Zadanie 4", 122, R"rows(
text 559 199 "h"
text 439 209 "d"
text 537 277 "a"
text 459 274 "x"
text 486 282 "z"
text 459 301 "b"
text 2 81 "Oblicz pole powierzchni całkowitej graniastosłupa prostego, którego podstawą"
text 2 95 "jest romb o przekątnych dł. 12, 16 cm; a przekątna ściany bocznej ma dł. 22 cm."
text 2 144 "Dane:"
text 2 158 "x = 16 cm"
text 2 168 "z = 12 cm"
text 2 178 "d = 22 cm"
text 2 198 "Wzór na a"
text 2 208 "a^2 = (x/2)^2 + (z/2)^2 = 64+36 = 100"
text 2 218 "a = 10 cm"
text 2 238 "Wzór na pole rombu:"
text 2 248 "Pp = x*z/2 = 16*12/2 = 192/2 = 96 cm^2"
text 2 268 "Wzór na obliczenie H:"
text 2 278 "H^2 = d^2 - a^2 = 484-100 = 384"
text 2 288 "H = 19.59 cm"
text 2 309 "Pole boczne (Pb)= H*a = 19.59 * 10 = 195.9 cm^2"
text 2 329 "Pole całkowite (Pc)= 2*Pp + 4*Pb = 2*96 + 4*195.9 = 975.6 cm^2"
text 77 377 "Pole powierzchni graniastosłupa wynosi 975.6 cm^2")rows"},
    {"Zadanie 5", 122, R"rows(
text 499 199 "c"
text 511 269 "a"
text 481 255 "?"
text 2 81 "O jaki co najmniej kąt należy pochylić płytę o szerokości 1.20 m, aby wnieść ją"
text 2 95 "przez drzwi mające szerokość 0.8 m?"
text 2 144 "Dane:"
text 2 158 "c = 1.20 m = 120 cm"
text 2 168 "a = 0.8 m = 80 cm"
text 2 198 "Wzór na obliczenie kąta:"
text 2 208 "Cos(x) = a/c = 80/120 = 0.66666 = 48 11`"
text 291 204 "o"
text 590 373 "o"
text 77 377 "Aby przenieść płytę o szerokości 0.8 należy pochylić ją o kąt 48 11`")rows"},
    {"Zadanie 6", 122, R"rows(
text 559 199 "h"
text 537 277 "b"
text 459 299 "a"
text 2 81 "Pola trzech ścian prostopadłościanu wynoszą 30, 35, 42 cm^2."
text 2 95 "Oblicz objętość prostopadłościanu."
text 2 144 "Dane:"
text 2 158 "Pc1 = a*h = 42 cm^2"
text 2 168 "Pc2 = b*h = 35 cm^2"
text 2 178 "Pc3 = a*b = 30 cm^2"
text 2 198 "Obliczamy a, b, h:"
text 2 208 "a = 30/b;  b = 35/h;  h = 42/a"
text 2 228 "Wyliczamy h:"
text 2 239 "h = 42/(30/b) = 42*b/30 = 42*(35/h)/30 ="
text 2 249 "= 42*35/h*1/30 = 1470/h*30 = 49/h"
text 2 260 "h = 49/h*h = h^2 = 49;  h = 7"
text 2 274 "b = 35/7 = 5;   a = 30/5 = 6"
text 2 299 "Wzór na objętość prostopadłościanu:"
text 2 310 "V = Pp * H = a*b*H = 6*5*7 = 30*7 = 210 cm^3"
text 77 377 "Objętość prostopadłośćianu wynosi 210 cm^3")rows"},
    {"Zadanie 7", 142, R"rows(
text 509 155 "r"
text 2 81 "Oblicz objętość kuli ziemskiej wiedząc, że równik ma 40000 km."
text 2 164 "Dane:"
text 2 178 "obwód (C) = 2*Pi*R = 40000"
text 2 208 "Wzór na otrzymanie R:"
text 2 218 "R = C/2*Pi = 40000/2*Pi = 20000/Pi"
text 2 238 "Wzór na objętość:"
text 2 248 "V = 4/3*Pi*R^3"
text 2 258 "V = 4/3*Pi*(20000/Pi)^3 = 1080759292..."
text 77 377 "Objętość kuli wynosi około 1080759292... .")rows"},
    {"Zadanie 8", 142, R"rows(
text 509 166 "h"
text 539 222 "r"
text 2 81 "Z półkola o promieniu 10 cm zwinięto powierzchnię boczną stożka"
text 2 94 "Oblicz powierzchnię całkowitą stożka."
text 2 164 "Dane:"
text 2 178 "obwód (C) = 2*Pi*R = 2*Pi*10 = 20*Pi cm"
text 2 188 "obwód podstawy stożka wynosi 20*Pi/2 = 10*Pi cm"
text 2 198 "promień podstawy stożka wynosi 5 cm"
text 2 208 "tworząca stożka wynosi 10 cm"
text 2 238 "Wzór na pole całkowite:"
text 2 248 "Pc = Pi*R*(R+l)"
text 2 258 "Pc = Pi*5*(5+10) = 75*Pi = 235.61 cm^2"
text 77 377 "Pole stożka wynosi 235.61 cm^2")rows"},
    {"Zadanie 9", 142, R"rows(
text 509 178 "h"
text 579 173 "b"
text 511 224 "a"
text 2 81 "Obwód trójkąta równoramiennego wynosi 36 cm. Długość ramienia jest o 30%"
text 2 94 "większa od długości podstawy. Oblicz pole tego trójkąta."
text 2 164 "Dane:"
text 2 178 "obwód trójkąta = 36 cm"
text 2 211 "Założenia:"
text 2 225 "a = 100%"
text 2 235 "b jest większe o 30%  czyli  b = a+a*30%"
text 2 248 "Trójkąt jest równoramienny to a + 2*(130/100)*a = 36 cm"
text 2 259 "3.6*a = 36 /3.6;  a =10 czyli b = 13"
text 2 272 "h^2 = b^2 - (a/2)^2  = 13^2 - 5^2 = 144; czyli h = 12"
text 2 289 "Pole trójkąta wynosi (Pc = a*h/2) = 10*12 = 60 cm^2"
text 77 377 "Pole trójkąta wynosi 60 cm^2")rows"},
    {"Zadanie 10", 142, R"rows(
text 571 173 "a"
text 511 224 "a"
text 2 81 "Długość boku kwadratu wynosi 12 cm. O ile cm^2 zwiększy się pole kwadratu gdy"
text 2 94 "jego bok zwiększymy o 25% ?"
text 2 164 "Dane:"
text 2 178 "a = 12 cm"
text 2 188 "Pc1 = a^2 = 144 cm^2"
text 2 211 "Po zwiększeniu  o 25% otrzymujemy:"
text 2 225 "25% z 12 = 25*12/100 = 3;  a = a+3"
text 2 237 "Pc2 = a^2 = 15^2 = 225"
text 2 249 "Pc2 - Pc1 = 225 - 144 = 81 cm^2"
text 77 377 "Pole kwadratu zwiększy się o 81 cm^2."
text 2 449 "Pc1, Pc2  - pole kwadratu.")rows"},
    {"Zadanie 11", 142, R"rows(
text 499 319 "a"
text 612 223 "a"
text 582 288 "a"
text 2 81 "Oblicz pole powierzchni sześcianu, którego objętośc jest równa sumie objętości"
text 2 94 "trzech sześcianów o krawędziach 3 cm, 4 cm, 5 cm."
text 2 164 "Dane:"
text 2 178 "a1 = 3 cm;  a2 = 4 cm;  a3 = 5 cm"
text 2 198 "Obliczamy objętości sześcianów:"
text 2 208 "V = a^3"
text 2 218 "V1 = 3^3 = 27;  V2 = 4^3 = 64;  V3 = 5^3 = 125"
text 2 229 "Sumujemu objętości: 27+64+125 = 216"
text 2 239 "Pierwiastek sześcienny z liczby 216 wynosi 6."
text 2 254 "Obliczamy pole sześcianu:  S = 6*a^2 = 6*6^2 = 216"
text 77 377 "Pole sześcianu wynosi 216 cm^2.")rows"},
    {"Zadanie 12", 142, R"rows(
text 499 319 "a"
text 612 223 "a"
text 582 288 "a"
text 2 81 "Ile wynosi krawędź sześcianu, jeżeli wiadomo, że pole wynosi 216 cm^2, a"
text 2 94 "objętośc wynosi 216 cm^3."
text 2 164 "Dane:"
text 2 178 "V = a^3 = 216 cm^3"
text 2 189 "S = 6*a^2 = 216 cm^2"
text 2 211 "a^2 = S/6"
text 2 222 "a^2 = 216/6 = 36"
text 2 232 "a = 6"
text 77 377 "Krawędź sześcianu wynosi 6 cm.")rows"},
};

// What every screen shows besides its own rows: the title, the four headings and the legend.
std::string CommonRows(const ExampleTexts& example) {
    return "colour 14\nlabel 1 4 0 0 \"" + std::string(example.title) + "\"\n" +
           "colour 10\ntext 2 66 \"Treść zadania:\"\n" + "colour 11\ntext 2 " +
           std::to_string(example.solutionHeadingY) + " \"Rozwiązanie:\"\n" +
           "colour 12\ntext 33 377 \"Odp.:\"\n" + "colour 9\ntext 2 422 \"Legenda:\"\n" +
           "colour 15\ntext 2 439 \"^ - jest to potęga.\"\n";
}

class ExampleTextsTest : public ScreenTest {};

TEST_F(ExampleTextsTest, EveryExampleDrawsExactlyItsListedTexts) {
    for (size_t k = 0; k < std::size(kExamples); ++k) {
        const ExampleTexts& example = kExamples[k];
        SCOPED_TRACE(example.title);
        const auto drawn =
            WithoutEmptyTexts(TextLinesOf([&] { ExampleScreen(static_cast<int>(k), 0, 0); }));
        const auto expected = ExpandRows(CommonRows(example) + example.rows, 0, 0, {15, 15});
        EXPECT_EQ(CompareLines(expected, drawn), "");
    }
}

} // namespace
