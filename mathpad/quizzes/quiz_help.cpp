#include "mathpad/quizzes/quiz_help.h"

#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 488;
// From the window's bottom edge up to its rule.
constexpr int kRuleRise = 38;

} // namespace

void OpenTestHelp(int x, int y, int h, const PString& title, const PString& secondHeading,
                  Pane& pane) {
    OpenPane(0, x, y, kWidth, h, {}, title, pane);
    ConfineMouse(x, y, kWidth, h);
    DrawRule(x + 9, y + h - kRuleRise, 466, pane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::RED, pane);
    PaneText(0, 0, "Przyjęte oznaczenia:"_mz, pane);
    PaneText(0, 52, secondHeading, pane);
    bgi::setcolor(bgi::BLACK);
    PaneText(0, 16, "P(x)  - to jest pierwiastek z liczby x (np. P(4)= 2)."_mz, pane);
    PaneText(25, 29, "^  - to jest potęga (np. 2^3 - dwa do potęgi trzeciej)."_mz, pane);
}
