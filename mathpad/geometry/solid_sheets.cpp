// The ten formula sheets of the solid figures.
#include "mathpad/geometry/formula_sheets.h"
#include "mathpad/geometry/shape_drawings.h"
#include "mathpad/geometry/sheet_page.h"
#include "panekit/paint.h"

namespace {

using enum LabelFont;

// Sphere.
constexpr SheetLabel kSphereLabels[] = {{Default, 88, 57, "R"_mz}};
constexpr LegendLine kSphereLegend[] = {
    {12, "R - promień"_mz}, {24, "S - pole"_mz}, {36, "V - objętość"_mz}};
constexpr FormulaPiece kSphereFormulas[] = {
    PowerPiece(337, 99, "S = 4*PI*R"_mz, "2"_mz), TextPiece(337, 122, "V ="_mz),
    FractionPiece(362, 117, 0, "4"_mz, "3"_mz), PowerPiece(380, 121, "PI*R"_mz, "3"_mz)};
constexpr SheetPage kSpherePage{[](int x, int y, const SheetColors& c) {
                                    DrawSphereFigure(x + 66, y + 66, 66, c.text, c.heading);
                                },
                                kSphereLabels,
                                333,
                                86,
                                kSphereLegend,
                                kSphereFormulas};

// Cylinder.
constexpr SheetLabel kCylinderLabels[] = {{Triplex1, 99, 0, "R"_mz}, {Triplex1, 139, 59, "H"_mz}};
constexpr LegendLine kCylinderLegend[] = {{12, "R - promień"_mz}};
constexpr FormulaPiece kCylinderFormulas[] = {TextPiece(337, 99, "S = 2*PI*R*(H+R)"_mz),
                                              PowerPiece(337, 118, "V = PI*H*R"_mz, "2"_mz)};
constexpr SheetPage kCylinderPage{[](int x, int y, const SheetColors& c) {
                                      DrawCylinderFigure(x + 77, y + 11, 61, c.text, c.heading);
                                  },
                                  kCylinderLabels,
                                  333,
                                  86,
                                  kCylinderLegend,
                                  kCylinderFormulas};

// Cone.
constexpr SheetLabel kConeLabels[] = {
    {Default, 159, 111, "R"_mz}, {Default, 119, 66, "H"_mz}, {Default, 173, 55, "l"_mz}};
constexpr LegendLine kConeLegend[] = {
    {12, "R - promień"_mz}, {24, "S - pole"_mz}, {36, "H - wysokość"_mz}};
constexpr FormulaPiece kConeFormulas[] = {TextPiece(337, 99, "S = PI*R(R+l)"_mz),
                                          TextPiece(337, 122, "V ="_mz),
                                          FractionPiece(362, 117, 14, "PI"_mz, " 3"_mz),
                                          PowerPiece(386, 121, "R"_mz, "2"_mz),
                                          TextPiece(406, 121, "H"_mz),
                                          TextPiece(337, 144, "l =  h  + R"_mz),
                                          TextPiece(387, 141, "2    2"_mz),
                                          RootPiece(362, 143, 55)};
constexpr SheetPage kConePage{[](int x, int y, const SheetColors& c) {
                                  DrawConeFigure(x + 49, y + 122, 80, c.text, c.heading, c.extra);
                              },
                              kConeLabels,
                              333,
                              86,
                              kConeLegend,
                              kConeFormulas};

// Frustum of a cone.
constexpr SheetLabel kFrustumLabels[] = {{Triplex1, 84, 66, "H"_mz},
                                         {Triplex1, 118, 9, "r"_mz},
                                         {Triplex1, 133, 99, "R"_mz},
                                         {Triplex1, 177, 55, "l"_mz}};
constexpr LegendLine kFrustumLegend[] = {
    {12, "R,r - promień"_mz}, {24, "S - pole"_mz}, {36, "H - wysokość"_mz}};
constexpr FormulaPiece kFrustumFormulas[] = {PowerPiece(321, 99, "S = PI(R+r)l+PI*R"_mz, "2"_mz),
                                             PowerPiece(466, 99, "+PI*r"_mz, "2"_mz),
                                             TextPiece(337, 122, "V ="_mz),
                                             FractionPiece(362, 117, 14, "PI"_mz, " 3"_mz),
                                             TextPiece(406, 121, "H("_mz),
                                             PowerPiece(424, 121, "R"_mz, "2"_mz),
                                             PowerPiece(442, 121, "+R*r+r"_mz, "2"_mz),
                                             TextPiece(499, 121, ")"_mz)};
constexpr SheetPage kFrustumPage{[](int x, int y, const SheetColors& c) {
                                     DrawFrustumFigure(x, y + 22, 99, c.text, c.heading, c.extra);
                                 },
                                 kFrustumLabels,
                                 333,
                                 86,
                                 kFrustumLegend,
                                 kFrustumFormulas};

// Pyramid.
constexpr SheetLabel kPyramidLabels[] = {{Triplex1, 47, 66, "H"_mz}};
constexpr LegendLine kPyramidLegend[] = {{12, "h - wysokość"_mz}};
constexpr FormulaPiece kPyramidFormulas[] = {
    TextPiece(337, 104, "V ="_mz), FractionPiece(362, 99, 0, "1"_mz, "3"_mz),
    TextPiece(378, 104, "A*B*H"_mz), TextPiece(337, 124, "S =(A*B)+4*(    )"_mz),
    FractionPiece(434, 120, 22, "a*b"_mz, " 2"_mz)};
constexpr SheetPage kPyramidPage{[](int x, int y, const SheetColors& c) {
                                     DrawPyramidFigure(x, y + 152, 39, c.text);
                                     paint::Line(c.heading, x + 48, y, x + 55, y + 133);
                                 },
                                 kPyramidLabels,
                                 333,
                                 86,
                                 kPyramidLegend,
                                 kPyramidFormulas};

// Cuboid.
constexpr SheetLabel kCuboidLabels[] = {{Triplex1, 121, 55, "c"_mz},
                                        {Triplex1, 59, 55, "d"_mz},
                                        {Triplex1, 106, 122, "b"_mz},
                                        {Triplex1, 41, 129, "a"_mz}};
constexpr LegendLine kCuboidLegend[] = {{12, "h - wysokość"_mz}, {25, "d - przekątna"_mz}};
constexpr FormulaPiece kCuboidFormulas[] = {
    TextPiece(337, 104, "S = 2*(a*b+b*c+c*a)"_mz), TextPiece(337, 116, "V = a*b*H"_mz),
    TextPiece(337, 136, "d =  a  + b  + c"_mz), TextPiece(387, 132, "2    2    2"_mz),
    RootPiece(362, 135, 91)};
constexpr SheetPage kCuboidPage{
    [](int x, int y, const SheetColors& c) { DrawCuboidFigure(x, y + 33, 39, c.text, c.heading); },
    kCuboidLabels,
    333,
    86,
    kCuboidLegend,
    kCuboidFormulas};

// Cube.
constexpr SheetLabel kCubeLabels[] = {{Triplex4, 181, 22, "a"_mz},
                                      {Triplex4, 154, 94, "a"_mz},
                                      {Triplex4, 55, 109, "a"_mz},
                                      {Triplex4, 92, 77, "d"_mz}};
constexpr LegendLine kCubeLegend[] = {
    {12, "V - objętość"_mz}, {25, "d - przekątna"_mz}, {37, "S - pole"_mz}};
constexpr FormulaPiece kCubeFormulas[] = {
    TextPiece(333, 129, "d = a  3"_mz), RootPiece(373, 131, 0),
    PowerPiece(333, 94, "S = 6*a"_mz, "2"_mz), PowerPiece(333, 115, "V = a"_mz, "3"_mz)};
constexpr SheetPage kCubePage{
    [](int x, int y, const SheetColors& c) { DrawCubeFigure(x, y + 55, 59, c.text, c.heading); },
    kCubeLabels,
    333,
    76,
    kCubeLegend,
    kCubeFormulas};

// Barrel.
constexpr SheetLabel kBarrelLabels[] = {{Default, 111, 3, "r"_mz},
                                        {Default, 122, 69, "R"_mz},
                                        {Default, 77, 66, "h"_mz},
                                        {Default, 151, 122, "L"_mz}};
constexpr LegendLine kBarrelLegend[] = {{12, "V - objętość"_mz}, {25, "S - pole"_mz}};
constexpr FormulaPiece kBarrelFormulas[] = {TextPiece(311, 119, "V =      (8R +4rR+3r )"_mz),
                                            TextPiece(407, 115, "2       2"_mz),
                                            FractionPiece(339, 114, 30, "Pi*h"_mz, " 15"_mz)};
constexpr SheetPage kBarrelPage{[](int x, int y, const SheetColors& c) {
                                    DrawBarrelFigure(x + 88, y + 77, 133, c.text, c.heading,
                                                     c.extra);
                                },
                                kBarrelLabels,
                                333,
                                96,
                                kBarrelLegend,
                                kBarrelFormulas};

// Spherical cap.
constexpr SheetLabel kCapLabels[] = {
    {Default, 111, 55, "a"_mz}, {Default, 122, 69, "R"_mz}, {Default, 77, 26, "h"_mz}};
constexpr LegendLine kCapLegend[] = {{12, "V - objętość"_mz}, {25, "S - pole"_mz}};
constexpr FormulaPiece kCapFormulas[] = {TextPiece(311, 79, "V = Pi*h R-    h"_mz),
                                         TextPiece(313, 97, "S  = 2*Pi*R*h"_mz),
                                         TextPiece(322, 101, "b"_mz),
                                         TextPiece(313, 119, "S = S +Pi*a"_mz),
                                         TextPiece(402, 116, "2"_mz),
                                         TextPiece(352, 123, "b"_mz),
                                         TextPiece(374, 75, "2       3"_mz),
                                         FractionPiece(402, 74, 19, "Pi"_mz, " 3"_mz),
                                         TextPiece(313, 141, "a =  R  -(R - h)"_mz),
                                         TextPiece(363, 138, "2         2"_mz),
                                         RootPiece(338, 141, 88)};
constexpr SheetPage kCapPage{[](int x, int y, const SheetColors& c) {
                                 DrawCapFigure(x + 88, y + 77, 144, c.text, c.heading, c.extra);
                                 paint::Line(c.extra, x + 88, y + 77, x + 159, y + 77);
                             },
                             kCapLabels,
                             299,
                             55,
                             kCapLegend,
                             kCapFormulas};

// Spherical sector.
constexpr SheetLabel kSphereSectorLabels[] = {
    {Default, 111, 47, "a"_mz}, {Default, 139, 79, "R"_mz}, {Default, 77, 19, "h"_mz}};
constexpr LegendLine kSphereSectorLegend[] = {{12, "V - objętość"_mz}, {25, "S - pole"_mz}};
constexpr FormulaPiece kSphereSectorFormulas[] = {
    TextPiece(311, 119, "V =   Pi*R *h"_mz), TextPiece(391, 115, "2"_mz),
    FractionPiece(337, 114, 0, "2"_mz, "3"_mz), TextPiece(311, 139, "S = Pi*R(2h+a)"_mz)};
constexpr SheetPage kSphereSectorPage{
    [](int x, int y, const SheetColors& c) {
        DrawSphereSectorFigure(
            x + 88, y + 77, 72,
            {.outline = c.text, .fill = c.fill, .radius = c.heading, .sphere = c.extra});
    },
    kSphereSectorLabels,
    311,
    97,
    kSphereSectorLegend,
    kSphereSectorFormulas};

constexpr const SheetPage* kSolidPages[] = {
    &kSpherePage, &kCylinderPage, &kConePage,   &kFrustumPage, &kPyramidPage,
    &kCuboidPage, &kCubePage,     &kBarrelPage, &kCapPage,     &kSphereSectorPage,
};

} // namespace

void SphereSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kSpherePage);
}
void CylinderSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kCylinderPage);
}
void ConeSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kConePage);
}
void FrustumSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kFrustumPage);
}
void PyramidSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kPyramidPage);
}
void CuboidSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kCuboidPage);
}
void CubeSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kCubePage);
}
void BarrelSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kBarrelPage);
}
void CapSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kCapPage);
}
void SphereSectorSheet(int x, int y, int erase) {
    DrawSheetPage(x, y, erase, kSphereSectorPage);
}

void EraseSolidSheets(int x, int y) {
    for (const SheetPage* page : kSolidPages)
        DrawSheetPage(x, y, 1, *page);
}
