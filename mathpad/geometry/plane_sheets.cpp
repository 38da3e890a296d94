// The nine formula sheets of the plane figures.
#include "mathpad/geometry/formula_sheets.h"
#include "mathpad/geometry/shape_drawings.h"
#include "mathpad/geometry/sheet_page.h"
#include "panekit/paint.h"

namespace {

using enum LabelFont;

// Square.
constexpr SheetLabel kSquareLabels[] = {
    {Triplex4, 69, 45, "d"_mz}, {Triplex4, 128, 45, "a"_mz}, {Triplex4, 46, 108, "a"_mz}};
constexpr LegendLine kSquareLegend[] = {{12, "d - przekątna"_mz}, {24, "S - pole"_mz}};
constexpr FormulaPiece kSquareFormulas[] = {
    PowerPiece(337, 99, "S = a"_mz, "2"_mz), PowerPiece(388, 99, "=  d"_mz, "2"_mz),
    FractionPiece(397, 95, 0, "1"_mz, "2"_mz), TextPiece(349, 123, "d=  2 *a"_mz),
    RootPiece(365, 124, 0)};
constexpr SheetPage kSquarePage{
    [](int x, int y, const SheetColors& c) { DrawSquareFigure(x, y, 122, c.text, c.heading); },
    kSquareLabels,
    333,
    86,
    kSquareLegend,
    kSquareFormulas};

// Circle.
constexpr SheetLabel kCircleLabels[] = {{Triplex4, 67, 33, "r"_mz}};
constexpr LegendLine kCircleLegend[] = {
    {12, "r - promień"_mz}, {24, "S - pole"_mz}, {34, "O - obwód"_mz}};
constexpr FormulaPiece kCircleFormulas[] = {PowerPiece(337, 99, "S = PI*r"_mz, "2"_mz),
                                            TextPiece(337, 118, "O = 2*Pi*r"_mz)};
constexpr SheetPage kCirclePage{[](int x, int y, const SheetColors& c) {
                                    DrawCircleFigure(x + 55, y + 69, 66, c.text, c.heading);
                                },
                                kCircleLabels,
                                333,
                                86,
                                kCircleLegend,
                                kCircleFormulas};

// Rectangle.
constexpr SheetLabel kRectangleLabels[] = {{Triplex4, 54, 34, "d"_mz},
                                           {Triplex4, 205, 33, "b"_mz},
                                           {Triplex4, 129, 27, "x"_mz},
                                           {Triplex4, 77, 84, "a"_mz}};
constexpr LegendLine kRectangleLegend[] = {{12, "d - przekątna"_mz}, {25, "^ - potęga"_mz}};
constexpr FormulaPiece kRectangleFormulas[] = {
    TextPiece(337, 88, "S = a*b = d^2/2*Sin(x)"_mz), RootPiece(358, 117, 44),
    PowerPiece(337, 118, "d=  a"_mz, "2"_mz), PowerPiece(388, 118, "+ b"_mz, "2"_mz)};
constexpr SheetPage kRectanglePage{[](int x, int y, const SheetColors& c) {
                                       DrawRectangleFigure(x, y, 199, c.text, c.heading);
                                       paint::Arc(c.heading, x + 100, y + 49, 335, 25, 55);
                                   },
                                   kRectangleLabels,
                                   333,
                                   66,
                                   kRectangleLegend,
                                   kRectangleFormulas};

// Triangle.
constexpr SheetLabel kTriangleLabels[] = {{Triplex4, 88, 45, "h"_mz}, {Triplex4, 66, 99, "a"_mz}};
constexpr LegendLine kTriangleLegend[] = {{12, "h - wysokość"_mz}};
constexpr FormulaPiece kTriangleFormulas[] = {TextPiece(337, 104, "S ="_mz),
                                              FractionPiece(363, 99, 24, "a*b"_mz, " 2"_mz),
                                              TextPiece(333, 122, "Jak a=a=a to  S="_mz),
                                              RootPiece(466, 118, 0),
                                              FractionPiece(466, 118, 19, "  3"_mz, " 4"_mz),
                                              PowerPiece(497, 122, "*a"_mz, "2"_mz),
                                              TextPiece(337, 144, "h =    *a"_mz),
                                              RootPiece(366, 139, 0),
                                              FractionPiece(363, 140, 24, "  3"_mz, " 2"_mz)};
constexpr SheetPage kTrianglePage{[](int x, int y, const SheetColors& c) {
                                      DrawTriangleFigure(x, y + 111, 99, c.text, c.heading);
                                  },
                                  kTriangleLabels,
                                  333,
                                  86,
                                  kTriangleLegend,
                                  kTriangleFormulas};

// Rhombus.
constexpr SheetLabel kRhombusLabels[] = {{Triplex4, 88, 39, "h"_mz},   {Triplex4, 188, 22, "d1"_mz},
                                         {Triplex4, 155, 66, "d2"_mz}, {Triplex4, 244, 45, "a"_mz},
                                         {Triplex4, 26, 75, "x"_mz},   {Triplex4, 83, 99, "a"_mz}};
constexpr LegendLine kRhombusLegend[] = {
    {12, "d1, d2 - przekątna"_mz}, {24, "h - wysokość"_mz}, {34, "^ - potęga"_mz}};
constexpr FormulaPiece kRhombusFormulas[] = {TextPiece(337, 104, "S = a*h =      ="_mz),
                                             TextPiece(337, 122, "= a^2*Sin(x)"_mz),
                                             FractionPiece(409, 99, 36, "d1*d2"_mz, "  2"_mz)};
constexpr SheetPage kRhombusPage{[](int x, int y, const SheetColors& c) {
                                     DrawRhombusFigure(x, y + 111, 99, c.text, c.heading, c.extra);
                                     paint::Arc(c.heading, x, y + 111, 0, 45, 55);
                                 },
                                 kRhombusLabels,
                                 333,
                                 86,
                                 kRhombusLegend,
                                 kRhombusFormulas};

// Parallelogram.
constexpr SheetLabel kParallelogramLabels[] = {
    {Triplex4, 33, 45, "h"_mz}, {Triplex4, 0, 62, "x"_mz},   {Triplex4, 277, 45, "b"_mz},
    {Triplex4, 99, 88, "a"_mz}, {Default, 193, 45, "d1"_mz}, {Default, 193, 74, "d2"_mz},
    {Default, 166, 63, "y"_mz}};
constexpr LegendLine kParallelogramLegend[] = {{12, "d1, d2 - przekątna"_mz},
                                               {24, "h - wysokość"_mz}};
constexpr FormulaPiece kParallelogramFormulas[] = {
    TextPiece(327, 104, "S = a*h =     *Sin(y) ="_mz), TextPiece(327, 124, "= a * b * Sin(x)"_mz),
    FractionPiece(399, 99, 36, "d1*d2"_mz, "  2"_mz)};
constexpr SheetPage kParallelogramPage{[](int x, int y, const SheetColors& c) {
                                           DrawParallelogramFigure(x - 22, y + 99, 66, c.text,
                                                                   c.heading, c.extra);
                                           paint::Arc(c.heading, x - 22, y + 99, 0, 45, 55);
                                           paint::Arc(c.heading, x + 133, y + 49, 329, 352, 55);
                                       },
                                       kParallelogramLabels,
                                       333,
                                       86,
                                       kParallelogramLegend,
                                       kParallelogramFormulas};

// Trapezoid.
constexpr SheetLabel kTrapezoidLabels[] = {
    {Triplex4, 59, -11, "b"_mz}, {Triplex4, 139, 55, "h"_mz}, {Triplex4, 59, 108, "a"_mz}};
constexpr LegendLine kTrapezoidLegend[] = {{12, "h - wysokość"_mz}};
constexpr FormulaPiece kTrapezoidFormulas[] = {TextPiece(332, 104, "S ="_mz),
                                               FractionPiece(359, 99, 55, "(a+b)*h"_mz, "  2"_mz)};
constexpr SheetPage kTrapezoidPage{[](int x, int y, const SheetColors& c) {
                                       DrawTrapezoidFigure(x, y + 22, 122, c.text, c.heading);
                                   },
                                   kTrapezoidLabels,
                                   333,
                                   86,
                                   kTrapezoidLegend,
                                   kTrapezoidFormulas};

// Kite.
constexpr SheetLabel kKiteLabels[] = {{Default, 147, 82, "b"_mz},
                                      {Default, 55, 84, "a"_mz},
                                      {Default, 55, 44, "d2"_mz},
                                      {Default, 104, 72, "d1"_mz}};
constexpr LegendLine kKiteLegend[] = {{12, "d - przekątna"_mz}};
constexpr FormulaPiece kKiteFormulas[] = {TextPiece(332, 104, "S ="_mz),
                                          FractionPiece(359, 99, 40, "d1*d2"_mz, "  2"_mz)};
constexpr SheetPage kKitePage{
    [](int x, int y, const SheetColors& c) { DrawKiteFigure(x, y + 52, 122, c.text, c.heading); },
    kKiteLabels,
    333,
    86,
    kKiteLegend,
    kKiteFormulas};

// Sector of a circle.
constexpr SheetLabel kSectorLabels[] = {
    {Default, 111, 122, "Kąt"_mz}, {Default, 118, 11, "L"_mz}, {Default, 188, 125, "R"_mz}};
constexpr LegendLine kSectorLegend[] = {{12, "d - przekątna"_mz}};
constexpr FormulaPiece kSectorFormulas[] = {
    TextPiece(332, 104, "S ="_mz), FractionPiece(359, 99, 20, "R*L"_mz, " 2"_mz),
    TextPiece(332, 134, "L =      *Pi*R"_mz),
    FractionPiece(359, 129, 30, "Kąt"_mz, "180"_mz, "o"_mz)};
constexpr SheetPage kSectorPage{[](int x, int y, const SheetColors& c) {
                                    DrawSectorFigure(x + 122, y + 144, 122, c.text, c.fill);
                                    paint::Arc(c.text, x + 122, y + 144, 16, 166, 39);
                                },
                                kSectorLabels,
                                333,
                                86,
                                kSectorLegend,
                                kSectorFormulas};

constexpr const SheetPage* kPlanePages[] = {
    &kSquarePage,        &kCirclePage,    &kRectanglePage, &kTrianglePage, &kRhombusPage,
    &kParallelogramPage, &kTrapezoidPage, &kKitePage,      &kSectorPage,
};

} // namespace

void SquareSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kSquarePage);
}
void CircleSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kCirclePage);
}
void RectangleSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kRectanglePage);
}
void TriangleSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kTrianglePage);
}
void RhombusSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kRhombusPage);
}
void ParallelogramSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kParallelogramPage);
}
void TrapezoidSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kTrapezoidPage);
}
void KiteSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kKitePage);
}
void SectorSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kSectorPage);
}

void ErasePlaneSheets(int x, int y) {
    for (const SheetPage* page : kPlanePages)
        DrawSheetPage(x, y, 1, *page);
}
