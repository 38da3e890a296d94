// Every click rectangle of mathpad's sidebar and angle table and of the kit's pick menu, buttons
// and tool boxes, clicked on each of its edges and one pixel outside. The ranges are written
// out here as the screens define them, apart from the code's own constants.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mathpad/calc/calc_record.h"
#include "mathpad/shell/shell.h"
#include "mathpad/trig/trig_table.h"
#include "panekit/buttons.h"
#include "panekit/clockbox.h"
#include "panekit/pane.h"
#include "panekit/pickmenu.h"
#include "panekit/platform/internal/script.h"
#include "panekit/smallboxes.h"
#include "panekit/sysinfo.h"
#include "panekit/temperature.h"
#include "tests/support/click_edges.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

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
    const struct {
        int right, top, bottom;
    } items[8] = {{152, 6, 33},    {152, 35, 62},   {152, 64, 91},   {152, 93, 120},
                  {152, 122, 149}, {169, 151, 178}, {169, 180, 207}, {169, 209, 236}};
    for (int i = 0; i < 8; ++i)
        AddClickCase(cases,
                     {"sidebar item " + std::to_string(i + 1), 7, items[i].top, items[i].right,
                      items[i].bottom},
                     [i](int x, int y) { return SidebarItemAt(x, y) == i; });
}

MenuBox menu;

void AddPickMenuRows(std::vector<ClickCase>& cases) {
    // Offsets of MouseY from itemY, both ends included.
    const struct {
        int top, bottom;
    } windows[kMenuItemCount] = {
        {6, 18},    {21, 33},   {35, 48},   {52, 64},   {68, 81},   {85, 97},
        {101, 113}, {117, 129}, {133, 145}, {149, 161}, {165, 177}, {181, 193},
        {197, 209}, {213, 225}, {229, 241}, {246, 258}, {262, 274}, {278, 290},
        {294, 306}, {310, 322}, {326, 338}, {342, 354}, {359, 371}, {375, 387},
        {391, 403}, {407, 419}, {423, 435}, {439, 451}, {455, 467},
    };
    const int itemX = 101, itemY = 5, itemWidth = 20;
    for (int row = 0; row < kMenuItemCount; ++row)
        cases.push_back(
            {{"pick-menu row " + std::to_string(row), itemX + 2, itemY + windows[row].top,
              itemX + 8 * itemWidth + 31, itemY + windows[row].bottom},
             [=](int x, int y) {
                 menu.itemX = itemX;
                 menu.itemY = itemY;
                 menu.itemWidth = itemWidth;
                 menu.lastIndex = kMenuItemCount - 1;
                 return MenuRowAt(x, y, menu) == row;
             }});
}

Pane pane;

void AddKitButtons(std::vector<ClickCase>& cases) {
    // A click up to 5 pixels left of a face counts, and up to 24 below its top.
    AddClickCase(cases, {"WaitOk's button", 95, 100, 164, 124}, [](int x, int y) {
        bool escLeft = false;
        ResultOf(
            Click(x, y) + "key Esc\n", [] { return WaitOk(100, 100, PString(), pane); }, &escLeft);
        return escLeft;
    });
    const auto askOkNo = [] { return AskOkNo(100, 200, 300, PString(), PString(), pane); };
    AddClickCase(cases, {"AskOkNo's OK", 95, 300, 164, 324}, [askOkNo](int x, int y) {
        return ResultOf(Click(x, y) + "key Esc\n", askOkNo) == kAnswerOk;
    });
    AddClickCase(cases, {"AskOkNo's No", 195, 300, 264, 324}, [askOkNo](int x, int y) {
        return ResultOf(Click(x, y) + "key Enter\n", askOkNo) == kAnswerNo;
    });
}

ClockRecord clock;
ToolRecord tool;

void AddToolBoxes(std::vector<ClickCase>& cases) {
    const int x = 99, y = 44;
    const auto about = [] { ShowAboutBox(99, 44, bgi::LIGHTBLUE, kLeaveDrawn, {}, pane); };
    AddClickCase(
        cases, {"about box button", x + 105, y + 139, x + 166, y + 163},
        [=](int cx, int cy) { return ClosedByTheClick(cx, cy, about); },
        ConfinedReach(x, y, 296, 172));
    AddClickCase(
        cases, {"system information button", x + 351, y + 39, x + 418, y + 64},
        [](int cx, int cy) {
            return ClosedByTheClick(
                cx, cy, [] { RunSystemInfo(99, 44, bgi::LIGHTBLUE, kLeaveDrawn, pane); });
        },
        ConfinedReach(x, y, 459, 325));
    AddClickCase(
        cases, {"Date & Time button", x + 206, y + 179, x + 274, y + 203},
        [](int cx, int cy) {
            return ClosedByTheClick(cx, cy, [] {
                SetClockPlacement(99, 44, bgi::BLUE, kLeaveDrawn, clock);
                RunDateTimeDialog(PString(), PString(), PString(), PString(), PString(), clock);
            });
        },
        ConfinedReach(x, y, 504, 211));
    // Its pointer is kept to the button row.
    AddClickCase(
        cases, {"temperature button", x + 128, y + 155, x + 218, y + 180},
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
        cases, {"angle table OK", x + 239, y + 127, x + 307, y + 152},
        [=](int cx, int cy) { return ClosedByTheClick(cx, cy, run); }, reach);
    const struct {
        const char* name;
        int left, top, right, bottom;
    } choices[4] = {{"Sin", 212, 34, 253, 52},
                    {"Cos", 269, 34, 310, 52},
                    {"Tan", 212, 67, 253, 84},
                    {"Ctg", 269, 67, 310, 84}};
    for (int i = 0; i < 4; ++i) {
        const std::string before = i == 0 ? "key C\n" : "";
        AddClickCase(
            cases,
            {std::string("angle table ") + choices[i].name, x + choices[i].left, y + choices[i].top,
             x + choices[i].right, y + choices[i].bottom},
            [=](int cx, int cy) {
                KeysLeftAfter(before, cx, cy, run);
                return table.selectedFunction == kSine + i;
            },
            reach);
    }
}

class ClickEdges : public ScreenTest {};

TEST_F(ClickEdges, EveryRectangleOfMathpadAndTheKitAnswersOnItsEdgesAndNotBeyond) {
    std::vector<ClickCase> cases;
    AddSidebar(cases);
    AddPickMenuRows(cases);
    AddKitButtons(cases);
    AddToolBoxes(cases);
    AddTrigTable(cases);
    for (const ClickCase& c : cases)
        ExpectClickEdges(c.rect, c.reaches, c.reach);
}

} // namespace
