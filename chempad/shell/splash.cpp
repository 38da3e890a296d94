#include "chempad/shell/chem_shell.h"
#include "chempad/shell/shell_parts.h"
#include "chempad/shell/texts.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/paint.h"
#include "panekit/pictures.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/text.h"

namespace {

constexpr int kSplashMs = 999;
constexpr int kScrollStepMs = 99;
constexpr int kScrollWidthChars = 50;
constexpr int kScrollPasses = 4;

// A ball's body and its lit upper half; the defaults are the hydrogen atoms'.
struct BallColors {
    bgi::Color color = bgi::BLUE;
    bgi::Color litColor = bgi::LIGHTBLUE;
};

// A ball of the water molecule: the disc, its lit upper half and a white gleam above the middle.
void DrawAtomBall(int x, int y, int radius, BallColors colors, int gleamY, int gleamRadius) {
    const auto [color, litColor] = colors;
    paint::Disc(color, x, y, radius);
    paint::Slice(litColor, x, y, 0, 180, radius);
    paint::Disc(bgi::WHITE, x, gleamY, gleamRadius);
}

void DrawWaterMolecule(int x, int y) {
    const struct {
        int dy;
        bgi::Color color;
    } rod[] = {{220, bgi::BLACK}, {227, bgi::BLACK},    {221, bgi::WHITE},
               {222, bgi::WHITE}, {225, bgi::DARKGRAY}, {226, bgi::DARKGRAY}};
    for (const auto& r : rod)
        paint::Line(r.color, x + 77, y + r.dy, x + 211, y + r.dy);
    DrawAtomBall(x + 144, y + 222, 19, {.color = bgi::RED, .litColor = bgi::LIGHTRED}, y + 207, 4);
    DrawAtomBall(x + 211, y + 222, 16, {}, y + 210, 3);
    DrawAtomBall(x + 77, y + 222, 16, {}, y + 210, 3);
    SetTextStyleColor(bgi::TRIPLEX_FONT, 0, 4, bgi::BLACK, MainPane);
    DrawText(x + 67, y + 204, "H"_mz, MainPane);
    DrawText(x + 201, y + 204, "H"_mz, MainPane);
    DrawText(x + 137, y + 204, "O"_mz, MainPane);
}

} // namespace

void ShowChemSplash(int x, int y) {
    bgi::cleardevice();
    bgi::setbkcolor(bgi::BLACK);
    bgi::setfillstyle(bgi::INTERLEAVE_FILL, bgi::LIGHTGRAY);
    bgi::bar(x - 6, y - 6, x + 505, y + 318);
    PlacePane(x, y, 499, 311, bgi::LIGHTRED, MainPane);
    DrawPane(MainPane);
    PlaceGroup(x + 11, y + 11, 477, 288, MainPane);
    DrawGroup(MainPane);

    SetTextStyle(bgi::TRIPLEX_FONT, 0, 3, MainPane);
    ShadowText(x + 240, y + 257, bgi::RED, UnscrambledChemText(ChemText::SplashCredit), MainPane);
    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, MainPane);
    ShadowText(x + 268, y + 201, bgi::WHITE, UnscrambledChemText(ChemText::SplashLine1), MainPane);
    ShadowText(x + 268, y + 218, bgi::WHITE, UnscrambledChemText(ChemText::SplashLine2), MainPane);
    DrawWaterMolecule(x, y);

    // Twenty copies climbing up and right give a raised, extruded title.
    const PString title = UnscrambledChemText(ChemText::SplashTitle);
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 10, MainPane);
    for (int h = 0; h <= 19; ++h)
        ShadowText(x + h + 16, y - h + 22, bgi::BLUE, title, MainPane);
    dos::Delay(kSplashMs);
}

void PressAnyKeyBox(int x, int y, bgi::Color frameColor) {
    PString line = UnscrambledChemText(ChemText::KeyLeadIn);
    line.Append("Naciśnij dowolny klawisz..."_mz);

    PlacePane(x, y, 441, 168, frameColor, MainPane);
    DrawPane(MainPane);
    PlaceGroup(x + 9, y + 9, 422, 149, MainPane);
    DrawGroup(MainPane);
    DrawSmiley(x + 55, y + 55, bgi::BLACK, MainPane);
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 4, MainPane);
    ShadowText(x + 122, y + 22, bgi::BLUE, UnscrambledChemText(ChemText::KeyLine1), MainPane);
    ShadowText(x + 188, y + 56, bgi::BLUE, UnscrambledChemText(ChemText::KeyLine2), MainPane);
    ShadowText(x + 77, y + 99, bgi::BLUE, UnscrambledChemText(ChemText::KeyLine3), MainPane);

    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, MainPane);
    int i = 0, pass = 0;
    const auto scroll = [&] {
        if (++i > line.length) {
            i = 0;
            if (++pass >= kScrollPasses) return LoopStep::kDone;
        }
        // Position 0 shows the line from its start, as position 1 does.
        const PString shown = SubPString(line, i < 1 ? 1 : i, kScrollWidthChars);
        bgi::setcolor(bgi::BLACK);
        DrawText(x + 22, y + 146, shown, MainPane);
        dos::Delay(kScrollStepMs);
        bgi::setcolor(bgi::LIGHTGRAY);
        DrawText(x + 22, y + 146, shown, MainPane);
        return LoopStep::kWaitOn;
    };
    // Any key ends the wait; it is read and dropped.
    RunModalLoop({.order = LoopOrder::kKeyFirst, .withMouse = false}, scroll, NoClick,
                 [](int) { return LoopStep::kDone; });
}
