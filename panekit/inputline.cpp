// The one-line input dialog: a coloured field with a blinking caret, filtered typing, buttons.
#include "panekit/inputline.h"

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/text.h"

namespace {

constexpr int kFieldHeight = 12;
constexpr int kCaretHeight = 11;
constexpr bgi::Color kHelpRingColor = bgi::RED;

// The codes below the blank that a language may keep (Ctrl+A .. Ctrl+_).
constexpr int kFirstControlCode = 1, kLastControlCode = 31;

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
    if (textColor != backColor) {
        SetTextStyleColor(0, 0, 1, textColor, pane);
        DrawText(x + 2, y + 2, shown, pane);
    }
    DrawCaret(textColor, x + 2, y, kCaretHeight, 8 * shown.length, pane);
}

bool ClickOn(int bx, int bw, int buttonsY) {
    return ClickedInBox(bx, buttonsY, InputButtonBox(bw));
}

// One run of the dialog: where it stands, its captions and buttons, and the text so far.
struct LineRun {
    int x, y, okX, cancelX, buttonsY, maxLen;
    const InputDialogOptions& options;
    InputPane& inputPane;
    PString ok{}, cancel{}, help{}, helpLetter{};
    int bw = 56;
    bool helpShown = false;
    // Code 0 never comes from ReadKeyCode, so it stands for "no Alt code".
    int okAlt = 0, cancelAlt = 0, helpAlt = 0;
    // Hidden entry: the screen gets asterisks, the secret stays here.
    bool hidden = false;
    PString shown{}, secret{};
    Ending ending = Ending::None;
};

void DrawRunField(LineRun& run) {
    DrawField(run.x, run.y, run.maxLen, run.options.backColor, run.options.textColor, run.shown,
              run.inputPane.pane);
}

void FlashOk(LineRun& run) {
    if (run.options.withButtons)
        OkButton(run.okX, run.buttonsY, run.bw, 0, 1, run.ok, run.inputPane.pane);
}

void FlashCancel(LineRun& run) {
    if (run.options.withButtons)
        CancelButton(run.cancelX, run.buttonsY, run.bw, 0, 1, run.cancel, run.inputPane.pane);
}

void FlashHelp(LineRun& run) {
    LetterButton(run.options.helpX, run.buttonsY, run.bw, kHelpRingColor, {.pressed = 1},
                 run.helpLetter, run.help, run.inputPane.pane);
}

// Captions, the field and the buttons; the flags as the rules want them at the start.
void StartRun(LineRun& run) {
    const InputDialogOptions& o = run.options;
    Pane& pane = run.inputPane.pane;
    if (!rules.okPressedDrawsWell) {
        run.inputPane.okPressed = run.inputPane.cancelPressed = run.inputPane.helpPressed = 0;
    } else if (run.inputPane.okPressed == 1) {
        DrawWell(run.x - 4, run.y - 4, 8 * run.maxLen + 18, 20, {}, pane);
    }
    run.ok = o.okCaption.Empty() ? PString("&OK") : o.okCaption;
    run.cancel = o.cancelCaption.Empty() ? PString("&Cancel") : o.cancelCaption;
    run.help = o.helpCaption.Empty() ? PString("&Help") : o.helpCaption;
    run.helpLetter = o.helpCaption.Empty() ? PString("?")
                                           : SubPString(run.help, HotKeyPos(run.help, pane) + 1, 1);

    run.hidden = !rules.highModesTakeNames && o.mode == kInputHidden;
    run.shown = SubPString(o.initialText, 1, run.maxLen);
    run.secret = run.shown;
    if (run.hidden)
        for (int i = 0; i < run.shown.length; ++i)
            run.shown.chars[i] = '*';
    DrawRunField(run);

    if (run.cancel.length > 3) run.bw = 8 * run.cancel.length + 32;
    if (run.help.length > run.cancel.length) run.bw = 8 * run.help.length + 32;
    run.helpShown = o.withButtons && o.withHelp;
    if (!o.withButtons) return;
    OkButton(run.okX, run.buttonsY, run.bw, 0, 0, run.ok, pane);
    CancelButton(run.cancelX, run.buttonsY, run.bw, 0, 0, run.cancel, pane);
    if (run.helpShown)
        LetterButton(o.helpX, run.buttonsY, run.bw, kHelpRingColor, {}, run.helpLetter, run.help,
                     pane);
    run.okAlt = AltKeyOf(run.ok, pane);
    run.cancelAlt = AltKeyOf(run.cancel, pane);
    if (run.helpShown) run.helpAlt = AltKeyOf(run.help, pane);
}

Ending EndingOfKey(int k, const LineRun& run) {
    const InputLanguage* language = run.options.language;
    if (k == kKeyEsc || (run.cancelAlt != 0 && k == run.cancelAlt)) return Ending::Cancel;
    if (run.helpAlt != 0 && k == run.helpAlt) return Ending::Help;
    if (k == kKeyEnter || (run.okAlt != 0 && k == run.okAlt)) return Ending::Ok;
    if (k == kKeyTab) return Ending::OkByTab;
    if (k == kKeyCtrlQ) return language && language->stopCancels ? Ending::Cancel : Ending::Stop;
    return Ending::None;
}

// The byte a typed key adds, or -1.
int TypedByte(int k, const LineRun& run) {
    uint8_t letter = 0;
    if (run.options.language && InputLanguageTypes(*run.options.language, k, letter)) return letter;
    return InClass(run.options.mode, k) ? k : -1;
}

void TypeKey(int k, LineRun& run) {
    if (k == kKeyBackspace) {
        if (run.hidden) {
            run.shown.Truncate(0);
            run.secret.Truncate(0);
        } else {
            run.shown.Truncate(run.shown.length - 1);
        }
        return;
    }
    const int b = TypedByte(k, run);
    if (b < 0 || run.shown.length >= run.maxLen) return;
    run.shown.Append(static_cast<char>(run.hidden ? '*' : b));
    run.secret.Append(static_cast<char>(b));
}

void TakeText(PString& out, const LineRun& run) {
    const PString& typed = run.hidden ? run.secret : run.shown;
    if (!run.options.upperCase) {
        out = typed;
        return;
    }
    UpperText(out, typed);
    if (!run.options.language) return;
    for (int i = 0; i < out.length; ++i)
        out.chars[i] = static_cast<char>(
            LanguageUpCase(*run.options.language, static_cast<uint8_t>(out.chars[i])));
}

// The ending's flash, result and flags.
void EndRun(PString& out, LineRun& run) {
    const bool flagsAtEnd = rules.okPressedDrawsWell;
    InputPane& flags = run.inputPane;
    switch (run.ending) {
    case Ending::Ok:
    case Ending::OkByTab:
        FlashOk(run);
        TakeText(out, run);
        if (!flagsAtEnd && run.ending == Ending::Ok) flags.okPressed = 1;
        if (flagsAtEnd) flags.cancelPressed = flags.helpPressed = 0;
        break;
    case Ending::Cancel:
        FlashCancel(run);
        out = PString();
        flags.cancelPressed = 1;
        if (flagsAtEnd) flags.helpPressed = 0;
        break;
    case Ending::Help:
        FlashHelp(run);
        TakeText(out, run);
        flags.helpPressed = 1;
        if (flagsAtEnd) flags.cancelPressed = 0;
        break;
    case Ending::None:
    case Ending::Stop:
        break;
    }
}

} // namespace

bool InputModeTakes(int mode, uint8_t byte) {
    return InClass(mode, byte);
}

bool InputLanguageTypes(const InputLanguage& language, int key, uint8_t& letter) {
    for (const TypedKey& typed : language.keys)
        if (key == typed.key) {
            letter = typed.letter;
            return true;
        }
    for (const uint8_t kept : language.keptBytes)
        if (key == kept) {
            letter = kept;
            return true;
        }
    if (!language.controlCodesKept || key < kFirstControlCode || key > kLastControlCode)
        return false;
    letter = static_cast<uint8_t>(key);
    return true;
}

uint8_t LanguageUpCase(const InputLanguage& language, uint8_t ch) {
    const uint8_t upper = UpCaseChar(ch);
    for (const CapitalPair& pair : language.capitals)
        if (upper == pair.small) return pair.capital;
    return upper;
}

void SetInputLineRules(const InputLineRules& newRules) {
    rules = newRules;
}

void InputDialog(PString& out, int x, int y, int okX, int cancelX, int buttonsY,
                 const InputDialogOptions& options, InputPane& inputPane) {
    // A text holds at most 255 characters.
    const int maxLen = options.maxLen < 0 ? 0 : options.maxLen > 255 ? 255 : options.maxLen;
    LineRun run{x, y, okX, cancelX, buttonsY, maxLen, options, inputPane};
    Pane& pane = inputPane.pane;
    const bgi::Color backColor = options.backColor, textColor = options.textColor;
    StartRun(run);
    ShowMouse();

    const auto blink = [&] {
        BlinkCaret(x + 2, y, backColor, textColor, 8 * run.shown.length, pane);
        return LoopStep::kWaitOn;
    };
    const auto click = [&] {
        if (ClickOn(okX, run.bw, buttonsY))
            run.ending = Ending::Ok;
        else if (ClickOn(cancelX, run.bw, buttonsY))
            run.ending = Ending::Cancel;
        else if (run.helpShown && ClickOn(options.helpX, run.bw, buttonsY))
            run.ending = Ending::Help;
        return run.ending == Ending::None ? LoopStep::kWaitOn : LoopStep::kDone;
    };
    const auto key = [&](int k) {
        run.ending = EndingOfKey(k, run);
        if (run.ending == Ending::Stop) return LoopStep::kDone;
        if (run.ending == Ending::None) TypeKey(k, run);
        HideMouse();
        DrawRunField(run);
        ShowMouse();
        return run.ending == Ending::None ? LoopStep::kWaitOn : LoopStep::kDone;
    };
    RunModalLoop({.keys = LoopKeys::kCode, .withMouse = options.withButtons}, blink, click, key);

    const bool erased = options.language && options.language->caretErasedAtEnd;
    if (erased) HideMouse();
    EndRun(out, run);
    if (!erased) HideMouse();
    DrawCaret(erased ? backColor : textColor, x + 2, y, kCaretHeight, 8 * run.shown.length, pane);
}

uint8_t InputCancelled(InputPane& inputPane) {
    return inputPane.cancelPressed;
}
