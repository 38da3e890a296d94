// The one-line input dialog: a coloured field with a blinking caret, filtered typing, buttons.
#pragma once

#include <cstdint>
#include <span>

#include "panekit/click_box.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// A pane followed by the dialog's result flags. With InputLineRules::okPressedDrawsWell,
// okPressed is an option read at the start instead: 1 draws a white well around the field.
struct InputPane {
    Pane pane;
    uint8_t okPressed = 0;
    uint8_t cancelPressed = 0;
    uint8_t helpPressed = 0;
};

// The character classes of the input line; codes below 32 and above 125 never count, but for
// the Polish letters of kInputPolishText. Modes below 0 and above 12 take what kInputAny takes.
// With InputLineRules::highModesTakeNames, 9, 10 and 11 all take letters, blank and "/".
enum InputMode : int {
    kInputAny = 0,           // codes 32-125
    kInputNumber = 1,        // digits, "-" and "."
    kInputBinary = 2,        // "0" and "1"
    kInputHex = 3,           // digits, A-F and a-f
    kInputDigits = 4,        // digits
    kInputLetters = 5,       // A-Z and a-z
    kInputInteger = 6,       // digits and "-"
    kInputUnsigned = 7,      // digits and "."
    kInputLettersAndDot = 8, // letters and "."
    kInputBracketed = 9,     // digits, "-", "(" and ")"
    kInputClock = 10,        // digits and ":"
    kInputHidden = 11,       // codes 32-125, shown as "*"
    kInputPolishText = 12,   // codes 32-125 and the eighteen Polish letters (names)
};

// A key that types a letter of the program's language: Alt+A types "ą".
struct TypedKey {
    int key;
    uint8_t letter;
};

// A small letter and its capital, for upper-casing beyond a-z.
struct CapitalPair {
    uint8_t small, capital;
};

// A line typed in the program's own language, handed over as data by the program that wants it:
// the keys that type its letters, and how such a line ends.
struct InputLanguage {
    // Looked at before the mode's class, after the dialog's own ending keys.
    std::span<const TypedKey> keys{};
    // Bytes kept as they arrive beyond the mode's class (letters typed on a national keyboard).
    std::span<const uint8_t> keptBytes{};
    // Applied after a-z when the text is upper-cased.
    std::span<const CapitalPair> capitals{};
    // Control codes 1-31 that no ending or Backspace claims are stored as typed.
    bool controlCodesKept = false;
    // Ctrl+Q cancels (with the cancel button's flash) instead of stopping the line.
    bool stopCancels = false;
    // At the end the cursor is hidden before the button flashes and the caret is erased; without
    // it the flash comes with the cursor up and the caret stays drawn.
    bool caretErasedAtEnd = false;
};

// What one run of the input line shows and takes; the defaults are the common number field
// (red, white digits) with "&OK" and the cancel button and no help button.
struct InputDialogOptions {
    int maxLen = 10;
    bgi::Color backColor = bgi::RED;
    bgi::Color textColor = bgi::WHITE;
    InputMode mode = kInputNumber;
    bool withButtons = true;
    bool withHelp = false;
    int helpX = 0;
    // a-z of the accepted text become A-Z; the field keeps showing what was typed.
    bool upperCase = false;
    // Empty captions give "&OK", "&Cancel" and "&Help".
    PString okCaption{};
    PString cancelCaption{};
    PString helpCaption{};
    PString initialText{};
    // nullptr: only the mode's class is typed.
    const InputLanguage* language = nullptr;
};

// How the input line behaves for the program that uses it; the program hands its rules over
// once at start (the defaults stand until then).
struct InputLineRules {
    // false: the three flags are cleared at the start and OK (not Tab) sets okPressed.
    // true: okPressed is an option (see InputPane) and stays as it is; OK and Tab clear
    // cancelPressed and helpPressed, cancel and help set their own flag and clear the other.
    bool okPressedDrawsWell = false;
    // kInputBracketed, kInputClock and kInputHidden all take letters, blank and "/", and
    // nothing is hidden.
    bool highModesTakeNames = false;
};

void SetInputLineRules(const InputLineRules& rules);

// Where the dialog takes a click on a button w pixels wide drawn at its corner: from 4 pixels
// left of the button to 4 pixels short of its right, 24 pixels down from its top.
constexpr ClickBox InputButtonBox(int w) {
    return {-4, 0, w - 4, 24};
}

// Whether typing the byte in a field of that mode adds it (under the rules handed over).
bool InputModeTakes(int mode, uint8_t byte);

// Whether typing the key adds it to a line of that language, and as which byte.
bool InputLanguageTypes(const InputLanguage& language, int key, uint8_t& letter);
// a-z, then the language's small letters, to capitals; every other byte unchanged.
uint8_t LanguageUpCase(const InputLanguage& language, uint8_t ch);

// Edits one line at the field (x, y), 8 * maxLen + 8 pixels wide and 12 high, with OK at
// (okX, buttonsY) and cancel at (cancelX, buttonsY); typing appends characters of the mode's
// class (and the language's letters) and Backspace takes the last one back. out receives the
// text, or an empty text on cancel; Ctrl+Q leaves out untouched unless the language cancels
// with it. Text in the field's own colour is not drawn: it would leave no pixel, and a hidden
// entry would reach the trace.
void InputDialog(PString& out, int x, int y, int okX, int cancelX, int buttonsY,
                 const InputDialogOptions& options, InputPane& inputPane);

uint8_t InputCancelled(InputPane& inputPane);
