#include "mathpad/geometry/sheet_browser.h"

#include <span>

#include "mathpad/geometry/formula_sheets.h"
#include "mathpad/geometry/geometry_menus.h"
#include "mathpad/geometry/shape_drawings.h"
#include "panekit/buttons.h"
#include "panekit/click_box.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 588, kHeight = 299;
constexpr int kToolbarStripHeight = 77;
constexpr int kButtonY = 41, kButtonHeight = 30;
constexpr bgi::Color kButtonFrameColor = bgi::BLACK;
constexpr int kClickTop = 41, kClickBottom = 71;
constexpr int kOkWidth = 57, kOkCaptionY = 53;
constexpr int kSheetDX = 44, kSheetDY = 122;
constexpr int kTitleDX = 22, kTitleDY = 67;
constexpr int kMenuDX = 22, kMenuDY = 99;
// The figure menu erases itself to the white of the field.
constexpr bgi::Color kMenuCloseFill = bgi::WHITE;

const PString kOkCaption("&OK");

Pane BrowserPane;

// One toolbar button and the sheet behind it; positions relative to the browser corner.
struct SheetButton {
    PString title;
    void (*drawIcon)(int x, int y);
    void (*drawSheet)(int x, int y, int erase);
    int16_t buttonX, buttonW;
    // The click span's ends; every button takes clicks from kClickTop to kClickBottom.
    int16_t clickLeft, clickRight;
};

struct BrowserKind {
    PString title;
    std::span<const SheetButton> buttons;
    int16_t okX, okCaptionX, okClickLeft, okClickRight;
    MenuCode (*figureMenu)(int x, int y, bgi::Color closeFill);
    void (*eraseSheets)(int x, int y);
};

constexpr SheetButton kPlaneButtons[kPlaneFigureCount] = {
    {"Kwadrat"_mz,
     [](int x, int y) { DrawSquareFigure(x + 26, y + 48, 16, bgi::BLACK, bgi::BLACK); },
     SquareSheet, 18, 33, 15, 48},
    {"Koło"_mz, [](int x, int y) { DrawCircleFigure(x + 69, y + 56, 10, bgi::BLACK, bgi::BLACK); },
     CircleSheet, 53, 33, 50, 83},
    {"Prostokąt"_mz,
     [](int x, int y) { DrawRectangleFigure(x + 94, y + 51, 21, bgi::BLACK, bgi::BLACK); },
     RectangleSheet, 88, 33, 85, 118},
    {"Trójkąt"_mz,
     [](int x, int y) { DrawTriangleFigure(x + 128, y + 61, 11, bgi::BLACK, bgi::BLACK); },
     TriangleSheet, 123, 33, 120, 153},
    {"Romb"_mz,
     [](int x, int y) {
         DrawRhombusFigure(x + 162, y + 60, 8, bgi::BLACK, bgi::BLACK, bgi::BLACK);
     },
     RhombusSheet, 158, 33, 155, 188},
    {"Równoległobok"_mz,
     [](int x, int y) {
         DrawParallelogramFigure(x + 198, y + 59, 7, bgi::BLACK, bgi::BLACK, bgi::BLACK);
     },
     ParallelogramSheet, 193, 44, 190, 232},
    {"Trapez"_mz,
     [](int x, int y) { DrawTrapezoidFigure(x + 249, y + 49, 12, bgi::BLACK, bgi::BLACK); },
     TrapezoidSheet, 239, 44, 236, 278},
    {"Deltoid"_mz,
     [](int x, int y) { DrawKiteFigure(x + 295, y + 56, 19, bgi::BLACK, bgi::BLACK); }, KiteSheet,
     286, 44, 281, 325},
    {"Wycinek koła"_mz,
     [](int x, int y) { DrawSectorFigure(x + 355, y + 65, 16, bgi::BLACK, bgi::LIGHTGRAY); },
     SectorSheet, 333, 44, 328, 372},
};

constexpr SheetButton kSolidButtons[kSolidFigureCount] = {
    {"Kula"_mz, [](int x, int y) { DrawSphereFigure(x + 34, y + 56, 10, bgi::BLACK, bgi::BLACK); },
     SphereSheet, 18, 33, 15, 48},
    {"Walec"_mz,
     [](int x, int y) { DrawCylinderFigure(x + 69, y + 47, 9, bgi::BLACK, bgi::BLACK); },
     CylinderSheet, 53, 33, 50, 83},
    {"Stożek"_mz,
     [](int x, int y) { DrawConeFigure(x + 93, y + 63, 11, bgi::BLACK, bgi::BLACK, bgi::BLACK); },
     ConeSheet, 88, 33, 85, 118},
    {"Stożek ścięty"_mz,
     [](int x, int y) {
         DrawFrustumFigure(x + 127, y + 49, 12, bgi::BLACK, bgi::BLACK, bgi::BLACK);
     },
     FrustumSheet, 123, 33, 120, 153},
    {"Ostrosłup"_mz, [](int x, int y) { DrawPyramidFigure(x + 166, y + 66, 5, bgi::BLACK); },
     PyramidSheet, 158, 33, 155, 188},
    {"Prostopadłościan"_mz,
     [](int x, int y) { DrawCuboidFigure(x + 206, y + 51, 5, bgi::BLACK, bgi::BLACK); },
     CuboidSheet, 193, 44, 190, 232},
    {"Sześcian"_mz,
     [](int x, int y) { DrawCubeFigure(x + 246, y + 54, 9, bgi::BLACK, bgi::BLACK); }, CubeSheet,
     239, 44, 236, 278},
    {"Beczka"_mz,
     [](int x, int y) {
         DrawBarrelFigure(x + 306, y + 56, 19, bgi::BLACK, bgi::BLACK, bgi::BLACK);
     },
     BarrelSheet, 286, 44, 281, 325},
    {"Czasza kulista"_mz,
     [](int x, int y) { DrawCapFigure(x + 355, y + 56, 20, bgi::BLACK, bgi::BLACK, bgi::BLACK); },
     CapSheet, 333, 44, 328, 372},
    {"Wycinek kuli"_mz, [](int x, int y) { DrawSphereSectorFigure(x + 399, y + 56, 11, {}); },
     SphereSectorSheet, 380, 41, 377, 417},
};

constexpr BrowserKind kPlaneBrowser{"Geometria2D"_mz, kPlaneButtons,   380, 388, 377, 432,
                                    PlaneFigureMenu,  ErasePlaneSheets};
constexpr BrowserKind kSolidBrowser{"Geometria3D"_mz, kSolidButtons,   424, 432, 420, 477,
                                    SolidFigureMenu,  EraseSolidSheets};

void DrawToolButton(int x, int y, int pressed, const SheetButton& button) {
    DrawButton(x + button.buttonX, y + kButtonY, button.buttonW, kButtonHeight, kButtonFrameColor,
               {.pressed = pressed}, PString(), BrowserPane);
    button.drawIcon(x, y);
}

void DrawOkButton(int x, int y, int pressed, const BrowserKind& kind) {
    DrawButton(x + kind.okX, y + kButtonY, kOkWidth, kButtonHeight, kButtonFrameColor,
               {.pressed = pressed}, PString(), BrowserPane);
    HotCaption(x + kind.okCaptionX, y + kOkCaptionY, bgi::BLACK, bgi::YELLOW, kOkCaption,
               BrowserPane);
}

void ConfineToToolbar(int x, int y) {
    ConfineMouse(x, y, kWidth, kToolbarStripHeight);
}

// The line under the title box. A menu or an erased label may have cut it; it is drawn after
// every sheet rather than on every pass, so that a waiting browser sends no frames.
void DrawSeparator(int x, int y) {
    bgi::setcolor(bgi::BLACK);
    bgi::line(x + 19, y + 111, x + 566, y + 111);
}

// Every sheet is wiped, whichever was shown, so nothing of the previous one survives.
void ShowSheet(int x, int y, const SheetButton& button, const BrowserKind& kind) {
    kind.eraseSheets(x + kSheetDX, y + kSheetDY);
    DrawSheetTitle(x + kTitleDX, y + kTitleDY, button.title);
    button.drawSheet(x + kSheetDX, y + kSheetDY, 0);
    DrawSeparator(x, y);
}

void OpenBrowser(int x, int y, bgi::Color frameColor, const BrowserKind& kind) {
    OpenPane(0, x, y, kWidth, kHeight, {.frameColor = frameColor}, kind.title, BrowserPane);
    ConfineToToolbar(x, y);
    DrawWell(x + 14, y + 37, 558, 247, {.insetT = 33}, BrowserPane);
    for (const SheetButton& button : kind.buttons)
        DrawToolButton(x, y, 0, button);
    DrawOkButton(x, y, 0, kind);
    DrawSheetTitle(x + kTitleDX, y + kTitleDY, kind.buttons[0].title);
    kind.buttons[0].drawSheet(x + kSheetDX, y + kSheetDY, 0);
    DrawSeparator(x, y);
    ShowMouse();
}

// Button i of the toolbar, or OK for i past the last.
ClickBox ToolbarBox(int i, const BrowserKind& kind) {
    if (i < 0) i = 0;
    if (i >= static_cast<int>(kind.buttons.size()))
        return {kind.okClickLeft, kClickTop, kind.okClickRight, kClickBottom};
    return {kind.buttons[i].clickLeft, kClickTop, kind.buttons[i].clickRight, kClickBottom};
}

// The toolbar button under a left click, or -1.
int ClickedButton(int x, int y, const BrowserKind& kind) {
    for (int i = 0; i < static_cast<int>(kind.buttons.size()); ++i)
        if (ClickedInBox(x, y, ToolbarBox(i, kind))) return i;
    return -1;
}

void RunBrowser(int x, int y, bgi::Color frameColor, bgi::Color closeFill,
                const BrowserKind& kind) {
    OpenBrowser(x, y, frameColor, kind);
    const auto click = [&] {
        if (ClickedInBox(x, y, ToolbarBox(static_cast<int>(kind.buttons.size()), kind))) {
            HideMouse();
            return LoopStep::kDone;
        }
        const int clicked = ClickedButton(x, y, kind);
        if (clicked >= 0) {
            HideMouse();
            DrawToolButton(x, y, 1, kind.buttons[clicked]);
            ShowSheet(x, y, kind.buttons[clicked], kind);
            ShowMouse();
        }
        return LoopStep::kWaitOn;
    };
    const auto key = [&](int k) {
        HideMouse();
        if (k == kKeyEnter || k == kKeyEsc || IsHotKey(kOkCaption, k, BrowserPane))
            return LoopStep::kDone;
        const MenuCode choice = kind.figureMenu(x + kMenuDX, y + kMenuDY, kMenuCloseFill);
        // Esc in the menu brings back the first sheet.
        const int shown = choice < kind.buttons.size() ? choice : 0;
        ShowSheet(x, y, kind.buttons[shown], kind);
        // Ctrl+Q and Ctrl+X (and Alt+W, Alt+O, whose scan codes are the same) end after the menu.
        if (k == kKeyCtrlQ || k == kKeyCtrlX) return LoopStep::kDone;
        ShowMouse();
        ConfineToToolbar(x, y);
        return LoopStep::kWaitOn;
    };
    RunModalLoop({}, NoIdleWork, click, key);
    DrawOkButton(x, y, 1, kind);
    PlacePane(x, y, kWidth, kHeight, frameColor, BrowserPane);
    if (closeFill != kLeaveDrawn) FillPane(closeFill, BrowserPane);
}

} // namespace

ClickBox PlaneBrowserBox(int i) {
    return ToolbarBox(i, kPlaneBrowser);
}

ClickBox SolidBrowserBox(int i) {
    return ToolbarBox(i, kSolidBrowser);
}

void PlaneSheetBrowser(int x, int y, bgi::Color frameColor, bgi::Color closeFill) {
    RunBrowser(x, y, frameColor, closeFill, kPlaneBrowser);
}

void SolidSheetBrowser(int x, int y, bgi::Color frameColor, bgi::Color closeFill) {
    RunBrowser(x, y, frameColor, closeFill, kSolidBrowser);
}

void DrawSheetTitle(int x, int y, const PString& title) {
    FillBox(x, y + 9, 499, 33, bgi::WHITE, BrowserPane);
    SetTextStyle(bgi::DEFAULT_FONT, 0, 3, BrowserPane);
    ShadowText(x + 2, y + 14, bgi::BLUE, title, BrowserPane);
}
