#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/screen.h"
#include "panekit/text.h"
#include "mathpad/shell/shell.h"
#include "mathpad/shell/texts.h"

namespace {

struct SidebarItem {
    int right; // last x that takes a click
    int top, bottom;
    MenuCode code;
};

// The lower three buttons take clicks a little beyond their right edge.
constexpr SidebarItem kItems[8] = {
    {152, 6, 33, 1},    {152, 35, 62, 2},   {152, 64, 91, 3},   {152, 93, 120, 4},
    {152, 122, 149, 5}, {169, 151, 178, 6}, {169, 180, 207, 7}, {169, 209, 236, 255},
};
constexpr int kItemLeft = 7;

MenuCode ControlKeyCode(int key, MenuCode code) {
    switch (key) {
    case 27: return 255;
    case 10: return 0;
    case 1: return 254;
    case 20:
    case 4: return 253;
    case 9: return 252;
    case 6: return 251;
    case 16: return 249;
    case 17: ShutdownScreen();
    default: return code;
    }
}

} // namespace

void DrawSidebar(const PString (&captions)[8]) {
    SetLabelColors(15, 4, MainPane);
    LabelText(bgi::getmaxx() - 144, 0, UnscrambledText(ScrambledText::CornerLabel), MainPane);
    ConfineMouse(1, 1, static_cast<int16_t>(bgi::getmaxx()), static_cast<int16_t>(bgi::getmaxy()));
    PlacePane(1, 1, 161, bgi::getmaxy() - 1, 4, MainPane);
    DrawPane(MainPane);
    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, MainPane);
    ShadowText(29, 420, 15, UnscrambledText(ScrambledText::SidebarLine1), MainPane);
    ShadowText(59, 433, 15, UnscrambledText(ScrambledText::SidebarLine2), MainPane);
    ShadowText(19, 449, 15, UnscrambledText(ScrambledText::SidebarLine3), MainPane);
    for (int i = 0; i < 8; ++i) SidebarButton(7, 6 + 29 * i, 0, captions[i]);
}

void SidebarButton(int x, int y, int pressed, const PString& caption) {
    DrawButton(x, y, 149, 27, 0, 0, pressed, PString(), MainPane);
    HotCaption(x, y + 11, 0, 14, caption, MainPane);
}

MenuCode SidebarMenu(const PString (&captions)[8]) {
    SetClockColors(8, 14, DateTimeBox);
    SetClockPlacement(99, 44, 1, 0, DateTimeBox);
    DrawSidebar(captions);
    ShowMouse();
    while (!dos::KeyPressed()) {
        if (!MousePresent) continue;
        ConfineMouse(1, 1, static_cast<int16_t>(bgi::getmaxx()),
                     static_cast<int16_t>(bgi::getmaxy()));
        PollMouse(CursorX, CursorY, MouseX, MouseY);
        for (int i = 0; i < 8; ++i) {
            const SidebarItem& item = kItems[i];
            if (LeftClickIn(kItemLeft, item.top, item.right, item.bottom)) {
                SidebarButton(7, 6 + 29 * i, 1, captions[i]);
                HideMouse();
                return item.code;
            }
        }
    }
    HideMouse();
    int key = ReadKeyUpper();
    MenuCode code = 243;
    for (int i = 0; i < 8; ++i)
        if (IsHotKey(captions[i], key, MainPane)) code = kItems[i].code;
    return ControlKeyCode(key, code);
}
