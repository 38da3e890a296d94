#include "mathpad/geometry/examples.h"

#include "mathpad/geometry/geometry_menus.h"
#include "panekit/buttons.h"
#include "panekit/mouse.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"

namespace {

Pane ExamplesPane;

void ClearToBlack() {
    bgi::setbkcolor(bgi::BLACK);
    bgi::cleardevice();
}

} // namespace

MenuCode ExamplesMenu(int x, int y) {
    const PString entries[kExampleCount] = {
        "&1. Zadanie 1"_mz, "&2. Zadanie 2"_mz,  "&3. Zadanie 3"_mz,  "&4. Zadanie 4"_mz,
        "&5. Zadanie 5"_mz, "&6. Zadanie 6"_mz,  "&7. Zadanie 7"_mz,  "&8. Zadanie 8"_mz,
        "&9. Zadanie 9"_mz, "&0. Zadanie 10"_mz, "&A. Zadanie 11"_mz, "&B. Zadanie 12"_mz,
    };
    for (int i = 0; i < kExampleCount; ++i)
        SetMenuItem(i, entries[i], SharedMenuBox);
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::RED, SharedMenuBox);
    SetMenuCloseFill(bgi::BLACK, SharedMenuBox);
    return PickMenu(x, y, 13, 204, {.style = 3}, "Przykł. zadania"_mz, SharedMenuBox);
}

void RunExamples(int first) {
    int current = first;
    for (;;) {
        ClearToBlack();
        ExampleScreen(current, 0, 0);
        ConfineMouse(0, 0, bgi::getmaxx(), bgi::getmaxy());
        const int answer = AskOkNo(399, 511, 444, "&Zadania"_mz, "&Pa!"_mz, ExamplesPane);
        if (answer == kAnswerNo) break;
        // Ctrl+Q shows the same problem again.
        if (answer == kAnswerStopped) continue;
        const MenuCode chosen = ExamplesMenu(322, 188);
        if (chosen >= kExampleCount) break;
        current = chosen;
    }
    ClearToBlack();
}

void OpenWorkedExamples() {
    const MenuCode chosen = ExamplesMenu(66, 188);
    if (chosen < kExampleCount) RunExamples(chosen);
}
