// chempad's one-line text entry: Polish letters typed with Alt and Ctrl, "O&K!" and "&Porzucić".
#include "chempad/extras/polish_input.h"

#include <algorithm>

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/inputline.h"
#include "panekit/keys.h"
#include "panekit/mouse.h"
#include "panekit/text.h"

namespace {

// The nine Polish letters: small with Alt, capital with Ctrl.
struct PolishKey {
    int altCode;
    uint8_t small;
    int ctrlCode;
    uint8_t capital;
};

constexpr PolishKey kPolishKeys[9] = {
    {AltKey('A'), 134, kKeyCtrlA, 143}, // ą Ą
    {AltKey('C'), 141, kKeyCtrlC, 149}, // ć Ć
    {AltKey('E'), 145, kKeyCtrlE, 144}, // ę Ę
    {AltKey('L'), 146, kKeyCtrlL, 156}, // ł Ł
    {AltKey('N'), 164, kKeyCtrlN, 165}, // ń Ń
    {AltKey('O'), 162, kKeyCtrlO, 163}, // ó Ó
    {AltKey('S'), 158, kKeyCtrlS, 152}, // ś Ś
    {AltKey('X'), 166, kKeyCtrlX, 160}, // ź Ź
    {AltKey('Z'), 167, kKeyCtrlZ, 161}, // ż Ż
};

// Mazovia's middle dot.
constexpr uint8_t kMiddleDot = 0xFA;

struct PolishTables {
    TypedKey keys[18];
    // The letters typed directly on a Polish keyboard, and the middle dot of hydrate formulas
    // ("CuSO4·5H2O").
    uint8_t kept[19];
    CapitalPair capitals[9];
};

constexpr PolishTables MakePolishTables() {
    PolishTables t{};
    for (int i = 0; i < 9; ++i) {
        const PolishKey& p = kPolishKeys[i];
        t.keys[2 * i] = {p.altCode, p.small};
        t.keys[2 * i + 1] = {p.ctrlCode, p.capital};
        t.kept[2 * i] = p.small;
        t.kept[2 * i + 1] = p.capital;
        t.capitals[i] = {p.small, p.capital};
    }
    t.kept[18] = kMiddleDot;
    return t;
}

constexpr PolishTables kTables = MakePolishTables();

const InputLanguage kPolishLine = {
    .keys = kTables.keys,
    .keptBytes = kTables.kept,
    .capitals = kTables.capitals,
    .controlCodesKept = true,
    .stopCancels = true,
    .caretErasedAtEnd = true,
};

} // namespace

bool PolishInputLineTakes(uint8_t byte) {
    for (const PolishKey& p : kPolishKeys)
        if (byte == p.small || byte == p.capital) return true;
    return byte >= ' ' && byte <= '}';
}

uint8_t PolishUpCase(uint8_t ch) {
    return LanguageUpCase(kPolishLine, ch);
}

void PolishUpperText(PString& out, const PString& text) {
    out = text;
    for (int i = 0; i < out.length; ++i)
        out.chars[i] = static_cast<char>(PolishUpCase(static_cast<uint8_t>(out.chars[i])));
}

void PolishInputLine(PString& out, int x, int y, int okX, int cancelX, int buttonsY,
                     const PolishLineOptions& options, Pane& pane) {
    // The line keeps no flags between runs; a fresh record draws no well around the field.
    InputPane line{.pane = pane};
    InputDialog(out, x, y, okX, cancelX, buttonsY,
                {.maxLen = options.maxLen,
                 .backColor = options.backColor,
                 .textColor = options.textColor,
                 .mode = kInputAny,
                 .upperCase = options.upperCase == 1,
                 .okCaption = "O&K!"_mz,
                 .cancelCaption = "&Porzucić"_mz,
                 .initialText = options.initialText,
                 .language = &kPolishLine},
                line);
}

void AskText(PString& out, int x, int y, int widthChars, const PString& title,
             const PString& prompt, const AskTextOptions& options, Pane& pane) {
    const auto& [upperCase, frameColor, closeFill, initialText] = options;
    if (widthChars < 25) widthChars = 25;
    const int w = 8 * widthChars;
    PlacePane(x, y, w + 39, 105, frameColor, pane);
    ConfineMouse(x, y, w + 39, 105);
    UnfoldPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, SubPString(title, 1, widthChars - 6), pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    DrawText(x + 8, y + 33, SubPString(prompt, 1, widthChars), pane);
    DrawWell(x + 8, y + 43, w + 16, 20, {}, pane);
    DrawRule(x + 7, y + 71, w + 24, pane);
    PolishInputLine(out, x + 12, y + 47, x + w - 181, x + w - 74, y + 75,
                    {.maxLen = widthChars,
                     .backColor = bgi::WHITE,
                     .upperCase = upperCase,
                     .initialText = initialText},
                    pane);
    if (closeFill != kLeaveDrawn) FillPane(closeFill, pane);
}

void AnswerField(PString& out, int okX, int buttonsY, int x, int y,
                 const PolishLineOptions& options, Pane& pane) {
    PolishInputLine(out, x, y, okX, okX + 111, buttonsY, options, pane);
}
