#include "mathpad/geometry/shape_calc_menu.h"

#include "mathpad/geometry/shape_calc.h"
#include "mathpad/shell/shell.h"

namespace {

struct ShapeEntry {
    int fieldCount, kind;
    PString title;
    PString captions;
};

// In menu order. The rhombus passes three captions and shows the first two.
const ShapeEntry kPlaneShapes[kPlaneShapeCount] = {
    {1, 1, "Kwadrat"_mz, {}},
    {1, 2, "Koło"_mz, {}},
    {2, 2, "Prostokąt"_mz, "A:B:"_mz},
    {2, 3, "Trójkąt"_mz, "A:H:"_mz},
    {2, 1, "Romb"_mz, "A:B:H:"_mz},
    {2, 4, "Równoległobok"_mz, "A:B:"_mz},
    {3, 1, "Trapez"_mz, "A:B:H:"_mz},
    {2, 6, "Deltoid"_mz, "d1d2"_mz},
    {2, 7, "Wycinek koła"_mz, "R:L:"_mz},
};

const ShapeEntry kSolidShapes[kSolidShapeCount] = {
    {1, 4, "Kula"_mz, {}},
    {3, 2, "Stożek"_mz, "R:h:l:"_mz},
    {4, 1, "Stożek ścięty"_mz, "R:r:H:l:"_mz},
    {3, 3, "Ostrosłup"_mz, "A:B:H:"_mz},
    {3, 4, "Prostopadłościan"_mz, "A:B:C:"_mz},
    {2, 5, "Walec"_mz, "R:H:"_mz},
    {1, 3, "Sześcian"_mz, {}},
    {3, 5, "Beczka"_mz, "h:R:r:"_mz},
};

constexpr int kCalcX = 199;
constexpr int kCalcY = 44;
constexpr bgi::Color kCalcFrameColor = bgi::LIGHTBLUE;

void RunEntry(const ShapeEntry& e) {
    switch (e.fieldCount) {
    case 1:
        ShapeCalc1(kCalcX, kCalcY, kCalcFrameColor, e.kind, e.title);
        break;
    case 2:
        ShapeCalc2(kCalcX, kCalcY, kCalcFrameColor, e.kind, e.title, e.captions);
        break;
    case 3:
        ShapeCalc3(kCalcX, kCalcY, kCalcFrameColor, e.kind, e.title, e.captions);
        break;
    case 4:
        ShapeCalc4(kCalcX, kCalcY, kCalcFrameColor, e.kind, e.title, e.captions);
        break;
    default:
        break;
    }
}

} // namespace

MenuCode SolidCalcFigureMenu(int x, int y, MenuBox& menu) {
    const PString entries[kSolidShapeCount] = {
        "&Kula"_mz,  "&Stożek"_mz,   "S&tożek ścięty"_mz, "&Ostrosłup"_mz, "&Prostopadłościan"_mz,
        "&Walec"_mz, "Sześcia&n"_mz, "&Beczka"_mz,
    };
    for (int i = 0; i < kSolidShapeCount; ++i)
        SetMenuItem(i, entries[i], menu);
    SetMenuCloseFill(bgi::BLACK, menu);
    return PickMenu(x, y, 17, 140, {.style = 3}, "Formulas3D"_mz, menu);
}

void RunShapeCalculator(FigureFamily family, MenuCode entry, const PString (&sidebarCaptions)[8]) {
    const bool plane = family == FigureFamily::Plane;
    const int count = plane ? kPlaneShapeCount : kSolidShapeCount;
    if (entry >= count) return;
    DrawSidebar(sidebarCaptions);
    RunEntry(plane ? kPlaneShapes[entry] : kSolidShapes[entry]);
}
