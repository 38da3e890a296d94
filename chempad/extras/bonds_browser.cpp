// The bonds window: three bond diagrams to page through and buttons that open their texts.
#include "chempad/extras/bonds_browser.h"

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_window.h"
#include "chempad/extras/bond_diagrams.h"
#include "chempad/shell/chem_shell.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/screen.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 499;
constexpr int kHeight = 255;
constexpr int kButtonHeight = 25;
constexpr int kButtonWidth = 88;
constexpr int kWideButtonWidth = 180;
constexpr bgi::Color kHotLetterColor = bgi::YELLOW;

const PString kInfoFile = "CH-INFO.PTC"_mz;
// The text on all kinds of bond, behind "  &Inne wiązania".
const PString kAllBondsTopicKey = "Wiązania"_mz;

// The pages: 1 ionic, 2 covalent, 3 metallic.
constexpr int kFirstBondPage = 1;
constexpr int kLastBondPage = 3;

using DiagramDrawing = void (*)(PString& name, int x, int y, uint8_t draw);

struct BondPage {
    DiagramDrawing drawing;
    int dx, dy;
    PString topicKey;
};

const BondPage kPages[kLastBondPage] = {
    {DrawIonicBond, 18, 47, "Wiązanie jonowe"_mz},
    {DrawCovalentBond, 0, -12, "Wiązanie atomowe"_mz},
    {DrawMetallicBond, 33, 55, "Wiązanie metaliczne"_mz},
};

enum class BondAction : uint8_t { Back, Forward, Close, PageTopic, AllBondsTopic };

struct BondButtonRow {
    PString caption;
    int dx, dy;
    bool wide;
    ClickBox box;
    BondAction action;
};

const BondButtonRow kButtons[5] = {
    {"   &<"_mz, 309, 33, false, kBondsBackBox, BondAction::Back},
    {"   &>"_mz, 401, 33, false, kBondsForwardBox, BondAction::Forward},
    {"  &OK"_mz, 309, 60, false, kBondsOkBox, BondAction::Close},
    {"&Wiązanie"_mz, 401, 60, false, kBondsPageTopicBox, BondAction::PageTopic},
    {"  &Inne wiązania"_mz, 309, 87, true, kBondsAllBondsBox, BondAction::AllBondsTopic},
};

void DrawRowButton(int x, int y, int pressed, const BondButtonRow& row) {
    if (row.wide)
        WideBondButton(x + row.dx, y + row.dy, pressed, row.caption);
    else
        BondButton(x + row.dx, y + row.dy, pressed, row.caption);
}

const BondButtonRow& ButtonOf(BondAction action) {
    for (const BondButtonRow& row : kButtons)
        if (row.action == action) return row;
    return kButtons[0];
}

// The browser's state while it is open.
struct BondsView {
    int x, y;
    int page;
    uint8_t infoPresent;
};

const BondPage& PageOf(const BondsView& view) {
    return kPages[view.page - 1];
}

// The diagram of the current page and, when drawn, its name in the title bar.
void DrawDiagram(uint8_t draw, const BondsView& view) {
    const BondPage& page = PageOf(view);
    PString name;
    page.drawing(name, view.x + page.dx, view.y + page.dy, draw);
    if (draw)
        PaneTitle(bgi::DARKGRAY, bgi::WHITE, "Schematy wiązań między atomami: "_mz + name,
                  MainPane);
}

void TurnTo(int page, BondsView& view) {
    DrawDiagram(0, view);
    view.page = page;
    DrawDiagram(1, view);
}

// The topic window covers the browser, which is drawn again afterwards.
void OpenBondTopic(const PString& key, BondsView& view) {
    if (view.infoPresent) {
        HideMouse();
        ShowTopic(kTopicX, kTopicY, kTopicDictionary, kInfoFile, key, Book);
        RestoreTable();
    } else {
        MissingFileBox(143, 143, "Brakuje pliku: CH-INFO.PTC"_mz);
    }
    HideMouse();
    DrawBondsWindow(view.x, view.y);
    DrawDiagram(1, view);
}

// Returns false when the action closes the browser.
bool Act(BondAction action, BondsView& view) {
    switch (action) {
    case BondAction::Back:
        TurnTo(view.page > kFirstBondPage ? view.page - 1 : kFirstBondPage, view);
        return true;
    case BondAction::Forward:
        TurnTo(view.page < kLastBondPage ? view.page + 1 : kLastBondPage, view);
        return true;
    case BondAction::Close:
        return false;
    case BondAction::PageTopic:
        OpenBondTopic(PageOf(view).topicKey, view);
        return true;
    case BondAction::AllBondsTopic:
        OpenBondTopic(kAllBondsTopicKey, view);
        return true;
    }
    return true;
}

// A left click on a button shows it pressed and acts; false when it closes the browser.
bool HandleClick(BondsView& view) {
    for (const BondButtonRow& row : kButtons) {
        if (!ClickedInBox(view.x, view.y, row.box)) continue;
        HideMouse();
        DrawRowButton(view.x, view.y, 1, row);
        const bool open = Act(row.action, view);
        ShowMouse();
        return open;
    }
    return true;
}

bool IsHotKeyOf(BondAction action, int code) {
    return IsHotKey(ButtonOf(action).caption, code, MainPane) != 0;
}

// The action of a key; false for a key that does nothing. ReadKeyUpper gives the arrows as
// bare scan codes, which K and M share.
bool KeyAction(int code, BondAction& action) {
    if (code == kKeyEsc || IsHotKeyOf(BondAction::Close, code))
        action = BondAction::Close;
    else if (code == kScanRight || IsHotKeyOf(BondAction::Forward, code))
        action = BondAction::Forward;
    else if (IsHotKeyOf(BondAction::AllBondsTopic, code))
        action = BondAction::AllBondsTopic;
    else if (code == kScanLeft || IsHotKeyOf(BondAction::Back, code))
        action = BondAction::Back;
    else if (IsHotKeyOf(BondAction::PageTopic, code))
        action = BondAction::PageTopic;
    else
        return false;
    return true;
}

// False when the key closes the browser.
bool HandleKey(int code, BondsView& view) {
    HideMouse();
    if (code == kKeyCtrlX || code == kKeyCtrlQ) ShutdownScreen();
    BondAction action;
    if (KeyAction(code, action) && !Act(action, view)) return false;
    DrawDiagram(1, view);
    ShowMouse();
    return true;
}

} // namespace

const PString& BondTopicKey(int index) {
    return index < kLastBondPage ? kPages[index].topicKey : kAllBondsTopicKey;
}

void BondButton(int x, int y, int pressed, const PString& caption) {
    DrawButton(x, y, kButtonWidth, kButtonHeight, bgi::BLACK, {.pressed = pressed}, PString(),
               MainPane);
    HotCaption(x, y + 10, bgi::BLACK, kHotLetterColor, caption, MainPane);
}

void WideBondButton(int x, int y, int pressed, const PString& caption) {
    DrawButton(x, y, kWideButtonWidth, kButtonHeight, bgi::BLACK, {.pressed = pressed}, PString(),
               MainPane);
    HotCaption(x, y + 10, bgi::BLACK, kHotLetterColor, caption, MainPane);
}

void DrawBondsWindow(int x, int y) {
    PlacePane(x, y, kWidth, kHeight, bgi::BLACK, MainPane);
    DrawPane(MainPane);
    DrawRule(x + 5, y + 25, 489, MainPane);
    ConfineMouse(x, y, kWidth, kHeight);
    for (const BondButtonRow& row : kButtons)
        DrawRowButton(x, y, 0, row);
}

void BondsBrowser(int x, int y) {
    BondsView view = {x, y, kFirstBondPage, FileExists(kInfoFile)};
    DrawBondsWindow(x, y);
    DrawDiagram(1, view);
    ShowMouse();
    RunModalLoop(
        {}, NoIdleWork, [&] { return HandleClick(view) ? LoopStep::kWaitOn : LoopStep::kDone; },
        [&](int code) { return HandleKey(code, view) ? LoopStep::kWaitOn : LoopStep::kDone; });
    HideMouse();
    FillPane(bgi::LIGHTGRAY, MainPane);
}
