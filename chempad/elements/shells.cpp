// The picture of an element's atom: a nucleus and its electron shells as labelled half-circles.
#include "chempad/elements/shells.h"

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

constexpr int kWindowW = 499;
constexpr int kWindowH = 246;
constexpr int kShellRadius[kShellCount] = {22, 42, 62, 82, 102, 122, 144};
// How far above the centre each shell's label sits: at the top of its arc.
constexpr int kLabelHeight[kShellCount] = {24, 45, 66, 87, 108, 128, 148};

// The picture window's own record, so the caller's window record keeps its rectangle.
Pane shellsPane;

void FilledDisc(int x, int y, int startDeg, int endDeg, int radius, bgi::Color color) {
    bgi::setcolor(color);
    bgi::setfillstyle(bgi::SOLID_FILL, color);
    bgi::pieslice(x, y, startDeg, endDeg, radius);
}

} // namespace

void ShowShells(int x, int y, const PString& key) {
    Pane& pane = shellsPane;
    PlacePane(x, y, kWindowW, kWindowH, bgi::BLACK, pane);
    ConfineMouse(x, y, kWindowW, kWindowH);
    DrawPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, "Rysunek -"_mz + key, pane);
    DrawRule(x + 5, y + 25, 489, pane);

    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
    DrawText(x + 22, y + 42, "Konfiguracja elektronów w poszczególnych powłokach"_mz, pane);
    DrawText(x + 22, y + 54, "dla stanu podstawowego pierwiastków układu okresowego."_mz, pane);

    if (const ShellEntry* entry = FindShellEntry(key))
        DrawShells(x + 166, y + 233, entry->counts, pane);
    WaitOk(x + 366, y + 199, "&OK"_mz, pane);
}

void DrawShells(int cx, int cy, const std::string_view (&counts)[kShellCount], Pane& pane) {
    DrawNucleus(cx - 7, cy - 7, pane);
    for (int k = 0; k < kShellCount; ++k) {
        if (counts[k].empty()) continue;
        DrawShellArc(cx, cy, kShellRadius[k], pane);
        DrawShellLabel(cx - 10, cy - kLabelHeight[k], PString(counts[k]), pane);
    }
}

void DrawNucleus(int x, int y, Pane&) {
    FilledDisc(x + 7, y + 7, 0, 360, 4, bgi::RED);
    FilledDisc(x + 7, y + 7, 0, 180, 4, bgi::LIGHTRED);
    FilledDisc(x + 7, y + 4, 0, 360, 1, bgi::WHITE);
}

void DrawShellArc(int cx, int cy, int radius, Pane&) {
    bgi::setcolor(bgi::BLACK);
    bgi::ellipse(cx, cy, 0, 180, radius, radius);
}

void DrawShellLabel(int x, int y, const PString& text, Pane& pane) {
    FillBox(x, y, text.length * 8 + 1, 12, bgi::LIGHTGRAY, pane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
    DrawText(x + 2, y + 2, SubPString(text, 1, 2), pane);
}
