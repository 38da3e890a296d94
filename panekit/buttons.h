// Buttons with icons, the OK and OK/No waits, radio buttons and the blinking caret.
#pragma once

#include <cstdint>

#include "panekit/click_box.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// The radio buttons' caption colours.
struct RadioColors {
    bgi::Color hotColor = bgi::YELLOW;
    bgi::Color textColor = bgi::BLACK;
};

// Outline in frameColor and a grey face.
void DrawButtonFace(int x, int y, int w, int h, bgi::Color frameColor);
// Two pixels light over dark; pressed swaps them.
void DrawButtonBevel(int x, int y, int w, int h, int pressed);
// h <= 0 means 24. Face, bevel as pressed, 44 ms, then raised again: a press is a short flash.
void FlashButton(int x, int y, int w, int h, bgi::Color frameColor, int pressed, Pane& pane);
// Colour 0 when focused, 7 (the face) to erase.
void DrawFocusDots(int x, int y, int w, int h, int focused, Pane& pane);
// Whether a button shows the focus dots and is drawn pushed in; the default is neither.
struct ButtonState {
    int focused = 0;
    int pressed = 0;
};
// h <= 0 means 24; the caption starts 29 pixels right of x, room for an icon before it.
void DrawButton(int x, int y, int w, int h, bgi::Color frameColor, ButtonState state,
                const PString& caption, Pane& pane);
void OkButton(int x, int y, int w, int focused, int pressed, const PString& caption, Pane& pane);
void CancelButton(int x, int y, int w, int focused, int pressed, const PString& caption,
                  Pane& pane);
void NoButton(int x, int y, int w, int focused, int pressed, const PString& caption, Pane& pane);
// The first character of letter, upper-cased, in a ring of ringColor.
void LetterButton(int x, int y, int w, bgi::Color ringColor, ButtonState state,
                  const PString& letter, const PString& caption, Pane& pane);
void PictureButton(int x, int y, int w, int focused, int pressed, const PString& caption,
                   Pane& pane);

// Icons, placed as the buttons place them.
void DrawRing(int x, int y, bgi::Color color);
void DrawTick(int x, int y);
void DrawCross(int x, int y);
void DrawSlashedRing(int x, int y);
void DrawRingLetter(int x, int y, bgi::Color color, uint8_t letter);

// Where the waits take a click on a button face w pixels wide drawn at their corner: from 5 pixels
// left of the face to 24 pixels below its top.
constexpr ClickBox WaitButtonBox(int w) {
    return {-5, 0, w - 4, 24};
}
// The face width of WaitOk and AskOkNo for a caption of that many characters (the longer one).
int IconButtonWidth(int caption_length);

// One OK button until it is clicked or Esc, Enter, Space, Ctrl+Q or its hot letter; returns 1.
// An empty caption becomes "&OK!".
int WaitOk(int x, int y, const PString& caption, Pane& pane);
// What AskOkNo returns.
enum OkNoAnswer : int {
    kAnswerStopped = 0, // Ctrl+Q
    kAnswerOk = 1,
    kAnswerNo = 2,
};

// OK and No side by side until one is chosen. Empty captions become "&OK!", "&No".
int AskOkNo(int okX, int noX, int y, const PString& okCaption, const PString& noCaption,
            Pane& pane);

void SetRadioColors(bgi::Color hotColor, bgi::Color textColor, RadioColors& rec);
// One radio button centred at (x, y), its caption to the right; returns checked.
int DrawRadio(int x, int y, int checked, const PString& caption, RadioColors& rec);

// Two vertical lines at x + dx, from y to y + h.
void DrawCaret(bgi::Color color, int x, int y, int h, int dx, Pane& pane);
// Called on every pass of a waiting loop: the first hundredths digit of the time text (TimeText)
// 9 draws the caret in onColor, 4 erases it in offColor, so it blinks once a second.
void BlinkCaret(int x, int y, bgi::Color offColor, bgi::Color onColor, int dx, Pane& pane);
