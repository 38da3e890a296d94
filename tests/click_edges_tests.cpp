// Every click rectangle of mathpad's sidebar and of the kit's pick menu and buttons, clicked on
// each of its edges and one pixel outside. The ranges are written out here as the screens
// define them, apart from the code's own constants.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mathpad/shell/shell.h"
#include "panekit/buttons.h"
#include "panekit/pane.h"
#include "panekit/pickmenu.h"
#include "panekit/platform/internal/script.h"
#include "tests/support/click_edges.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

struct Case {
    ClickRect rect;
    ClickProbe reaches;
};

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Runs the wait on the queued script and gives its result; the input is emptied after.
template <typename Run>
int ResultOf(const std::string& script, Run run, bool* leftOver = nullptr) {
    QueueInput(script.c_str());
    const int result = run();
    if (leftOver) *leftOver = !platform::ScriptUsedUp();
    ClearInput();
    return result;
}

void AddSidebar(std::vector<Case>& cases) {
    const struct {
        int right, top, bottom;
    } items[8] = {{152, 6, 33},    {152, 35, 62},   {152, 64, 91},   {152, 93, 120},
                  {152, 122, 149}, {169, 151, 178}, {169, 180, 207}, {169, 209, 236}};
    for (int i = 0; i < 8; ++i)
        cases.push_back({{"sidebar item " + std::to_string(i + 1), 7, items[i].top,
                          items[i].right, items[i].bottom},
                         [i](int x, int y) { return SidebarItemAt(x, y) == i; }});
}

MenuBox menu;

void AddPickMenuRows(std::vector<Case>& cases) {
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
        cases.push_back({{"pick-menu row " + std::to_string(row), itemX + 2,
                          itemY + windows[row].top, itemX + 8 * itemWidth + 31,
                          itemY + windows[row].bottom},
                         [=](int x, int y) {
                             menu.itemX = itemX;
                             menu.itemY = itemY;
                             menu.itemWidth = itemWidth;
                             menu.lastIndex = kMenuItemCount - 1;
                             return MenuRowAt(x, y, menu) == row;
                         }});
}

Pane pane;

void AddKitButtons(std::vector<Case>& cases) {
    // A click up to 5 pixels left of a face counts, and up to 24 below its top.
    cases.push_back({{"WaitOk's button", 95, 100, 164, 124}, [](int x, int y) {
                         bool escLeft = false;
                         ResultOf(Click(x, y) + "key Esc\n",
                                  [] { return WaitOk(100, 100, PString(), pane); }, &escLeft);
                         return escLeft;
                     }});
    const auto askOkNo = [] { return AskOkNo(100, 200, 300, PString(), PString(), pane); };
    cases.push_back({{"AskOkNo's OK", 95, 300, 164, 324}, [askOkNo](int x, int y) {
                         return ResultOf(Click(x, y) + "key Esc\n", askOkNo) == kAnswerOk;
                     }});
    cases.push_back({{"AskOkNo's No", 195, 300, 264, 324}, [askOkNo](int x, int y) {
                         return ResultOf(Click(x, y) + "key Enter\n", askOkNo) == kAnswerNo;
                     }});
}

class ClickEdges : public ScreenTest {};

TEST_F(ClickEdges, EverySidebarItemMenuRowAndKitButtonAnswersOnItsEdgesAndNotBeyond) {
    std::vector<Case> cases;
    AddSidebar(cases);
    AddPickMenuRows(cases);
    AddKitButtons(cases);
    for (const Case& c : cases)
        ExpectClickEdges(c.rect, c.reaches);
}

} // namespace
