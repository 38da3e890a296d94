// The one-line input dialog: a coloured field with a blinking caret, filtered typing, buttons.
#include "panekit/inputline.h"

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"
#include "panekit/text.h"

namespace {

constexpr int kFieldHeight = 12;
constexpr int kCaretHeight = 11;
constexpr int kButtonHeight = 24;
constexpr bgi::Color kHelpRingColor = bgi::RED;

enum class Ending { None, Ok, OkByTab, Cancel, Help, Stop };

InputLineRules rules;

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// ą ć ę ł ń ó ś ź ż and their capitals, as Mazovia codes.
bool IsPolishLetter(int c) {
    constexpr uint8_t kLetters[] = {134, 141, 145, 146, 164, 162, 158, 166, 167,
                                    143, 149, 144, 156, 165, 163, 152, 160, 161};
    for (uint8_t letter : kLetters)
        if (c == letter) return true;
    return false;
}

bool InClass(int mode, int c) {
    if (mode == kInputPolishText && IsPolishLetter(c)) return true;
    if (c < 32 || c > 125) return false;
    if (mode >= kInputBracketed && mode <= kInputHidden && rules.highModesTakeNames)
        return IsLetter(c) || c == ' ' || c == '/';
    switch (mode) {
    case kInputNumber:
        return IsDigit(c) || c == '-' || c == '.';
    case kInputBinary:
        return c == '0' || c == '1';
    case kInputHex:
        return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    case kInputDigits:
        return IsDigit(c);
    case kInputLetters:
        return IsLetter(c);
    case kInputInteger:
        return IsDigit(c) || c == '-';
    case kInputUnsigned:
        return IsDigit(c) || c == '.';
    case kInputLettersAndDot:
        return IsLetter(c) || c == '.';
    case kInputBracketed:
        return IsDigit(c) || c == '-' || c == '(' || c == ')';
    case kInputClock:
        return IsDigit(c) || c == ':';
    default:
        return true;
    }
}

void DrawField(int x, int y, int maxLen, bgi::Color backColor, bgi::Color textColor,
               const PString& shown, Pane& pane) {
    FillBox(x, y, 8 * maxLen + 8, kFieldHeight, backColor, pane);
    SetTextStyleColor(0, 0, 1, textColor, pane);
    DrawText(x + 2, y + 2, shown, pane);
    DrawCaret(textColor, x + 2, y, kCaretHeight, 8 * shown.length, pane);
}

// The click window starts 4 pixels left of the button and ends 4 pixels short of its right.
bool ClickOn(int bx, int bw, int buttonsY) {
    return LeftClickIn(bx - 4, buttonsY, bx + bw - 4, buttonsY + kButtonHeight);
}

void TakeText(PString& out, const PString& typed, bool upperCase) {
    if (upperCase)
        UpperText(out, typed);
    else
        out = typed;
}

} // namespace

bool InputModeTakes(int mode, uint8_t byte) {
    return InClass(mode, byte);
}

void SetInputLineRules(const InputLineRules& newRules) {
    rules = newRules;
}

void InputDialog(PString& out, int x, int y, int okX, int cancelX, int buttonsY,
                 const InputDialogOptions& options, InputPane& inputPane) {
    Pane& pane = inputPane.pane;
    const int helpX = options.helpX;
    const bgi::Color backColor = options.backColor, textColor = options.textColor;
    const int mode = options.mode;
    const bool withButtons = options.withButtons;
    const PString& cancelCaption = options.cancelCaption;
    const PString& helpCaption = options.helpCaption;
    int maxLen = options.maxLen;
    const bool flagsAtEnd = rules.okPressedDrawsWell;
    // A text holds at most 255 characters.
    if (maxLen < 0) maxLen = 0;
    if (maxLen > 255) maxLen = 255;

    if (!flagsAtEnd) {
        inputPane.okPressed = inputPane.cancelPressed = inputPane.helpPressed = 0;
    } else if (inputPane.okPressed == 1) {
        DrawWell(x - 4, y - 4, 8 * maxLen + 18, 20, {}, pane);
    }

    const PString okCaption("&OK");
    const PString cancel = cancelCaption.Empty() ? PString("&Cancel") : cancelCaption;
    const PString help = helpCaption.Empty() ? PString("&Help") : helpCaption;
    const PString helpLetter =
        helpCaption.Empty() ? PString("?") : SubPString(help, HotKeyPos(help, pane) + 1, 1);

    // Hidden entry: the screen gets asterisks, the secret stays here.
    const bool hidden = !rules.highModesTakeNames && mode == kInputHidden;
    PString shown = SubPString(options.initialText, 1, maxLen);
    PString secret = shown;
    if (hidden)
        for (int i = 0; i < shown.length; ++i)
            shown.chars[i] = '*';
    DrawField(x, y, maxLen, backColor, textColor, shown, pane);

    int bw = 56;
    if (cancel.length > 3) bw = 8 * cancel.length + 32;
    if (help.length > cancel.length) bw = 8 * help.length + 32;
    const bool helpShown = withButtons && options.withHelp;
    // Code 0 never comes from ReadKeyCode, so it stands for "no Alt code".
    int okAlt = 0, cancelAlt = 0, helpAlt = 0;
    if (withButtons) {
        OkButton(okX, buttonsY, bw, 0, 0, okCaption, pane);
        CancelButton(cancelX, buttonsY, bw, 0, 0, cancel, pane);
        if (helpShown)
            LetterButton(helpX, buttonsY, bw, kHelpRingColor, {}, helpLetter, help, pane);
        okAlt = AltKeyOf(okCaption, pane);
        cancelAlt = AltKeyOf(cancel, pane);
        if (helpShown) helpAlt = AltKeyOf(help, pane);
    }
    ShowMouse();

    Ending ending = Ending::None;
    while (ending == Ending::None) {
        BlinkCaret(x + 2, y, backColor, textColor, 8 * shown.length, pane);
        if (withButtons && MousePresent) {
            PollMouse(CursorX, CursorY, MouseX, MouseY);
            if (ClickOn(okX, bw, buttonsY))
                ending = Ending::Ok;
            else if (ClickOn(cancelX, bw, buttonsY))
                ending = Ending::Cancel;
            else if (helpShown && ClickOn(helpX, bw, buttonsY))
                ending = Ending::Help;
            if (ending != Ending::None) break;
        }
        if (!dos::KeyPressed()) continue;
        const int k = ReadKeyCode();
        if (k == kKeyEsc || (cancelAlt != 0 && k == cancelAlt)) {
            ending = Ending::Cancel;
        } else if (helpAlt != 0 && k == helpAlt) {
            ending = Ending::Help;
        } else if (k == kKeyEnter || (okAlt != 0 && k == okAlt)) {
            ending = Ending::Ok;
        } else if (k == kKeyTab) {
            ending = Ending::OkByTab;
        } else if (k == kKeyCtrlQ) {
            ending = Ending::Stop;
            break;
        } else if (k == kKeyBackspace) {
            if (hidden) {
                shown.Truncate(0);
                secret.Truncate(0);
            } else {
                shown.Truncate(shown.length - 1);
            }
        } else if (InClass(mode, k) && shown.length < maxLen) {
            shown.Append(static_cast<char>(hidden ? '*' : k));
            secret.Append(static_cast<char>(k));
        }
        HideMouse();
        DrawField(x, y, maxLen, backColor, textColor, shown, pane);
        ShowMouse();
    }

    const PString& typed = hidden ? secret : shown;
    switch (ending) {
    case Ending::Ok:
    case Ending::OkByTab:
        if (withButtons) OkButton(okX, buttonsY, bw, 0, 1, okCaption, pane);
        TakeText(out, typed, options.upperCase);
        if (!flagsAtEnd && ending == Ending::Ok) inputPane.okPressed = 1;
        if (flagsAtEnd) inputPane.cancelPressed = inputPane.helpPressed = 0;
        break;
    case Ending::Cancel:
        if (withButtons) CancelButton(cancelX, buttonsY, bw, 0, 1, cancel, pane);
        out = PString();
        inputPane.cancelPressed = 1;
        if (flagsAtEnd) inputPane.helpPressed = 0;
        break;
    case Ending::Help:
        LetterButton(helpX, buttonsY, bw, kHelpRingColor, {.pressed = 1}, helpLetter, help, pane);
        TakeText(out, typed, options.upperCase);
        inputPane.helpPressed = 1;
        if (flagsAtEnd) inputPane.cancelPressed = 0;
        break;
    case Ending::None:
    case Ending::Stop:
        break;
    }

    HideMouse();
    DrawCaret(textColor, x + 2, y, kCaretHeight, 8 * shown.length, pane);
}

uint8_t InputCancelled(InputPane& inputPane) {
    return inputPane.cancelPressed;
}
