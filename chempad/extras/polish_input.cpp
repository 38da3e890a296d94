// chempad's one-line text entry: Polish letters typed with Alt and Ctrl, "O&K!" and "&Porzucić".
#include "chempad/extras/polish_input.h"

#include <algorithm>

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"
#include "panekit/text.h"

namespace {

constexpr int kFieldHeight = 12;
// DrawCaret spans y..y + h, so 11 gives the 12-pixel caret.
constexpr int kCaretHeight = 11;
constexpr int kButtonHeight = 24;

const PString kOkCaption = "O&K!"_mz;
const PString kCancelCaption = "&Porzucić"_mz;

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

enum class Ending { None, Ok, Cancel };

// Mazovia's middle dot.
constexpr int kMiddleDot = 0xFA;

// The byte a key stores, or -1 for a key that stores nothing. A Polish letter typed directly
// on a Polish keyboard arrives as its own byte and is kept too.
int StoredByte(int key) {
    for (const PolishKey& p : kPolishKeys) {
        if (key == p.altCode || key == p.small) return p.small;
        if (key == p.ctrlCode || key == p.capital) return p.capital;
    }
    // Every control character but Backspace, and the printable codes up to '}'.
    if ((key >= kKeyCtrlA && key < kKeyBackspace) || (key > kKeyBackspace && key <= '}'))
        return key;
    // The middle dot of hydrate formulas ("CuSO4·5H2O"), typed directly like a Polish letter.
    if (key == kMiddleDot) return key;
    return -1;
}

void DrawField(int x, int y, int maxLen, bgi::Color backColor, bgi::Color textColor,
               const PString& text, Pane& pane) {
    FillBox(x, y, 8 * maxLen + 8, kFieldHeight, backColor, pane);
    // Text in the field's own colour would leave no pixel; drawing it would only put a hidden
    // entry (the teacher password) into the trace.
    if (textColor != backColor) {
        SetTextStyleColor(0, 0, 1, textColor, pane);
        DrawText(x + 2, y + 2, text, pane);
    }
    DrawCaret(textColor, x + 2, y, kCaretHeight, 8 * text.length, pane);
}

// The click span starts 4 pixels left of the button and ends 4 pixels short of its right.
bool ClickOn(int bx, int bw, int buttonsY) {
    return LeftClickIn(bx - 4, buttonsY, bx + bw - 4, buttonsY + kButtonHeight);
}

} // namespace

bool PolishInputLineTakes(uint8_t byte) {
    for (const PolishKey& p : kPolishKeys)
        if (byte == p.small || byte == p.capital) return true;
    return byte >= ' ' && byte <= '}';
}

uint8_t PolishUpCase(uint8_t ch) {
    if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 32);
    for (const PolishKey& p : kPolishKeys)
        if (ch == p.small) return p.capital;
    return ch;
}

void PolishUpperText(PString& out, const PString& text) {
    out = text;
    for (int i = 0; i < out.length; ++i)
        out.chars[i] = static_cast<char>(PolishUpCase(static_cast<uint8_t>(out.chars[i])));
}

void PolishInputLine(PString& out, int x, int y, int okX, int cancelX, int buttonsY,
                     const PolishLineOptions& options, Pane& pane) {
    const auto& [wantedLen, backColor, textColor, upperCase, initialText] = options;
    const int maxLen = std::clamp(wantedLen, 0, 255);
    PString text = SubPString(initialText, 1, maxLen);
    DrawField(x, y, maxLen, backColor, textColor, text, pane);

    const int longer =
        kOkCaption.length > kCancelCaption.length ? kOkCaption.length : kCancelCaption.length;
    const int bw = 8 * longer + 32;
    OkButton(okX, buttonsY, bw, 0, 0, kOkCaption, pane);
    CancelButton(cancelX, buttonsY, bw, 0, 0, kCancelCaption, pane);
    const int okAlt = AltKeyOf(kOkCaption, pane);
    const int cancelAlt = AltKeyOf(kCancelCaption, pane);
    ShowMouse();

    Ending ending = Ending::None;
    while (ending == Ending::None) {
        BlinkCaret(x + 2, y, backColor, textColor, 8 * text.length, pane);
        if (MousePresent) {
            PollMouse(CursorX, CursorY, MouseX, MouseY);
            if (ClickOn(okX, bw, buttonsY))
                ending = Ending::Ok;
            else if (ClickOn(cancelX, bw, buttonsY))
                ending = Ending::Cancel;
            if (ending != Ending::None) break;
        }
        if (!dos::KeyPressed()) continue;
        const int k = ReadKeyCode();
        if (k == kKeyEsc || k == cancelAlt || k == kKeyCtrlQ) {
            ending = Ending::Cancel;
        } else if (k == kKeyEnter || k == kKeyTab || k == okAlt) {
            ending = Ending::Ok;
        } else if (k == kKeyBackspace) {
            text.Truncate(text.length - 1);
        } else {
            const int b = StoredByte(k);
            if (b >= 0 && text.length < maxLen) text.Append(static_cast<char>(b));
        }
        HideMouse();
        DrawField(x, y, maxLen, backColor, textColor, text, pane);
        ShowMouse();
    }

    HideMouse();
    if (ending == Ending::Ok) {
        OkButton(okX, buttonsY, bw, 0, 1, kOkCaption, pane);
        if (upperCase == 1)
            PolishUpperText(out, text);
        else
            out = text;
    } else {
        CancelButton(cancelX, buttonsY, bw, 0, 1, kCancelCaption, pane);
        out = PString();
    }
    DrawCaret(backColor, x + 2, y, kCaretHeight, 8 * text.length, pane);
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
