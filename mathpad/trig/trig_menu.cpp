// The "Trygonometria" menu and the main-menu command that opens its screens.
#include "mathpad/trig/trig_menu.h"

#include "mathpad/shell/shell.h"
#include "mathpad/trig/identities.h"
#include "mathpad/trig/sincos_graph.h"
#include "mathpad/trig/special_angles.h"
#include "panekit/frames.h"

namespace {

enum TrigEntry : MenuCode { kIdentities = 0, kSpecialAngles = 1, kSinCosGraph = 2 };

MenuBox trigMenuBox;

void OpenSpecialAngles() {
    ShowSpecialAngles(44, 1, bgi::BLUE, bgi::BLACK, "Kąt"_mz, CalcWindow);
}

} // namespace

MenuCode TrigMenu(int x, int y) {
    SetMenuItem(kIdentities, PString("&Trygonometria..."), trigMenuBox);
    SetMenuItem(kSpecialAngles, PString("&Sin, Cos, Tan, Ctg..."), trigMenuBox);
    SetMenuItem(kSinCosGraph, PString("&Wykres Sin/Cos... (dodatek)"), trigMenuBox);
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::RED, trigMenuBox);
    return PickMenu(x, y, 29, 86, {}, PString("Trygonometria"), trigMenuBox);
}

void RunTrigCommand() {
    switch (TrigMenu(66, 77)) {
    case kIdentities:
        ShowTrigIdentities(22, 2);
        break;
    case kSpecialAngles:
        OpenSpecialAngles();
        break;
    case kSinCosGraph:
        ShowSinCosGraph(66, 22, bgi::BLACK);
        break;
    default:
        break;
    }
    FillBox(66, 77, 288, 99, bgi::BLACK, MainPane);
}
