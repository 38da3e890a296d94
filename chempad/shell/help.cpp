// The help window: its frame, the tab row and the loop that switches pages.
#include "chempad/shell/help.h"

#include "chempad/shell/chem_shell.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/screen.h"
#include "panekit/text.h"

namespace {

constexpr int kWindowW = 499;
constexpr int kWindowH = 246;
// Only the button and the tab row take clicks.
constexpr int kMouseAreaH = 85;
constexpr int kTabCount = 5;

const PString kOkCaption = "&OK"_mz;

struct HelpTab {
    PString caption;
    // From the window's left edge.
    int16_t dx;
    int16_t widthChars;
};

constexpr HelpTab kTabs[kTabCount] = {
    {"&Tablica"_mz, 12, 10}, {"&Klawiszologia"_mz, 94, 16}, {"T&emperatura"_mz, 224, 14},
    {"Te&st"_mz, 338, 7},    {"&Inne"_mz, 396, 7},
};

void TabCaption(const HelpTab& tab, int x, int y) {
    HotCaption(x + tab.dx, y + 67, bgi::BLACK, bgi::YELLOW, tab.caption, MainPane);
}

void SelectTab(int page, int x, int y) {
    const HelpTab& tab = kTabs[page - 1];
    DrawHelpTabs(x, y);
    DrawHelpTab(1, x + tab.dx, y + 59, tab.widthChars);
    TabCaption(tab, x, y);
    DrawHelpPage(page, x + 1, y + 22);
}

// The tab under a click on the tab row, or 0; each tab answers up to its right edge.
int TabClicked(int x, int y) {
    for (int t = 0; t < kTabCount; ++t)
        if (ClickedInBox(x, y, HelpTabBox(t))) return t + 1;
    return 0;
}

int TabOfKey(int key) {
    for (int t = 0; t < kTabCount; ++t)
        if (IsHotKey(kTabs[t].caption, key, MainPane)) return t + 1;
    return 0;
}

} // namespace

ClickBox HelpTabBox(int tab) {
    const HelpTab& t = kTabs[tab < 0 ? 0 : tab >= kTabCount ? kTabCount - 1 : tab];
    return {t.dx, 59, t.dx + 8 * t.widthChars, 79};
}

void DrawHelpTab(uint8_t active, int x, int y, int width) {
    const int w = width * 8;
    paint::Line(bgi::BLACK, x, y, x + w, y);
    paint::Line(bgi::BLACK, x, y, x, y + 19);
    paint::Line(bgi::BLACK, x + w, y, x + w, y + 19);
    paint::Line(bgi::WHITE, x + 1, y + 1, x + w - 1, y + 1);
    paint::Line(bgi::WHITE, x + 1, y + 1, x + 1, active ? y + 20 : y + 19);
    paint::Line(bgi::DARKGRAY, x + w - 1, y + 2, x + w - 1, y + 19);
    if (active) paint::Bar(bgi::LIGHTGRAY, x + 2, y + 2, x + w - 2, y + 21);
}

void DrawHelpTabs(int x, int y) {
    for (const HelpTab& tab : kTabs) {
        DrawHelpTab(0, x + tab.dx, y + 59, tab.widthChars);
        TabCaption(tab, x, y);
    }
    DrawWell(x + 14, y + 85, 469, 147, {}, MainPane);
    paint::Line(bgi::BLACK, x + 11, y + 79, x + 477, y + 79);
    paint::Line(bgi::WHITE, x + 11, y + 80, x + 477, y + 80);
}

void ShowHelp(int x, int y) {
    HideMouse();
    PlacePane(x, y, kWindowW, kWindowH, bgi::BLACK, MainPane);
    ConfineMouse(x, y, kWindowW, kMouseAreaH);
    DrawPane(MainPane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, "Pomoc!"_mz, MainPane);
    OkButton(x + 17, y + 28, 88, 0, 0, kOkCaption, MainPane);
    DrawBevel(x + 9, y + 79, 480, 159, 1, 1, MainPane);
    int page = 1;
    SelectTab(page, x, y);
    ShowMouse();

    // A button held on the open tab would only draw the same page again.
    const auto open = [&](int chosen) {
        if (chosen && chosen != page) {
            page = chosen;
            HideMouse();
            SelectTab(page, x, y);
            ShowMouse();
        }
    };
    const auto click = [&] {
        if (ClickedInBox(x, y, kHelpOkBox)) return LoopStep::kDone;
        const int chosen = TabClicked(x, y);
        open(chosen);
        return chosen ? LoopStep::kNextPass : LoopStep::kWaitOn;
    };
    const auto key = [&](int k) {
        HideMouse();
        if (k == kKeyCtrlX || k == kKeyCtrlQ) ShutdownScreen();
        if (k == kKeyEsc || k == kKeySpace || k == kKeyEnter || IsHotKey(kOkCaption, k, MainPane))
            return LoopStep::kDone;
        ShowMouse();
        open(TabOfKey(k));
        return LoopStep::kWaitOn;
    };
    RunModalLoop({}, NoIdleWork, click, key);
    HideMouse();
    OkButton(x + 17, y + 28, 88, 0, 1, kOkCaption, MainPane);
}
