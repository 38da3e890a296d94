#include "mathpad/shell/shell.h"
#include "mathpad/shell/texts.h"
#include "panekit/buttons.h"
#include "panekit/click_box.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/screen.h"
#include "panekit/text.h"

namespace {

// The codes of the buttons, top to bottom.
constexpr SidebarCode kItemCodes[8] = {
    kSidebarAbout,    kSidebarConstants, kSidebarTrigonometry, kSidebarGeometry,
    kSidebarSinTable, kSidebarFormulas,  kSidebarExercises,    kSidebarLeave,
};

// The keys come from ReadKeyUpper, so Tab counts as Ctrl+I.
SidebarCode ControlKeyCode(int key, SidebarCode code) {
    switch (key) {
    case kKeyEsc:
        return kSidebarLeave;
    case kKeyCtrlJ:
        return kSidebarNothing;
    case kKeyCtrlA:
        return kSidebarAverage;
    case kKeyCtrlT:
    case kKeyCtrlD:
        return kSidebarDateTime;
    case kKeyCtrlI:
        return kSidebarSystemInfo;
    case kKeyCtrlF:
        return kSidebarExtraCalculators;
    case kKeyCtrlP:
        return kSidebarPassword;
    case kKeyCtrlQ:
        ShutdownScreen();
    default:
        return code;
    }
}

} // namespace

int SidebarItemAt(int x, int y) {
    for (int i = 0; i < 8; ++i)
        if (BoxHolds(kSidebarItemBoxes[i], x, y)) return i;
    return -1;
}

void DrawSidebar(const PString (&captions)[8]) {
    SetLabelColors(bgi::WHITE, bgi::RED, MainPane);
    LabelText(bgi::getmaxx() - 144, 0, UnscrambledText(ScrambledText::CornerLabel), MainPane);
    ConfineMouse(1, 1, bgi::getmaxx(), bgi::getmaxy());
    PlacePane(1, 1, 161, bgi::getmaxy() - 1, bgi::RED, MainPane);
    DrawPane(MainPane);
    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, MainPane);
    ShadowText(29, 420, bgi::WHITE, UnscrambledText(ScrambledText::SidebarLine1), MainPane);
    ShadowText(59, 433, bgi::WHITE, UnscrambledText(ScrambledText::SidebarLine2), MainPane);
    ShadowText(19, 449, bgi::WHITE, UnscrambledText(ScrambledText::SidebarLine3), MainPane);
    for (int i = 0; i < 8; ++i)
        SidebarButton(7, 6 + 29 * i, 0, captions[i]);
}

void SidebarButton(int x, int y, int pressed, const PString& caption) {
    DrawButton(x, y, 149, 27, bgi::BLACK, {.pressed = pressed}, PString(), MainPane);
    HotCaption(x, y + 11, bgi::BLACK, bgi::YELLOW, caption, MainPane);
}

SidebarCode SidebarMenu(const PString (&captions)[8]) {
    SetClockColors(bgi::DARKGRAY, bgi::YELLOW, DateTimeBox);
    SetClockPlacement(99, 44, bgi::BLUE, bgi::BLACK, DateTimeBox);
    DrawSidebar(captions);
    ShowMouse();
    int clicked = -1;
    int key = 0;
    const auto confine = [] {
        if (MousePresent) ConfineMouse(1, 1, bgi::getmaxx(), bgi::getmaxy());
        return LoopStep::kWaitOn;
    };
    const auto click = [&] {
        const int item = MouseButtons == 1 ? SidebarItemAt(MouseX, MouseY) : -1;
        if (item < 0) return LoopStep::kWaitOn;
        SidebarButton(7, 6 + 29 * item, 1, captions[item]);
        HideMouse();
        clicked = item;
        return LoopStep::kDone;
    };
    const auto read = [&](int k) {
        HideMouse();
        key = k;
        return LoopStep::kDone;
    };
    RunModalLoop({.order = LoopOrder::kKeyFirst}, confine, click, read);
    if (clicked >= 0) return kItemCodes[clicked];
    SidebarCode code = kSidebarNoItem;
    for (int i = 0; i < 8; ++i)
        if (IsHotKey(captions[i], key, MainPane)) code = kItemCodes[i];
    return ControlKeyCode(key, code);
}
