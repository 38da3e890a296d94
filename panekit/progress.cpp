// The progress box with its message and percentage bar, and the please-wait box.
#include "panekit/progress.h"

#include "panekit/frames.h"
#include "panekit/pictures.h"
#include "panekit/text.h"

namespace {
constexpr int kMessageChars = 38;
}

void OpenProgressBox(int x, int y, bgi::Color frameColor, const PString& title, Pane& pane) {
    pane.boxX = static_cast<int16_t>(x);
    pane.boxY = static_cast<int16_t>(y);
    OpenPane(0, x, y, 327, 69, {.frameColor = frameColor},
             title.Empty() ? PString("Information") : title, pane);
}

void ProgressMessage(const PString& text, Pane& pane) {
    SetLabelColors(bgi::BLACK, bgi::LIGHTGRAY, pane);
    PString blanks;
    for (int i = 0; i < kMessageChars; ++i)
        blanks.Append(' ');
    PaneLabel(0, 2, blanks, pane);
    PaneLabel(0, 2, SubPString(text.Empty() ? PString("Please wait...") : text, 1, kMessageChars),
              pane);
}

void ProgressPercent(int percent, Pane& pane) {
    // Clamped as a whole number: reading only its low byte would turn 150 into an empty bar.
    int p = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    DrawBevel(pane.boxX + 11, pane.boxY + 45, 305, 10, 0, 0, pane);
    DrawTube(pane.boxX + 13, pane.boxY + 47, 3 * p, bgi::BLUE, bgi::LIGHTGRAY, pane);
}

void PleaseWaitBox(int x, int y, int w, bgi::Color frameColor, const PString& line1,
                   const PString& line2, Pane& pane) {
    PlacePane(x, y, w, 87, frameColor, pane);
    UnfoldPane(pane);
    PlaceGroup(x + 9, y + 9, w - 18, 69, pane);
    DrawGroup(pane);
    DrawDiskette(x + 18, y + 18, pane);
    SetTextStyle(1, 0, 4, pane);
    ShadowText(x + 122, y + 7, bgi::BLUE, line1.Empty() ? PString("Please") : line1, pane);
    ShadowText(x + 144, y + 35, bgi::BLUE, line2.Empty() ? PString("Wait....") : line2, pane);
}
