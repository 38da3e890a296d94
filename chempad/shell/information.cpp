// The information box about the program: a heading whose letters sparkle until it is closed.
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/help.h"
#include "chempad/shell/texts.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/helpers.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/screen.h"
#include "panekit/text.h"

namespace {

constexpr int kWindowW = 399;
constexpr int kWindowH = 255;
constexpr int kStepMs = 111;
constexpr int kSteps = 11;

const PString kOkCaption = "&OK"_mz;

// The sparkle colours, drawn at random after the first pass.
constexpr bgi::Color kSparkleColors[5] = {bgi::YELLOW, bgi::WHITE, bgi::LIGHTRED, bgi::LIGHTGREEN,
                                          bgi::LIGHTCYAN};

// The sparkle lights the heading's letters one per step, blanks skipped; the last step lights
// none. A lit letter stands where the heading drawn whole puts it, so its x is the width of
// the letters before it in the heading's font.
struct SparkleLetter {
    int position = 0; // from 1; 0 for the dark step
    int dx = 0;
};

SparkleLetter SparkleLetterOf(int step, const PString& heading) {
    int seen = 0;
    for (int position = 1; position <= heading.length; ++position) {
        if (heading.At(position) == ' ') continue;
        if (++seen == step)
            return {position, bgi::textwidth(heading.View().substr(0, position - 1))};
    }
    return {};
}

struct BoxLine {
    int16_t dx, dy;
    ChemText text;
};

constexpr BoxLine kLines[10] = {
    {44, 66, ChemText::AboutBoxLine1},  {44, 99, ChemText::AboutBoxLine2},
    {68, 114, ChemText::AboutBoxLine3}, {22, 144, ChemText::AboutBoxLine4},
    {22, 155, ChemText::AboutBoxLine5}, {22, 166, ChemText::AboutBoxLine6},
    {22, 188, ChemText::AboutBoxLine7}, {99, 199, ChemText::AboutBoxLine8},
    {22, 211, ChemText::AboutBoxLine9}, {55, 222, ChemText::AboutBoxLine10},
};

void DrawHeading(int x, int y, const PString& heading) {
    SetTextStyleColor(bgi::TRIPLEX_FONT, 0, 4, bgi::BLUE, MainPane);
    DrawText(x + 44, y + 24, heading, MainPane);
}

// Step 1..11: the heading again, then one letter lit (none at the last step).
void DrawSparkleStep(int step, bgi::Color color, int x, int y, const PString& heading) {
    HideMouse();
    DrawHeading(x, y, heading);
    const SparkleLetter letter = SparkleLetterOf(step, heading);
    if (step < kSteps && letter.position > 0) {
        bgi::setcolor(color);
        DrawText(x + 44 + letter.dx, y + 24, SubPString(heading, letter.position, 1), MainPane);
    }
    ShowMouse();
}

} // namespace

void ShowInformation(int x, int y) {
    HideMouse();
    PlacePane(x, y, kWindowW, kWindowH, bgi::BLACK, MainPane);
    ConfineMouse(x, y, kWindowW, kWindowH);
    UnfoldPane(MainPane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, UnscrambledChemText(ChemText::AboutBoxTitle), MainPane);
    const PString heading = UnscrambledChemText(ChemText::AboutBoxHeading);
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 4, MainPane);
    ShadowText(x + 44, y + 24, bgi::BLUE, heading, MainPane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, MainPane);
    for (const BoxLine& line : kLines)
        DrawText(x + line.dx, y + line.dy, UnscrambledChemText(line.text), MainPane);
    OkButton(x + 299, y + 44, 66, 0, 0, kOkCaption, MainPane);
    ShowMouse();

    bgi::Color color = kSparkleColors[0];
    int step = 0;
    // The first pass is yellow; every later one draws its colour before it starts, and the
    // colour is drawn as a pass ends, also the pass that closes the box.
    const auto nextColor = [&] {
        if (step == kSteps) color = kSparkleColors[RandomBelow(5)];
    };
    const auto sparkle = [&] {
        nextColor();
        step = step % kSteps + 1;
        DrawSparkleStep(step, color, x, y, heading);
        dos::Delay(kStepMs);
        return LoopStep::kWaitOn;
    };
    const auto click = [&] {
        return ClickedInBox(x, y, kInformationOkBox) ? LoopStep::kDone : LoopStep::kWaitOn;
    };
    const auto key = [&](int k) {
        if (k == kKeyCtrlX || k == kKeyCtrlQ) {
            HideMouse();
            ShutdownScreen();
        }
        const bool closes =
            k == kKeyEsc || k == kKeySpace || k == kKeyEnter || IsHotKey(kOkCaption, k, MainPane);
        return closes ? LoopStep::kDone : LoopStep::kWaitOn;
    };
    RunModalLoop({}, sparkle, click, key);
    nextColor();
    HideMouse();
    OkButton(x + 299, y + 44, 66, 0, 1, kOkCaption, MainPane);
}
