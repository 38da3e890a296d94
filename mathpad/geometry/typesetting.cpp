#include "mathpad/geometry/typesetting.h"

#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

constexpr int kCellWidth = 8;
constexpr int kDefaultBarLength = 7;

const PString kDash("-");

void UseDefaultFont(Pane& pane) {
    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, pane);
}

} // namespace

void DrawRootSign(int x, int y, int length, Pane& pane) {
    if (length <= 0) length = 1;
    DrawText(x, y, PString("\\"), pane);
    DrawText(x + 6, y, PString("/"), pane);
    DrawText(x + 11, y - 5, PString("/"), pane);
    DrawText(x + 16, y - 8, kDash, pane);
    // The dashes overlap cell by cell into one bar.
    for (int i = 1; i <= length; ++i)
        DrawText(x + 19 + i, y - 8, kDash, pane);
}

void DrawFraction(int x, int y, int barLength, const FractionTexts& texts, Pane& pane) {
    const auto& [numerator, numeratorPower, denominator, denominatorPower] = texts;
    UseDefaultFont(pane);
    if (barLength <= 0) barLength = kDefaultBarLength;
    DrawText(x + 3, y, numerator, pane);
    DrawText(x + 3 + kCellWidth * numerator.length, y - 3, numeratorPower, pane);
    for (int i = 1; i <= barLength; ++i)
        DrawText(x + i, y + 5, kDash, pane);
    // A power over the denominator needs room below the bar.
    const int denominatorY = denominatorPower.Empty() ? y + 10 : y + 14;
    DrawText(x + 3, denominatorY, denominator, pane);
    DrawText(x + 3 + kCellWidth * denominator.length, y + 11, denominatorPower, pane);
}

void DrawIndexedText(int x, int y, const PString& text, const PString& power, const PString& index,
                     Pane& pane) {
    UseDefaultFont(pane);
    const int afterText = x + kCellWidth * text.length;
    DrawText(x, y, text, pane);
    DrawText(afterText, y - 4, power, pane);
    DrawText(afterText, y + 3, index, pane);
}
