// chempad's one-line text entry: Polish letters typed with Alt and Ctrl, "O&K!" and "&Porzucić".
#pragma once

#include <cstdint>

#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// What one run of the line shows and takes; the defaults are a quiz's answer field (black on
// grey, as typed, starting empty).
struct PolishLineOptions {
    int maxLen = 10;
    bgi::Color backColor = bgi::LIGHTGRAY;
    bgi::Color textColor = bgi::BLACK;
    uint8_t upperCase = 0;
    PString initialText{};
};

// Edits one line in a field at (x, y), 8 * maxLen + 8 pixels wide and 12 high, with the OK and
// cancel buttons at (okX, buttonsY) and (cancelX, buttonsY). out := the text (upper-cased when
// upperCase is 1), or an empty text on cancel, Esc or Ctrl+Q. When textColor equals backColor
// nothing typed is drawn.
void PolishInputLine(PString& out, int x, int y, int okX, int cancelX, int buttonsY,
                     const PolishLineOptions& options, Pane& pane);

// The asking window's outline, what it leaves behind and the line's rules; the defaults are a
// search as typed in a black outline, left drawn.
struct AskTextOptions {
    uint8_t upperCase = 0;
    bgi::Color frameColor = bgi::BLACK;
    bgi::Color closeFill = kLeaveDrawn;
    PString initialText{};
};

// A small window with a title, a prompt and the line; widthChars is at least 25. closeFill
// kLeaveDrawn leaves the window drawn.
void AskText(PString& out, int x, int y, int widthChars, const PString& title,
             const PString& prompt, const AskTextOptions& options, Pane& pane);

// The line with its text at (x, y) and the cancel button 111 pixels right of OK.
void AnswerField(PString& out, int okX, int buttonsY, int x, int y,
                 const PolishLineOptions& options, Pane& pane);

// Whether typing the byte into the line adds it: the printable codes up to '}' and the
// eighteen Polish letters (the line stores control characters too, but no text names them).
bool PolishInputLineTakes(uint8_t byte);

// a-z and the nine Polish small letters to their capitals; every other byte unchanged.
uint8_t PolishUpCase(uint8_t ch);
void PolishUpperText(PString& out, const PString& text);
