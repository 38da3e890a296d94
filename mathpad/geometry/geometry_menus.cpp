#include "mathpad/geometry/geometry_menus.h"

#include "mathpad/geometry/shape_calc_menu.h"
#include "mathpad/geometry/sheet_browser.h"
#include "mathpad/shell/shell.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"

MenuBox SharedMenuBox;

namespace {

constexpr bgi::Color kMenuFrameColor = bgi::LIGHTBLUE;
constexpr int kGeometryMenuX = 66, kGeometryMenuY = 99;
constexpr int kCalcMenuX = 122, kCalcMenuY = 99;
constexpr bgi::Color kCalcMenuCloseFill = bgi::BLACK;
constexpr int kBrowserX = 22, kBrowserY = 2;
constexpr bgi::Color kBrowserFrameColor = bgi::LIGHTBLUE;

template <int N>
void SetEntries(const PString (&texts)[N], bgi::Color hotColor, bgi::Color textColor,
                bgi::Color barColor, bgi::Color closeFill) {
    for (int i = 0; i < N; ++i)
        SetMenuItem(i, texts[i], SharedMenuBox);
    SetMenuColors(hotColor, textColor, barColor, SharedMenuBox);
    // The entries reset the closing fill, so it comes last.
    if (closeFill != kLeaveDrawn) SetMenuCloseFill(closeFill, SharedMenuBox);
}

} // namespace

MenuCode GeometryMenu(int x, int y) {
    const PString texts[4] = {"&2D..."_mz, "&3D..."_mz, "&Wzory 2D..."_mz, "W&zory 3D..."_mz};
    SetEntries(texts, bgi::YELLOW, bgi::WHITE, bgi::RED, kLeaveDrawn);
    return PickMenu(x, y, 14, 101, {.frameColor = kMenuFrameColor}, "Geometria"_mz, SharedMenuBox);
}

MenuCode PlaneFigureMenu(int x, int y, bgi::Color closeFill) {
    const PString texts[kPlaneFigureCount] = {"&Kwadrat"_mz, "K&oło"_mz,    "&Prostokąt"_mz,
                                              "&Trójkąt"_mz, "&Romb"_mz,    "Ró&wnoległobok"_mz,
                                              "Trape&z"_mz,  "&Deltoid"_mz, "Wyci&nek koła"_mz};
    SetEntries(texts, bgi::YELLOW, bgi::WHITE, bgi::BROWN, closeFill);
    return PickMenu(x, y, 15, 156, {.style = 3, .frameColor = kMenuFrameColor}, "Geometria2D"_mz,
                    SharedMenuBox);
}

MenuCode SolidFigureMenu(int x, int y, bgi::Color closeFill) {
    const PString texts[kSolidFigureCount] = {"&Kula"_mz,           "&Walec"_mz,
                                              "&Stożek"_mz,         "S&tożek ścięty"_mz,
                                              "&Ostrosłup"_mz,      "&Prostopadłościan"_mz,
                                              "Sześcia&n"_mz,       "&Beczka"_mz,
                                              "&Czasza kulista"_mz, "W&ycinek kuli"_mz};
    SetEntries(texts, bgi::YELLOW, bgi::WHITE, bgi::BROWN, closeFill);
    return PickMenu(x, y, 17, 172, {.style = 3, .frameColor = kMenuFrameColor}, "Geometria3D"_mz,
                    SharedMenuBox);
}

void RunGeometryCommand(const PString (&sidebarCaptions)[8]) {
    HideMouse();
    switch (GeometryMenu(kGeometryMenuX, kGeometryMenuY)) {
    case kGeometryPlaneSheets:
        PlaneSheetBrowser(kBrowserX, kBrowserY, kBrowserFrameColor, bgi::BLACK);
        break;
    case kGeometrySolidSheets:
        SolidSheetBrowser(kBrowserX, kBrowserY, kBrowserFrameColor, bgi::BLACK);
        break;
    case kGeometryPlaneCalcs:
        RunShapeCalculator(FigureFamily::Plane,
                           PlaneFigureMenu(kCalcMenuX, kCalcMenuY, kCalcMenuCloseFill),
                           sidebarCaptions);
        break;
    case kGeometrySolidCalcs:
        RunShapeCalculator(FigureFamily::Solid,
                           SolidCalcFigureMenu(kCalcMenuX, kCalcMenuY, SharedMenuBox),
                           sidebarCaptions);
        break;
    default:
        FillBox(kGeometryMenuX, kGeometryMenuY, 155, 144, bgi::BLACK, MainPane);
        break;
    }
}
