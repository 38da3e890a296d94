// The information box about the program: a heading whose letters sparkle until it is closed.
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/help.h"
#include "chempad/shell/texts.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/helpers.h"
#include "panekit/keys.h"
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

// Letter positions of the heading "Chemia Plus" in triplex size 4, from its x; the blank is
// skipped, and the last step lights no letter.
struct SparkleLetter {
    int position;
    int dx;
};
constexpr SparkleLetter kSparkleLetters[kSteps - 1] = {
    {1, 0}, {2, 21}, {3, 44}, {4, 63}, {5, 97}, {6, 109}, {8, 145}, {9, 167}, {10, 179}, {11, 202},
};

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
    if (step < kSteps) {
        const SparkleLetter& letter = kSparkleLetters[step - 1];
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
    bool closed = false;
    for (int step = 1; !closed; step = step % kSteps + 1) {
        DrawSparkleStep(step, color, x, y, heading);
        dos::Delay(kStepMs);
        if (MousePresent) {
            PollMouse(CursorX, CursorY, MouseX, MouseY);
            if (LeftClickIn(x + 293, y + 44, x + 362, y + 69)) closed = true;
        }
        if (!closed && dos::KeyPressed()) {
            const int key = ReadKeyUpper();
            if (key == kKeyCtrlX || key == kKeyCtrlQ) {
                HideMouse();
                ShutdownScreen();
            }
            closed = key == kKeyEsc || key == kKeySpace || key == kKeyEnter ||
                     IsHotKey(kOkCaption, key, MainPane);
        }
        // The first pass is yellow; every later one draws its colour before it starts.
        if (step == kSteps) color = kSparkleColors[RandomBelow(5)];
    }
    HideMouse();
    OkButton(x + 299, y + 44, 66, 0, 1, kOkCaption, MainPane);
}
