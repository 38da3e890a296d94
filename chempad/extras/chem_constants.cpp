// The window of physical constants a chemistry pupil needs.
#include "chempad/extras/chem_constants.h"

#include "chempad/extras/bond_diagrams.h"
#include "chempad/shell/chem_shell.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 499;
constexpr int kHeight = 244;

struct ConstantLine {
    // Client position: from (x + 12, y + 34).
    int dx, dy;
    PString text;
};

// The empty parentheses get their indexed symbols drawn in afterwards.
const ConstantLine kLines[9] = {
    {6, 8, "Liczba Avogadra  (  ) = 6.022137 * 10^23    mol^-1"_mz},
    {30, 18, "Stała gazowa  (R)  = 8.31447             J / mol * K^-1"_mz},
    {22, 28, "Stała Plancka  (h)  = 6.626076 * 10^-34   J*s"_mz},
    {6, 47, "Ładunek elektronu  (e)  = 1.6021773 * 10^-19   C"_mz},
    {29, 57, "Masa elektronu  (  ) = 9.109390 * 10^-31    kg"_mz},
    {45, 67, "Masa protonu  (  ) = 1.672623 * 10^-27    kg"_mz},
    {38, 77, "Masa neutronu  (  ) = 1.674929 * 10^-27    kg"_mz},
    {6, 99, " Przenik. elektr. próżni = 8.85418782 * 10^-12   F/m"_mz},
    {6, 110, "Prędkość światła w próżni  (c) = 299792458   m/s"_mz},
};

struct IndexedSymbol {
    int dx, dy;
    PString base, lower;
};

const IndexedSymbol kSymbols[4] = {
    {162, 42, "N"_mz, "A"_mz},
    {178, 90, "m"_mz, "e"_mz},
    {178, 100, "m"_mz, "p"_mz},
    {178, 110, "m"_mz, "n"_mz},
};

} // namespace

void ShowChemConstants(int x, int y) {
    Pane& pane = MainPane;
    OpenPane(1, x, y, kWidth, kHeight, {.frameColor = bgi::RED}, "Stałe"_mz, pane);
    ConfineMouse(x, y, kWidth, kHeight);
    DrawWell(x + 8, y + 33, 483, 166, {}, pane);

    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    for (const ConstantLine& line : kLines)
        PaneText(line.dx, line.dy, line.text, pane);
    for (const IndexedSymbol& s : kSymbols)
        DrawChemText(x + s.dx, y + s.dy, s.base, PString(), s.lower);

    PaneText(12, 145, "^ - oznacza potęgę."_mz, pane);
    bgi::setcolor(bgi::BLUE);
    PaneText(6, 135, "Legenda:"_mz, pane);

    DrawRule(x + 5, y + 209, 488, pane);
    WaitOk(x + 199, y + 214, PString(), pane);
    FillPane(bgi::LIGHTGRAY, pane);
}
