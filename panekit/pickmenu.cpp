// The pick menu: a raised window of up to 29 one-line entries with hot letters and a bar.
#include "panekit/pickmenu.h"

#include <algorithm>

#include "panekit/click_box.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/screen.h"
#include "panekit/text.h"

namespace {

using paint::Bar;
using paint::Line;

constexpr int kRowPitch = 16;
constexpr int kChosenWaitMs = 77;
constexpr int kClockWipeWaitMs = 99;
constexpr int kMsPerSecond = 1000;
constexpr int kMsPerMinute = 60000;

// The click windows of the rows as offsets from itemY, both ends included; they are not evenly
// spaced, and the gaps between them pick nothing.
struct RowWindow {
    int16_t top, bottom;
};
constexpr RowWindow kRowWindows[kMenuItemCount] = {
    {6, 18},    {21, 33},   {35, 48},   {52, 64},   {68, 81},   {85, 97},   {101, 113}, {117, 129},
    {133, 145}, {149, 161}, {165, 177}, {181, 193}, {197, 209}, {213, 225}, {229, 241}, {246, 258},
    {262, 274}, {278, 290}, {294, 306}, {310, 322}, {326, 338}, {342, 354}, {359, 371}, {375, 387},
    {391, 403}, {407, 419}, {423, 435}, {439, 451}, {455, 467},
};

// A selected bar is sunk (black over white) and filled in barColor; an unselected one is flat
// grey, which also wipes the caption drawn on it.
void DrawRowBar(int row, int selected, const MenuBox& menu) {
    const int left = menu.itemX + 5;
    const int top = menu.itemY + kRowPitch * row + 4;
    const int right = left + 8 * menu.itemWidth + 30;
    const int bottom = top + 15;
    const bgi::Color dark = selected ? bgi::BLACK : bgi::LIGHTGRAY;
    const bgi::Color light = selected ? bgi::WHITE : bgi::LIGHTGRAY;
    Line(dark, left, top, right, top);
    Line(dark, left, top, left, bottom);
    Line(light, left, bottom, right, bottom);
    Line(light, right, top, right, bottom);
    Bar(selected ? menu.barColor : bgi::LIGHTGRAY, left + 1, top + 1,
        left + 8 * menu.itemWidth + 28, top + 14);
}

void DrawRowCaption(int row, MenuBox& menu) {
    HotCaption(menu.itemX + 9, menu.itemY + kRowPitch * row + 8, menu.textColor, menu.hotColor,
               SubPString(menu.items[row], 1, menu.itemWidth + 1), menu.pane);
}

void DrawRow(int row, int selected, MenuBox& menu) {
    DrawRowBar(row, selected, menu);
    DrawRowCaption(row, menu);
}

// Hours and minutes over the previous drawing; at a full minute the box is wiped for the next.
void DrawMenuClock(MenuBox& menu) {
    PString time;
    TimeText(time, menu.pane);
    SetTextStyleColor(0, 0, 1, menu.clockColor, menu.pane);
    DrawText(menu.clockX + 2, menu.clockY + 2, SubPString(time, 1, 5), menu.pane);
    if (SubPString(time, 7, 2) == PString("00")) {
        dos::Delay(kClockWipeWaitMs);
        FillBox(menu.clockX, menu.clockY, 42, 10, menu.clockBack, menu.pane);
        // Wiped, it is drawn again in the next second.
        dos::WakeWhenClockReaches(kMsPerSecond, 0);
    } else {
        dos::WakeWhenClockReaches(kMsPerMinute, 0);
    }
}

// Draws the window of the style and sets where the entry rows start.
void DrawMenuFrame(const MenuLook& look, int x, int y, int widthChars, int height,
                   const PString& title, MenuBox& menu) {
    const int style = look.style;
    const bgi::Color frameColor = look.frameColor;
    const int g = 8 * widthChars;
    const int w = style <= 1 ? g + 42 : style == 2 ? g + 50 : g + 63;
    Pane& pane = menu.pane;
    PlacePane(x, y, w, height, frameColor, pane);
    ConfineMouse(x, y, w, height + 3);
    DrawPane(pane);
    int itemX = x + 1, itemY = y + 1;
    switch (style) {
    case 1:
        PaneTitle(bgi::DARKGRAY, bgi::WHITE, SubPString(title, 1, w / 9), pane);
        DrawRule(x + 5, y + 25, w - 11, pane);
        itemY = y + 27;
        break;
    case 2:
        PlaceGroup(x + 6, y + 6, w - 13, height - 13, pane);
        DrawGroup(pane);
        itemX = x + 5;
        itemY = y + 6;
        break;
    case 3:
        FillBox(x + 4, y + 4, 20, height - 8, bgi::DARKGRAY, pane);
        SetTextStyleColor(0, 1, 1, bgi::WHITE, pane);
        DrawText(x + 16, y + 6, SubPString(title, 1, height / 9), pane);
        SetTextStyle(0, 0, 1, pane);
        itemX = x + 22;
        itemY = y + 2;
        break;
    default:
        break;
    }
    menu.itemX = static_cast<int16_t>(itemX);
    menu.itemY = static_cast<int16_t>(itemY);
    menu.itemWidth = static_cast<int16_t>(widthChars);
}

// What a key does to a running menu: the result it gives, or -1 (the bar may have moved).
int MenuKeyResult(int code, int& current, MenuBox& menu) {
    const bool extended = code >= kExtendedKeyBase;
    const int d = extended ? code : UpCaseChar(static_cast<uint8_t>(code));
    menu.lastKey = static_cast<uint8_t>(extended ? code - kExtendedKeyBase : d);
    if (d == kKeyEsc) return kMenuEscaped;
    if (d == kKeyEnter) return current;
    if (d == kKeyDown || d == kKeyUp) {
        const int next = d == kKeyDown ? (current < menu.lastIndex ? current + 1 : current)
                                       : (current > 0 ? current - 1 : current);
        if (next != current) {
            DrawRow(current, 0, menu);
            DrawRow(next, 1, menu);
            current = next;
        }
        return -1;
    }
    for (int row = 0; row <= menu.lastIndex; ++row)
        if (HotKeyCode(menu.items[row], menu.lastKey, menu.pane) != 0) return row;
    if (d == kKeyCtrlQ) ShutdownScreen();
    return -1;
}

} // namespace

void SetMenuItem(int index, const PString& text, MenuBox& menu) {
    if (index > kMenuItemCount - 1) index = kMenuItemCount - 1;
    if (index < 0) index = 0;
    menu.items[index] = text;
    menu.lastIndex = static_cast<int16_t>(index);
    menu.closeFill = kLeaveDrawn;
}

void SetMenuColors(bgi::Color hotColor, bgi::Color textColor, bgi::Color barColor, MenuBox& menu) {
    menu.hotColor = hotColor;
    menu.textColor = textColor;
    menu.barColor = barColor;
}

void SetMenuCloseFill(bgi::Color color, MenuBox& menu) {
    menu.closeFill = color;
}

ClickBox MenuRowBox(int row, const MenuBox& menu) {
    if (row < 0) row = 0;
    if (row > kMenuItemCount - 1) row = kMenuItemCount - 1;
    return {menu.itemX + 2, menu.itemY + kRowWindows[row].top, menu.itemX + 8 * menu.itemWidth + 31,
            menu.itemY + kRowWindows[row].bottom};
}

int MenuRowAt(int mouseX, int mouseY, const MenuBox& menu) {
    for (int row = 0; row < kMenuItemCount; ++row) {
        if (!BoxHolds(MenuRowBox(row, menu), mouseX, mouseY)) continue;
        // Rows 0 and 1 always answer, since every menu has at least two entries.
        return row <= 1 || menu.lastIndex >= row ? row : -1;
    }
    return -1;
}

MenuCode PickMenu(int x, int y, int widthChars, int height, const MenuLook& look,
                  const PString& title, MenuBox& menu) {
    const int style = std::clamp(look.style, 0, 3);
    DrawMenuFrame({.style = style, .frameColor = look.frameColor}, x, y, widthChars, height, title,
                  menu);

    DrawRowBar(0, 1, menu);
    DrawRowCaption(0, menu);
    DrawRowCaption(1, menu);
    for (int row = 2; row <= menu.lastIndex; ++row)
        DrawRowCaption(row, menu);
    ShowMouse();

    int current = 0;
    int result = -1;
    bool cursorShown = true;
    const auto clock = [&] {
        if (look.withClock == 1) DrawMenuClock(menu);
        return LoopStep::kWaitOn;
    };
    const auto click = [&] {
        if (MouseButtons == 1) result = MenuRowAt(MouseX, MouseY, menu);
        return result >= 0 ? LoopStep::kDone : LoopStep::kWaitOn;
    };
    const auto key = [&](int code) {
        HideMouse();
        cursorShown = false;
        result = MenuKeyResult(code, current, menu);
        if (result >= 0) return LoopStep::kDone;
        ShowMouse();
        cursorShown = true;
        return LoopStep::kWaitOn;
    };
    RunModalLoop({.keys = LoopKeys::kCode}, clock, click, key);

    if (cursorShown) HideMouse();
    DrawRow(current, 0, menu);
    if (result != kMenuEscaped) DrawRow(result, 1, menu);
    menu.choiceText = PString();
    if (result != kMenuEscaped) menu.choiceText = menu.items[result];
    dos::Delay(kChosenWaitMs);
    if (menu.closeFill != kLeaveDrawn) FillPane(menu.closeFill, menu.pane);
    return static_cast<MenuCode>(result);
}
