// The screens of the twelve worked examples, as data, and the one operation that draws them.
#include "mathpad/geometry/examples.h"

#include "mathpad/geometry/shape_drawings.h"
#include "panekit/paint.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"
#include "panekit/text.h"

namespace {

Pane ScreenPane;

// A text at an offset from the screen origin; lines of the statement and the solution all
// start at x 2.
struct PlacedText {
    int x, y;
    PString text;
};

struct Line {
    int y;
    PString text;
};

// A text in a colour of its own ("Przelicznik:", the degree marks).
struct ColoredText {
    int x, y;
    bgi::Color color;
    PString text;
};

constexpr int kMaxLabels = 6;
constexpr int kMaxStatementLines = 3;
constexpr int kMaxSolutionLines = 14;
constexpr int kMaxExtras = 2;

// The drawing on the right and the letters that name its parts; some problems share one.
struct Figure {
    // Draws it for the screen origin (x, y).
    void (*draw)(int x, int y);
    int labelCount;
    PlacedText labels[kMaxLabels];
};

struct ExampleData {
    PString title;
    const Figure* figure;
    int statementCount;
    Line statement[kMaxStatementLines];
    int solutionHeadingY;
    int solutionCount;
    Line solution[kMaxSolutionLines];
    int extraCount;
    ColoredText extras[kMaxExtras];
    PString answer;
    // Empty for all but one problem.
    PString extraLegend = {};
};

constexpr int kLineX = 2;
constexpr bgi::Color kTitleColor = bgi::YELLOW;
constexpr bgi::Color kFigureColor = bgi::WHITE;
constexpr bgi::Color kTextColor = bgi::WHITE;
constexpr bgi::Color kStatementHeadingColor = bgi::LIGHTGREEN;
constexpr bgi::Color kSolutionHeadingColor = bgi::LIGHTCYAN;
constexpr bgi::Color kAnswerHeadingColor = bgi::LIGHTRED;
constexpr bgi::Color kLegendHeadingColor = bgi::LIGHTBLUE;
constexpr bgi::Color kConversionColor = bgi::LIGHTMAGENTA;

void DrawBeam(int x, int y) {
    DrawCuboidFigure(x + 422, y + 166, 44, kFigureColor, bgi::BLACK);
}

void DrawBall(int x, int y) {
    DrawSphereFigure(x + 488, y + 166, 66, kFigureColor, bgi::RED);
}

void DrawCubeOfSix(int x, int y) {
    DrawCubeFigure(x + 444, y + 233, 55, kFigureColor, bgi::BLACK);
}

// The prism on a rhombus: the box with the base's half-diagonals and a face diagonal.
void DrawRhombusPrism(int x, int y) {
    DrawBeam(x, y);
    paint::Line(bgi::LIGHTRED, x + 422, y + 166, x + 464, y + 252);
    paint::Line(bgi::YELLOW, x + 464, y + 252, x + 509, y + 297);
    paint::Line(bgi::YELLOW, x + 422, y + 297, x + 554, y + 252);
}

// The door seen from the front, with the tilted plate and the angle it makes.
void DrawDoor(int x, int y) {
    paint::Line(kFigureColor, x + 466, y + 133, x + 566, y + 133);
    paint::Line(kFigureColor, x + 466, y + 133, x + 466, y + 266);
    paint::Line(kFigureColor, x + 566, y + 133, x + 566, y + 266);
    paint::Line(kFigureColor, x + 466, y + 266, x + 566, y + 266);
    paint::Line(bgi::LIGHTRED, x + 466, y + 266, x + 566, y + 133);
    // The angle's arc takes the plate's colour, which the line above left set.
    bgi::arc(x + 466, y + 266, 0, 52, 30);
}

// clang-format off
const Figure kBeam = {
    DrawBeam, 3, {{559, 199, "h"_mz}, {537, 277, "b"_mz}, {459, 299, "a"_mz}}};
const Figure kCylinder = {
    [](int x, int y) { DrawCylinderFigure(x + 488, y + 144, 55, kFigureColor, bgi::RED); },
    2, {{499, 135, "r"_mz}, {529, 199, "h"_mz}}};
const Figure kBall = {DrawBall, 1, {{509, 155, "r"_mz}}};
const Figure kRhombusPrism = {
    DrawRhombusPrism,
    6, {{559, 199, "h"_mz}, {439, 209, "d"_mz}, {537, 277, "a"_mz}, {459, 274, "x"_mz},
        {486, 282, "z"_mz}, {459, 301, "b"_mz}}};
const Figure kDoor = {
    DrawDoor, 3, {{499, 199, "c"_mz}, {511, 269, "a"_mz}, {481, 255, "?"_mz}}};
const Figure kCone = {
    [](int x, int y) { DrawConeFigure(x + 444, y + 233, 77, kFigureColor, bgi::LIGHTBLUE, bgi::LIGHTRED); },
    2, {{509, 166, "h"_mz}, {539, 222, "r"_mz}}};
const Figure kTriangle = {
    [](int x, int y) { DrawTriangleFigure(x + 422, y + 222, 99, kFigureColor, bgi::LIGHTRED); },
    3, {{509, 178, "h"_mz}, {579, 173, "b"_mz}, {511, 224, "a"_mz}}};
const Figure kSquare = {
    [](int x, int y) { DrawSquareFigure(x + 466, y + 122, 99, kFigureColor, bgi::BLACK); },
    2, {{571, 173, "a"_mz}, {511, 224, "a"_mz}}};
const Figure kCubeOfSix = {
    DrawCubeOfSix, 3, {{499, 319, "a"_mz}, {612, 223, "a"_mz}, {582, 288, "a"_mz}}};

const ExampleData kExamples[kExampleCount] = {
    {"Zadanie 1"_mz, &kBeam,
     2, {{81, "Ile trzeba zużyć farby na pomalowanie belki prostopadłościennej o wymiarach"_mz},
         {95, "10 cm, 15 cm, 3.5 m; jeżeli 1 kg farby wystarcza na pomalowanie 10 m^2 ?"_mz}},
     122,
     14, {{144, "Dane:"_mz},
          {158, "a = 15 cm"_mz},
          {168, "b = 10 cm"_mz},
          {178, "h = 3.5 m = 350 cm"_mz},
          {198, "Wzór na pole podstawy"_mz},
          {208, "Pp = a*b = 10*15 =150 cm^2"_mz},
          {229, "Wzory na pola boczne:"_mz},
          {239, "Pb1 = b*h = 10*350 = 3500 cm^2"_mz},
          {249, "Pb2 = a*h = 15*350 = 5250 cm^2"_mz},
          {269, "Wzory na pola całkowite:"_mz},
          {279, "Pc = 2*Pb1 + 2Pb2 + 2*Pp"_mz},
          {289, "Pc = 2*3500 + 2*5250 + 2*150 = 17800 cm^2"_mz},
          {339, "1 m^2 = 10000 cm"_mz},
          {349, "10 m^2 = 100000 cm"_mz}},
     1, {{2, 324, kConversionColor, "Przelicznik:"_mz}},
     "Zużyć należy 0.178 kg ponieważ 17800/10000 =1.78 m = 1.78/10 = 0.178"_mz},

    {"Zadanie 2"_mz, &kCylinder,
     3, {{81, "Prostokąt o bokach dł. 12, 16 cm obraca się dookoła prostej, w której"_mz},
         {95, "zawarty jest dłuższy bok. Oblicz pole powierzchni bocznej i pole powierzchni"_mz},
         {109, "całkowitej otrzymanego walca."_mz}},
     142,
     10, {{164, "Dane:"_mz},
          {178, "a = 12 cm"_mz},
          {188, "b = 16 cm"_mz},
          {208, "Wzór na pole boczne walca:"_mz},
          {218, "Pb = 2*Pi*r*h = 2*Pi*12*16 = 24*16 = 384*Pi cm^2"_mz},
          {238, "Wzór na pole podstawy walca (koło):"_mz},
          {248, "Pp = Pi*r^2 = 12^2*Pi = 144*Pi cm^2"_mz},
          {268, "Wzór na pole całkowite walca:"_mz},
          {278, "Pc = 2*Pp + Pb"_mz},
          {288, "Pc = 2*144*Pi + 384*Pi = 288*Pi + 384*Pi = 672*Pi cm^2"_mz}},
     0, {},
     "Pole powierzchni bocznej wynosi 384*Pi cm^2, a całkowitej 672*Pi cm^2"_mz},

    {"Zadanie 3"_mz, &kBall,
     1, {{81, "Oblicz promień kuli, której pole powierzchni wynosi 100 cm^2."_mz}},
     142,
     10, {{164, "Dane:"_mz},
          {178, "Pc = 100 cm^2"_mz},
          {208, "Wzór na pole całkowite:"_mz},
          {218, "Pc = 4*Pi*R^2 = 100 cm^2"_mz},
          {238, "Następuje przekształcenie wzoru w celu obliczenia r:"_mz},
          {248, "Pc = 4*Pi*R^2 /4*Pi"_mz},
          {258, "R^2 = Pc/4*Pi"_mz},
          {278, "Obliczenie r:"_mz},
          {288, "R^2 = 100/4*Pi = 25/Pi = 7.95"_mz},
          {298, "R = 2.82 cm"_mz}},
     0, {},
     "Promień kuli wynosi 2.82 cm."_mz},

    {"Zadanie 4"_mz, &kRhombusPrism,
     2, {{81, "Oblicz pole powierzchni całkowitej graniastosłupa prostego, którego podstawą"_mz},
         {95, "jest romb o przekątnych dł. 12, 16 cm; a przekątna ściany bocznej ma dł. 22 cm."_mz}},
     122,
     14, {{144, "Dane:"_mz},
          {158, "x = 16 cm"_mz},
          {168, "z = 12 cm"_mz},
          {178, "d = 22 cm"_mz},
          {198, "Wzór na a"_mz},
          {208, "a^2 = (x/2)^2 + (z/2)^2 = 64+36 = 100"_mz},
          {218, "a = 10 cm"_mz},
          {238, "Wzór na pole rombu:"_mz},
          {248, "Pp = x*z/2 = 16*12/2 = 192/2 = 96 cm^2"_mz},
          {268, "Wzór na obliczenie H:"_mz},
          {278, "H^2 = d^2 - a^2 = 484-100 = 384"_mz},
          {288, "H = 19.59 cm"_mz},
          {309, "Pole boczne (Pb)= H*a = 19.59 * 10 = 195.9 cm^2"_mz},
          {329, "Pole całkowite (Pc)= 2*Pp + 4*Pb = 2*96 + 4*195.9 = 975.6 cm^2"_mz}},
     0, {},
     "Pole powierzchni graniastosłupa wynosi 975.6 cm^2"_mz},

    {"Zadanie 5"_mz, &kDoor,
     2, {{81, "O jaki co najmniej kąt należy pochylić płytę o szerokości 1.20 m, aby wnieść ją"_mz},
         {95, "przez drzwi mające szerokość 0.8 m?"_mz}},
     122,
     5, {{144, "Dane:"_mz},
         {158, "c = 1.20 m = 120 cm"_mz},
         {168, "a = 0.8 m = 80 cm"_mz},
         {198, "Wzór na obliczenie kąta:"_mz},
         {208, "Cos(x) = a/c = 80/120 = 0.66666 = 48 11`"_mz}},
     // Degree signs after the "48" of the last solution line and of the answer.
     2, {{291, 204, kTextColor, "o"_mz}, {590, 373, kTextColor, "o"_mz}},
     "Aby przenieść płytę o szerokości 0.8 należy pochylić ją o kąt 48 11`"_mz},

    {"Zadanie 6"_mz, &kBeam,
     2, {{81, "Pola trzech ścian prostopadłościanu wynoszą 30, 35, 42 cm^2."_mz},
         {95, "Oblicz objętość prostopadłościanu."_mz}},
     122,
     13, {{144, "Dane:"_mz},
          {158, "Pc1 = a*h = 42 cm^2"_mz},
          {168, "Pc2 = b*h = 35 cm^2"_mz},
          {178, "Pc3 = a*b = 30 cm^2"_mz},
          {198, "Obliczamy a, b, h:"_mz},
          {208, "a = 30/b;  b = 35/h;  h = 42/a"_mz},
          {228, "Wyliczamy h:"_mz},
          {239, "h = 42/(30/b) = 42*b/30 = 42*(35/h)/30 ="_mz},
          {249, "= 42*35/h*1/30 = 1470/h*30 = 49/h"_mz},
          {260, "h = 49/h*h = h^2 = 49;  h = 7"_mz},
          {274, "b = 35/7 = 5;   a = 30/5 = 6"_mz},
          {299, "Wzór na objętość prostopadłościanu:"_mz},
          {310, "V = Pp * H = a*b*H = 6*5*7 = 30*7 = 210 cm^3"_mz}},
     0, {},
     "Objętość prostopadłośćianu wynosi 210 cm^3"_mz},

    {"Zadanie 7"_mz, &kBall,
     1, {{81, "Oblicz objętość kuli ziemskiej wiedząc, że równik ma 40000 km."_mz}},
     142,
     7, {{164, "Dane:"_mz},
         {178, "obwód (C) = 2*Pi*R = 40000"_mz},
         {208, "Wzór na otrzymanie R:"_mz},
         {218, "R = C/2*Pi = 40000/2*Pi = 20000/Pi"_mz},
         {238, "Wzór na objętość:"_mz},
         {248, "V = 4/3*Pi*R^3"_mz},
         {258, "V = 4/3*Pi*(20000/Pi)^3 = 1080759292..."_mz}},
     0, {},
     "Objętość kuli wynosi około 1080759292... ."_mz},

    {"Zadanie 8"_mz, &kCone,
     2, {{81, "Z półkola o promieniu 10 cm zwinięto powierzchnię boczną stożka"_mz},
         {94, "Oblicz powierzchnię całkowitą stożka."_mz}},
     142,
     8, {{164, "Dane:"_mz},
         {178, "obwód (C) = 2*Pi*R = 2*Pi*10 = 20*Pi cm"_mz},
         {188, "obwód podstawy stożka wynosi 20*Pi/2 = 10*Pi cm"_mz},
         {198, "promień podstawy stożka wynosi 5 cm"_mz},
         {208, "tworząca stożka wynosi 10 cm"_mz},
         {238, "Wzór na pole całkowite:"_mz},
         {248, "Pc = Pi*R*(R+l)"_mz},
         {258, "Pc = Pi*5*(5+10) = 75*Pi = 235.61 cm^2"_mz}},
     0, {},
     "Pole stożka wynosi 235.61 cm^2"_mz},

    {"Zadanie 9"_mz, &kTriangle,
     2, {{81, "Obwód trójkąta równoramiennego wynosi 36 cm. Długość ramienia jest o 30%"_mz},
         {94, "większa od długości podstawy. Oblicz pole tego trójkąta."_mz}},
     142,
     9, {{164, "Dane:"_mz},
         {178, "obwód trójkąta = 36 cm"_mz},
         {211, "Założenia:"_mz},
         {225, "a = 100%"_mz},
         {235, "b jest większe o 30%  czyli  b = a+a*30%"_mz},
         {248, "Trójkąt jest równoramienny to a + 2*(130/100)*a = 36 cm"_mz},
         {259, "3.6*a = 36 /3.6;  a =10 czyli b = 13"_mz},
         {272, "h^2 = b^2 - (a/2)^2  = 13^2 - 5^2 = 144; czyli h = 12"_mz},
         {289, "Pole trójkąta wynosi (Pc = a*h/2) = 10*12 = 60 cm^2"_mz}},
     0, {},
     "Pole trójkąta wynosi 60 cm^2"_mz},

    {"Zadanie 10"_mz, &kSquare,
     2, {{81, "Długość boku kwadratu wynosi 12 cm. O ile cm^2 zwiększy się pole kwadratu gdy"_mz},
         {94, "jego bok zwiększymy o 25% ?"_mz}},
     142,
     7, {{164, "Dane:"_mz},
         {178, "a = 12 cm"_mz},
         {188, "Pc1 = a^2 = 144 cm^2"_mz},
         {211, "Po zwiększeniu  o 25% otrzymujemy:"_mz},
         {225, "25% z 12 = 25*12/100 = 3;  a = a+3"_mz},
         {237, "Pc2 = a^2 = 15^2 = 225"_mz},
         {249, "Pc2 - Pc1 = 225 - 144 = 81 cm^2"_mz}},
     0, {},
     "Pole kwadratu zwiększy się o 81 cm^2."_mz,
     "Pc1, Pc2  - pole kwadratu."_mz},

    {"Zadanie 11"_mz, &kCubeOfSix,
     2, {{81, "Oblicz pole powierzchni sześcianu, którego objętośc jest równa sumie objętości"_mz},
         {94, "trzech sześcianów o krawędziach 3 cm, 4 cm, 5 cm."_mz}},
     142,
     8, {{164, "Dane:"_mz},
         {178, "a1 = 3 cm;  a2 = 4 cm;  a3 = 5 cm"_mz},
         {198, "Obliczamy objętości sześcianów:"_mz},
         {208, "V = a^3"_mz},
         {218, "V1 = 3^3 = 27;  V2 = 4^3 = 64;  V3 = 5^3 = 125"_mz},
         {229, "Sumujemu objętości: 27+64+125 = 216"_mz},
         {239, "Pierwiastek sześcienny z liczby 216 wynosi 6."_mz},
         {254, "Obliczamy pole sześcianu:  S = 6*a^2 = 6*6^2 = 216"_mz}},
     0, {},
     "Pole sześcianu wynosi 216 cm^2."_mz},

    {"Zadanie 12"_mz, &kCubeOfSix,
     2, {{81, "Ile wynosi krawędź sześcianu, jeżeli wiadomo, że pole wynosi 216 cm^2, a"_mz},
         {94, "objętośc wynosi 216 cm^3."_mz}},
     142,
     6, {{164, "Dane:"_mz},
         {178, "V = a^3 = 216 cm^3"_mz},
         {189, "S = 6*a^2 = 216 cm^2"_mz},
         {211, "a^2 = S/6"_mz},
         {222, "a^2 = 216/6 = 36"_mz},
         {232, "a = 6"_mz}},
     0, {},
     "Krawędź sześcianu wynosi 6 cm."_mz},
};
// clang-format on

void DrawColored(int x, int y, bgi::Color color, const PString& text) {
    bgi::setcolor(color);
    DrawText(x, y, text, ScreenPane);
}

void DrawLines(int x, int y, const Line* lines, int count) {
    bgi::setcolor(kTextColor);
    for (int i = 0; i < count; ++i)
        DrawText(x + kLineX, y + lines[i].y, lines[i].text, ScreenPane);
}

} // namespace

void ExampleScreen(int k, int x, int y) {
    if (k < 0 || k >= kExampleCount) return;
    const ExampleData& e = kExamples[k];
    bgi::setbkcolor(bgi::BLACK);
    SetTextStyleColor(bgi::TRIPLEX_FONT, 0, 4, kTitleColor, ScreenPane);
    DrawText(x, y, e.title, ScreenPane);

    const Figure& figure = *e.figure;
    bgi::setcolor(kFigureColor);
    figure.draw(x, y);

    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, kTextColor, ScreenPane);
    for (int i = 0; i < figure.labelCount; ++i)
        DrawText(x + figure.labels[i].x, y + figure.labels[i].y, figure.labels[i].text, ScreenPane);

    DrawColored(x + kLineX, y + 66, kStatementHeadingColor, "Treść zadania:"_mz);
    DrawLines(x, y, e.statement, e.statementCount);

    DrawColored(x + kLineX, y + e.solutionHeadingY, kSolutionHeadingColor, "Rozwiązanie:"_mz);
    DrawLines(x, y, e.solution, e.solutionCount);
    for (int i = 0; i < e.extraCount; ++i)
        DrawColored(x + e.extras[i].x, y + e.extras[i].y, e.extras[i].color, e.extras[i].text);

    DrawColored(x + 33, y + 377, kAnswerHeadingColor, "Odp.:"_mz);
    DrawColored(x + 77, y + 377, kTextColor, e.answer);

    DrawColored(x + kLineX, y + 422, kLegendHeadingColor, "Legenda:"_mz);
    DrawColored(x + kLineX, y + 439, kTextColor, "^ - jest to potęga."_mz);
    if (!e.extraLegend.Empty()) DrawColored(x + kLineX, y + 449, kTextColor, e.extraLegend);
}
