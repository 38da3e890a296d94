// Every click rectangle of mathpad's sidebar, sheet browsers and angle table and of the kit's pick
// menu, buttons, input dialog and tool boxes, clicked on each of its edges and one pixel outside.
// The boxes are the screens' own click data; the probes run the real screens on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mathpad/calc/calc_record.h"
#include "mathpad/geometry/geometry_menus.h"
#include "mathpad/geometry/sheet_browser.h"
#include "mathpad/shell/shell.h"
#include "mathpad/trig/trig_table.h"
#include "panekit/buttons.h"
#include "panekit/clockbox.h"
#include "panekit/inputline.h"
#include "panekit/mouse.h"
#include "panekit/pane.h"
#include "panekit/pickmenu.h"
#include "panekit/platform/internal/script.h"
#include "panekit/smallboxes.h"
#include "panekit/sysinfo.h"
#include "panekit/temperature.h"
#include "tests/support/click_edges.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

// Each box's probe ends with these Escs, so it always closes; a click on the button leaves
// them all.
constexpr int kSpareKeys = 2;

// Runs the box on the script, a click at (x, y) and the spare keys; the keys left unread.
int KeysLeftAfter(const std::string& before, int x, int y, const std::function<void()>& run) {
    std::string script = before + "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int i = 0; i < kSpareKeys; ++i)
        script += "key Esc\n";
    QueueInput(script.c_str());
    run();
    int left = 0;
    for (; platform::ScriptKeyWaiting(); ++left)
        platform::TakeScriptKeyByte();
    ClearInput();
    return left;
}

bool ClosedByTheClick(int x, int y, const std::function<void()>& run) {
    return KeysLeftAfter("", x, y, run) == kSpareKeys;
}

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Runs the wait on the queued script and gives its result; the input is emptied after.
template <typename Run> int ResultOf(const std::string& script, Run run, bool* leftOver = nullptr) {
    QueueInput(script.c_str());
    const int result = run();
    if (leftOver) *leftOver = !platform::ScriptUsedUp();
    ClearInput();
    return result;
}

void AddSidebar(std::vector<ClickCase>& cases) {
    for (int i = 0; i < 8; ++i)
        AddClickCase(cases, RectOf("sidebar item " + std::to_string(i + 1), kSidebarItemBoxes[i]),
                     [i](int x, int y) { return SidebarItemAt(x, y) == i; });
}

MenuBox menu;

// A full menu of 20-character rows at (101, 5).
void PlaceFullMenu() {
    menu.itemX = 101;
    menu.itemY = 5;
    menu.itemWidth = 20;
    menu.lastIndex = kMenuItemCount - 1;
}

void AddPickMenuRows(std::vector<ClickCase>& cases) {
    PlaceFullMenu();
    for (int row = 0; row < kMenuItemCount; ++row)
        cases.push_back({RectOf("pick-menu row " + std::to_string(row), MenuRowBox(row, menu)),
                         [=](int x, int y) {
                             PlaceFullMenu();
                             return MenuRowAt(x, y, menu) == row;
                         }});
}

Pane pane;

void AddKitButtons(std::vector<ClickCase>& cases) {
    // "&OK!" and "&No" share the width of the longer caption.
    const ClickBox button = WaitButtonBox(IconButtonWidth(4));
    AddClickCase(cases, RectOf("WaitOk's button", button, 100, 100), [](int x, int y) {
        bool escLeft = false;
        ResultOf(
            Click(x, y) + "key Esc\n", [] { return WaitOk(100, 100, PString(), pane); }, &escLeft);
        return escLeft;
    });
    const auto askOkNo = [] { return AskOkNo(100, 200, 300, PString(), PString(), pane); };
    AddClickCase(cases, RectOf("AskOkNo's OK", button, 100, 300), [askOkNo](int x, int y) {
        return ResultOf(Click(x, y) + "key Esc\n", askOkNo) == kAnswerOk;
    });
    AddClickCase(cases, RectOf("AskOkNo's No", button, 200, 300), [askOkNo](int x, int y) {
        return ResultOf(Click(x, y) + "key Enter\n", askOkNo) == kAnswerNo;
    });
}

InputPane input;

// 1 when the dialog ended by OK, 2 by cancel.
int DialogEnding() {
    PString out;
    InputDialog(out, 100, 100, 100, 200, 140, {.cancelCaption = PString("&Anuluj")}, input);
    return input.okPressed == 1 ? 1 : input.cancelPressed == 1 ? 2 : 0;
}

// A click beside a button leaves the dialog to the spare key, which ends it the other way.
void AddInputDialog(std::vector<ClickCase>& cases) {
    // "&Anuluj" widens both buttons to 88 pixels.
    const ClickBox button = InputButtonBox(88);
    AddClickCase(cases, RectOf("input dialog OK", button, 100, 140), [](int x, int y) {
        return ResultOf(Click(x, y) + "key Esc\n", DialogEnding) == 1;
    });
    AddClickCase(cases, RectOf("input dialog cancel", button, 200, 140), [](int x, int y) {
        return ResultOf(Click(x, y) + "key Enter\n", DialogEnding) == 2;
    });
}

ClockRecord clock;
ToolRecord tool;

void AddToolBoxes(std::vector<ClickCase>& cases) {
    const int x = 99, y = 44;
    const auto about = [] { ShowAboutBox(99, 44, bgi::LIGHTBLUE, kLeaveDrawn, {}, pane); };
    AddClickCase(
        cases, RectOf("about box button", kAboutButtonBox, x, y),
        [=](int cx, int cy) { return ClosedByTheClick(cx, cy, about); },
        ConfinedReach(x, y, 296, 172));
    AddClickCase(
        cases, RectOf("system information button", kSystemInfoButtonBox, x, y),
        [](int cx, int cy) {
            return ClosedByTheClick(
                cx, cy, [] { RunSystemInfo(99, 44, bgi::LIGHTBLUE, kLeaveDrawn, pane); });
        },
        ConfinedReach(x, y, 459, 325));
    AddClickCase(
        cases, RectOf("Date & Time button", kDateTimeButtonBox, x, y),
        [](int cx, int cy) {
            return ClosedByTheClick(cx, cy, [] {
                SetClockPlacement(99, 44, bgi::BLUE, kLeaveDrawn, clock);
                RunDateTimeDialog(PString(), PString(), PString(), PString(), PString(), clock);
            });
        },
        ConfinedReach(x, y, 504, 211));
    // Its pointer is kept to the button row.
    AddClickCase(
        cases, RectOf("temperature button", kTemperatureButtonBox, x, y),
        [](int cx, int cy) {
            return ClosedByTheClick(cx, cy, [] {
                RunTemperatureDialog(99, 44, bgi::LIGHTBLUE, kLeaveDrawn, PString(), PString(),
                                     tool);
            });
        },
        ConfinedReach(x, y + 144, 250, 49));
}

CalcRecord table;

// The scrolling table's OK button and its four function choices; the choice is read from the
// record after the run (sine is chosen at the start, so its probe picks cosine first).
void AddTrigTable(std::vector<ClickCase>& cases) {
    const int x = 199, y = 2;
    const auto run = [] { RunTrigTable(199, 2, bgi::BLUE, kLeaveDrawn, {}, table); };
    const ClickReach reach = ConfinedReach(x, y, 377, 166);
    AddClickCase(
        cases, RectOf("angle table OK", kTrigTableOkBox, x, y),
        [=](int cx, int cy) { return ClosedByTheClick(cx, cy, run); }, reach);
    const char* const names[4] = {"Sin", "Cos", "Tan", "Ctg"};
    for (int i = 0; i < 4; ++i) {
        const std::string before = i == 0 ? "key C\n" : "";
        AddClickCase(
            cases, RectOf(std::string("angle table ") + names[i], kTrigTableChoiceBoxes[i], x, y),
            [=](int cx, int cy) {
                KeysLeftAfter(before, cx, cy, run);
                return table.selectedFunction == kSine + i;
            },
            reach);
    }
}

// How many trace lines of the run drew exactly the text.
int TimesDrawn(const std::string& script, const std::function<void()>& run,
               const std::string& text) {
    QueueInput(script.c_str());
    int times = 0;
    for (const std::string& line : TraceLinesOf(run))
        if (line.find("\"" + text + "\"") != std::string::npos) ++times;
    ClearInput();
    return times;
}

// A figure button shows its sheet, whose title is drawn; the first sheet is shown at the
// start, so its click counts when it draws the title once more. OK closes the browser.
void AddSheetBrowser(std::vector<ClickCase>& cases, const char* name,
                     void (*browser)(int, int, bgi::Color, bgi::Color), ClickBox (*box)(int),
                     int count, const std::vector<std::string>& titles) {
    const int x = 22, y = 2;
    const auto run = [browser] { browser(22, 2, bgi::BLUE, kLeaveDrawn); };
    const ClickReach reach = ConfinedReach(x, y, 588, 77);
    const int atStart = TimesDrawn("key Esc\n", run, titles[0]);
    // The browser kept the pointer to its toolbar; the cases before its own need the screen.
    MouseFullScreen();
    for (int i = 0; i < count; ++i)
        AddClickCase(
            cases, RectOf(std::string(name) + " button " + titles[i], box(i), x, y),
            [=](int cx, int cy) {
                return TimesDrawn(Click(cx, cy) + "key Esc\n", run, titles[i]) >
                       (i == 0 ? atStart : 0);
            },
            reach);
    AddClickCase(
        cases, RectOf(std::string(name) + " OK", box(count), x, y),
        [=](int cx, int cy) { return ClosedByTheClick(cx, cy, run); }, reach);
}

void AddSheetBrowsers(std::vector<ClickCase>& cases) {
    AddSheetBrowser(cases, "plane browser", PlaneSheetBrowser, PlaneBrowserBox, kPlaneFigureCount,
                    {"Kwadrat", "Koło", "Prostokąt", "Trójkąt", "Romb", "Równoległobok", "Trapez",
                     "Deltoid", "Wycinek koła"});
    AddSheetBrowser(cases, "solid browser", SolidSheetBrowser, SolidBrowserBox, kSolidFigureCount,
                    {"Kula", "Walec", "Stożek", "Stożek ścięty", "Ostrosłup", "Prostopadłościan",
                     "Sześcian", "Beczka", "Czasza kulista", "Wycinek kuli"});
}

class ClickEdges : public ScreenTest {};

TEST_F(ClickEdges, EveryRectangleOfMathpadAndTheKitAnswersOnItsEdgesAndNotBeyond) {
    std::vector<ClickCase> cases;
    AddSidebar(cases);
    AddPickMenuRows(cases);
    AddKitButtons(cases);
    AddInputDialog(cases);
    AddToolBoxes(cases);
    AddTrigTable(cases);
    AddSheetBrowsers(cases);
    for (const ClickCase& c : cases)
        ExpectClickEdges(c.rect, c.reaches, c.reach);
}

} // namespace
