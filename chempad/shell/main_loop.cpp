#include "chempad/elements/table_cursor.h"
#include "chempad/elements/table_hits.h"
#include "chempad/elements/table_screen.h"
#include "chempad/elements/topic_window.h"
#include "chempad/extras/bonds_browser.h"
#include "chempad/extras/polish_date.h"
#include "chempad/quizzes/quizzes_menu.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/extra_menu.h"
#include "chempad/shell/help.h"
#include "chempad/shell/shell_parts.h"
#include "chempad/shell/texts.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"
#include "panekit/screen.h"
#include "panekit/smallboxes.h"
#include "panekit/sysinfo.h"

namespace {

const PString kInfoFile = "CH-INFO.PTC"_mz;

void SearchFromTable() {
    PString title = UnscrambledChemText(ChemText::ShortName);
    title.Append(" - Szukaj!"_mz);
    SearchTopics(title);
}

void ShowDateAndTime() {
    ShowDateTimePl(143, 143, 2222, MainPane);
}

void OpenMainMenu() {
    MainMenu(99, 132);
}

void OpenBondsBrowser() {
    BondsBrowser(99, 99);
}

void OpenInformation() {
    ShowInformation(113, 99);
}

void OpenHelp() {
    ShowHelp(99, 99);
}

void OpenExtraMenu() {
    ExtraMenu(99, 99);
}

void OpenTestsMenu() {
    TestsMenu(165, 121, 1, "CH-TEST.PTC"_mz);
}

// The dialog reaches above and below the saved area, so the whole screen is drawn again.
void ShowSystemInfo() {
    RunSystemInfo(99, 77, bgi::BLACK, bgi::LIGHTGRAY, MainPane);
    DrawTableScreen(UnscrambleKeepingBlanks(TableBanner), Table);
    DrawRibbon(Table);
}

void ShowProgramInformation() {
    ShowInformationBox(99, 143, bgi::BLACK, kLeaveDrawn, UnscrambledChemText(ChemText::InfoTitle),
                       UnscrambledChemText(ChemText::InfoText), MainPane);
}

void ShowTemperatureFromTable() {
    ShowTemperature(198, 99);
}

void AskForPassword() {
    TeacherMode = 0;
    TeacherMode = AskTeacherPassword(154, 165);
}

// The codes are those of ReadKeyUpper: characters upper-cased, extended keys as bare scan
// codes, so B, C, D and ";" act as F8, F9, F10 and F1.
struct KeyRow {
    uint8_t code;
    // Does nothing while the information file is absent.
    uint8_t needsInfoFile;
    // The missing-file warning is not repeated after this screen.
    uint8_t clearsWarning;
    // nullptr: a screen still to be built, or the end (Ctrl+X, Ctrl+Q).
    void (*action)();
};

// clang-format off
constexpr KeyRow kKeyTable[] = {
    {kKeyEsc, 0, 1, AskToLeave},
    {kKeyCtrlF, 1, 0, SearchFromTable},
    {kKeyCtrlI, 0, 1, OpenInformation}, // also Tab
    {kKeyCtrlS, 0, 1, ShowDateAndTime},
    {kScanF10, 0, 1, OpenMainMenu},
    {kScanF1, 0, 1, OpenHelp},
    {kKeyCtrlH, 0, 1, OpenHelp}, // also Backspace
    {kScanF9, 1, 0, ShowElementIndex},
    {kScanF8, 1, 0, OpenExtraMenu},
    {kKeyCtrlG, 0, 1, OpenTestsMenu},
    {kKeyCtrlV, 1, 0, ShowDictionary},
    {kKeyCtrlD, 1, 0, ShowDefinitions},
    {kKeyCtrlW, 0, 1, OpenBondsBrowser},
    {kKeyCtrlC, 0, 1, ShowSystemInfo},
    {kKeyCtrlJ, 0, 1, ShowProgramInformation},
    {kKeyCtrlP, 0, 1, AskForPassword},
    {kKeyCtrlA, 0, 1, ShowChemAbout},
    {kKeyCtrlT, 0, 1, ShowTemperatureFromTable},
    {kKeyCtrlX, 0, 0, nullptr},
    {kKeyCtrlQ, 0, 0, nullptr},
};
// clang-format on

// The position and buttons read once by the pass's PollMouse; the screens opened during the
// pass poll the mouse themselves, so every test of the pass uses this copy.
struct MouseSnapshot {
    int16_t x, y;
    uint16_t buttons;
};

// One pass over the mouse: several targets may share the position and all of them open.
// Returns whether anything opened (each ends with RestoreTable, the cursor hidden).
bool HandleMouse() {
    const MouseSnapshot mouse = {MouseX, MouseY, MouseButtons};
    TableTarget targets[kMaxTableTargets];
    bool opened =
        mouse.buttons == 1 && TableTargetsAt(mouse.x, mouse.y, targets, kMaxTableTargets) > 0;
    TableHitTest();
    if (mouse.buttons == 1 && InCloseBox(mouse.x, mouse.y)) {
        HideMouse();
        AskToLeave();
        RestoreTable();
        opened = true;
    }
    const PString* legendKey = mouse.buttons == 1 ? LegendKeyAt(mouse.x, mouse.y) : nullptr;
    if (legendKey) {
        OpenTopic(kTopicGeneral, *legendKey);
        opened = true;
    }
    if (mouse.buttons == 2) {
        HideMouse();
        MainMenu(99, 132);
        RestoreTable();
        opened = true;
    }
    return opened;
}

// Enter or Space on the frame opens what a left click at its place opens.
void OpenCursorPlace() {
    int x, y;
    TableCursorPoint(Cursor, x, y);
    OpenTargetsAt(x, y);
    if (const PString* legendKey = LegendKeyAt(x, y)) OpenTopic(kTopicGeneral, *legendKey);
}

// The row of the key table that acts on a key, or nullptr.
const KeyRow* KeyRowOf(int key) {
    for (const KeyRow& row : kKeyTable)
        if (row.code == key) return &row;
    return nullptr;
}

} // namespace

void MainLoop() {
    ShowMouse();
    uint8_t infoPresent = FileExists(kInfoFile);
    const auto click = [] {
        // A click takes over from the keyboard: the frame goes before anything opens.
        if (MouseButtons != 0 && Cursor.shown) {
            HideMouse();
            HideTableCursor(Cursor);
            ShowMouse();
        }
        if (HandleMouse()) ShowMouse();
        return LoopStep::kWaitOn;
    };
    const auto key = [&](int lastKey) {
        HideMouse();
        // The frame is lifted while a key acts, and comes back once the table is whole again.
        const bool framed = Cursor.shown;
        HideTableCursor(Cursor);
        bool frameAfter = framed;
        const KeyRow* row = KeyRowOf(lastKey);
        if (IsCursorKey(lastKey)) {
            // The first arrow shows the frame where it stands.
            if (framed) MoveTableCursor(lastKey, Cursor);
            frameAfter = true;
        } else if (framed && (lastKey == kKeyEnter || lastKey == kKeySpace)) {
            OpenCursorPlace();
        } else if (row && (!row->needsInfoFile || infoPresent)) {
            if (row->action) row->action();
            RestoreTable();
            if (row->clearsWarning) infoPresent = 1;
        }
        if (!infoPresent) MissingFileBox(143, 143, "Brakuje pliku: CH-INFO.PTC"_mz);
        if (frameAfter) ShowTableCursor(Cursor);
        if (lastKey == kKeyCtrlX || lastKey == kKeyCtrlQ) ShutdownScreen();
        ShowMouse();
        infoPresent = FileExists(kInfoFile);
        return LoopStep::kWaitOn;
    };
    // chempad does not start without a mouse, so every pass polls it.
    RunModalLoop({.order = LoopOrder::kKeyFirst}, NoIdleWork, click, key);
    // No handler ends the wait: the program ends through the closing curtain alone.
    ShutdownScreen();
}
