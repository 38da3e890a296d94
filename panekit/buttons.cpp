// Buttons with icons, the OK and OK/No waits, radio buttons and the blinking caret.
#include "panekit/buttons.h"

#include "panekit/click_box.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/text.h"

namespace {

using paint::Line;
using paint::Slice;

constexpr int kButtonHeight = 24;
constexpr int kFlashMs = 44;
constexpr int kCaretHeight = 11;
// The caret goes off 400 ms into each second and comes on 500 ms later.
constexpr int kCaretBlinkMs = 500;
constexpr int kCaretOffMs = 400;

bool LeftClickOn(int x, int y, int w) {
    return ClickedInBox(x, y, WaitButtonBox(w));
}

// The radio buttons draw their captions without a window of their own.
Pane& CaptionPane() {
    static Pane pane;
    return pane;
}

} // namespace

void DrawButtonFace(int x, int y, int w, int h, bgi::Color frameColor) {
    bgi::setcolor(frameColor);
    bgi::line(x, y, x + w, y);
    bgi::line(x, y, x, y + h);
    bgi::line(x, y + h, x + w, y + h);
    bgi::line(x + w, y, x + w, y + h);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
    bgi::bar(x + 3, y + 3, x + w - 3, y + h - 3);
}

void DrawButtonBevel(int x, int y, int w, int h, int pressed) {
    int x2 = x + w, y2 = y + h;
    bgi::Color light = pressed ? bgi::DARKGRAY : bgi::WHITE,
               dark = pressed ? bgi::WHITE : bgi::DARKGRAY;
    Line(light, x + 1, y + 1, x2 - 1, y + 1);
    Line(light, x + 1, y + 2, x2 - 2, y + 2);
    Line(light, x + 1, y + 1, x + 1, y2 - 1);
    Line(light, x + 2, y + 1, x + 2, y2 - 2);
    Line(dark, x2 - 2, y + 2, x2 - 2, y2 - 1);
    Line(dark, x2 - 1, y + 1, x2 - 1, y2 - 1);
    Line(dark, x + 2, y2 - 2, x2 - 2, y2 - 2);
    Line(dark, x + 1, y2 - 1, x2 - 2, y2 - 1);
}

void FlashButton(int x, int y, int w, int h, bgi::Color frameColor, int pressed, Pane&) {
    if (h <= 0) h = kButtonHeight;
    DrawButtonFace(x, y, w, h, frameColor);
    DrawButtonBevel(x, y, w, h, pressed);
    dos::Delay(kFlashMs);
    DrawButtonBevel(x, y, w, h, 0);
}

void DrawFocusDots(int x, int y, int w, int h, int focused, Pane&) {
    bgi::Color color = focused == 1 ? bgi::BLACK : bgi::LIGHTGRAY;
    int n = w / 2 - 2, m = h / 2 - 2;
    for (int i = 1; i <= n; ++i) {
        bgi::putpixel(x + 2 * i, y, color);
        bgi::putpixel(x + 2 * i, y + h - 7, color);
    }
    for (int j = 1; j <= m; ++j) {
        bgi::putpixel(x, y + 2 * j - 2, color);
        bgi::putpixel(x + 2 * n, y + 2 * j - 2, color);
    }
}

void DrawButton(int x, int y, int w, int h, bgi::Color frameColor, ButtonState state,
                const PString& caption, Pane& pane) {
    if (h <= 0) h = kButtonHeight;
    FlashButton(x, y, w, h, frameColor, state.pressed, pane);
    HotCaption(x + 17, y + 9, bgi::BLACK, bgi::YELLOW, caption, pane);
    DrawFocusDots(x + 4, y + 4, w - 4, h - 1, state.focused, pane);
}

void DrawRing(int x, int y, bgi::Color color) {
    bgi::setcolor(bgi::DARKGRAY);
    bgi::circle(x + 1, y + 1, 7);
    bgi::setcolor(color);
    bgi::circle(x, y, 7);
}

void DrawTick(int x, int y) {
    Line(bgi::DARKGRAY, x + 1, y + 2, x + 5, y + 6);
    Line(bgi::DARKGRAY, x + 5, y + 6, x + 16, y - 5);
    Line(bgi::GREEN, x, y, x + 4, y + 4);
    Line(bgi::GREEN, x + 5, y + 5, x + 16, y - 6);
}

void DrawCross(int x, int y) {
    Line(bgi::DARKGRAY, x, y + 1, x + 11, y + 12);
    Line(bgi::DARKGRAY, x, y + 12, x + 11, y + 1);
    Line(bgi::RED, x, y, x + 11, y + 11);
    Line(bgi::RED, x, y + 11, x + 11, y);
}

void DrawSlashedRing(int x, int y) {
    Line(bgi::DARKGRAY, x - 4, y + 6, x + 6, y - 4);
    DrawRing(x, y, bgi::RED);
    Line(bgi::RED, x - 5, y + 5, x + 5, y - 5);
}

void DrawRingLetter(int x, int y, bgi::Color color, uint8_t letter) {
    DrawRing(x, y, color);
    const char text[1] = {static_cast<char>(letter)};
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(bgi::BLACK);
    bgi::outtextxy(x - 2, y - 2, {text, 1});
    bgi::setcolor(color);
    bgi::outtextxy(x - 3, y - 3, {text, 1});
}

void OkButton(int x, int y, int w, int focused, int pressed, const PString& caption, Pane& pane) {
    DrawButton(x, y, w, kButtonHeight, bgi::BLACK, {.focused = focused, .pressed = pressed},
               caption, pane);
    DrawTick(x + 8, y + 12);
}

void CancelButton(int x, int y, int w, int focused, int pressed, const PString& caption,
                  Pane& pane) {
    DrawButton(x, y, w, kButtonHeight, bgi::BLACK, {.focused = focused, .pressed = pressed},
               caption, pane);
    DrawCross(x + 9, y + 6);
}

void NoButton(int x, int y, int w, int focused, int pressed, const PString& caption, Pane& pane) {
    DrawButton(x, y, w, kButtonHeight, bgi::BLACK, {.focused = focused, .pressed = pressed},
               caption, pane);
    DrawSlashedRing(x + 14, y + 11);
}

void LetterButton(int x, int y, int w, bgi::Color ringColor, ButtonState state,
                  const PString& letter, const PString& caption, Pane& pane) {
    DrawButton(x, y, w, kButtonHeight, bgi::BLACK, state, caption, pane);
    uint8_t first = letter.Empty() ? ' ' : UpCaseChar(letter.At(1));
    DrawRingLetter(x + 14, y + 11, ringColor, first);
}

void PictureButton(int x, int y, int w, int focused, int pressed, const PString& caption,
                   Pane& pane) {
    DrawButton(x, y, w, kButtonHeight, bgi::BLACK, {.focused = focused, .pressed = pressed},
               caption, pane);
    DrawRingLetter(x + 14, y + 12, bgi::BLUE, 'P');
}

int WaitOk(int x, int y, const PString& caption, Pane& pane) {
    const PString text = caption.Empty() ? PString("&OK!") : caption;
    const int w = IconButtonWidth(text.length);
    OkButton(x, y, w, 0, 0, text, pane);
    ShowMouse();
    RunModalLoop(
        {}, NoIdleWork, [&] { return LeftClickOn(x, y, w) ? LoopStep::kDone : LoopStep::kWaitOn; },
        [&](int k) {
            const bool ends = k == kKeyEsc || k == kKeyEnter || k == kKeySpace || k == kKeyCtrlQ ||
                              IsHotKey(text, k, pane);
            return ends ? LoopStep::kDone : LoopStep::kWaitOn;
        });
    // The flash is shown with the cursor still up; hiding it then ends the wait.
    OkButton(x, y, w, 0, 1, text, pane);
    HideMouse();
    return 1;
}

namespace {

// The two buttons of AskOkNo and the focus between them.
struct OkNoPair {
    int okX, noX, y, w;
    PString ok, no;
    Pane& pane;
    int focus = kAnswerOk;
};

void DrawOk(const OkNoPair& p, int focused, int pressed) {
    OkButton(p.okX, p.y, p.w, focused, pressed, p.ok, p.pane);
}

void DrawNo(const OkNoPair& p, int focused, int pressed) {
    NoButton(p.noX, p.y, p.w, focused, pressed, p.no, p.pane);
}

// A click or a hot letter moves the focus to the chosen button before it flashes.
int Choose(const OkNoPair& p, int answer) {
    if (answer == kAnswerOk) {
        DrawNo(p, 0, 0);
        DrawOk(p, 1, 1);
    } else {
        DrawOk(p, 0, 0);
        DrawNo(p, 1, 1);
    }
    return answer;
}

// The answer a key gives, or -1 for a key that only moves the focus (Tab) or does nothing.
int OkNoKeyAnswer(int k, OkNoPair& p) {
    if (k == kKeyEnter || k == kKeySpace) {
        if (p.focus == kAnswerOk)
            DrawOk(p, 1, 1);
        else
            DrawNo(p, 1, 1);
        return p.focus;
    }
    if (IsHotKey(p.ok, k, p.pane)) return Choose(p, kAnswerOk);
    if (IsHotKey(p.no, k, p.pane) || k == kKeyEsc) return Choose(p, kAnswerNo);
    if (k == kKeyCtrlQ) return kAnswerStopped;
    if (k == kKeyTab) {
        p.focus = p.focus == kAnswerOk ? kAnswerNo : kAnswerOk;
        HideMouse();
        DrawOk(p, p.focus == kAnswerOk, 0);
        DrawNo(p, p.focus == kAnswerNo, 0);
        ShowMouse();
    }
    return -1;
}

} // namespace

int AskOkNo(int okX, int noX, int y, const PString& okCaption, const PString& noCaption,
            Pane& pane) {
    OkNoPair pair{okX,
                  noX,
                  y,
                  0,
                  okCaption.Empty() ? PString("&OK!") : okCaption,
                  noCaption.Empty() ? PString("&No") : noCaption,
                  pane};
    pair.w = IconButtonWidth(pair.ok.length > pair.no.length ? pair.ok.length : pair.no.length);
    DrawOk(pair, 1, 0);
    DrawNo(pair, 0, 0);
    ShowMouse();
    int result = -1;
    const auto click = [&] {
        if (LeftClickOn(okX, y, pair.w))
            result = Choose(pair, kAnswerOk);
        else if (LeftClickOn(noX, y, pair.w))
            result = Choose(pair, kAnswerNo);
        return result < 0 ? LoopStep::kWaitOn : LoopStep::kDone;
    };
    const auto key = [&](int k) {
        result = OkNoKeyAnswer(k, pair);
        return result < 0 ? LoopStep::kWaitOn : LoopStep::kDone;
    };
    RunModalLoop({}, NoIdleWork, click, key);
    HideMouse();
    return result;
}

void SetRadioColors(bgi::Color hotColor, bgi::Color textColor, RadioColors& rec) {
    rec.hotColor = hotColor;
    rec.textColor = textColor;
}

int DrawRadio(int x, int y, int checked, const PString& caption, RadioColors& rec) {
    Slice(bgi::WHITE, x, y, 223, 360, 7);
    Slice(bgi::WHITE, x, y, 0, 33, 7);
    bgi::setcolor(bgi::LIGHTGRAY);
    bgi::circle(x, y, 5);
    Slice(bgi::DARKGRAY, x, y, 44, 222, 7);
    Slice(bgi::WHITE, x, y, 0, 360, 4);
    HotCaption(x, y - 3, rec.textColor, rec.hotColor, caption, CaptionPane());
    if (checked == 1) Slice(bgi::BLACK, x, y, 0, 360, 2);
    return checked;
}

void DrawCaret(bgi::Color color, int x, int y, int h, int dx, Pane&) {
    Line(color, x + dx, y, x + dx, y + h);
    Line(color, x + dx + 1, y, x + dx + 1, y + h);
}

void BlinkCaret(int x, int y, bgi::Color offColor, bgi::Color onColor, int dx, Pane& pane) {
    PString time;
    TimeText(time, pane);
    dos::WakeWhenClockReaches(kCaretBlinkMs, kCaretOffMs);
    if (time.length < 10) return;
    if (time.At(10) == '9')
        DrawCaret(onColor, x, y, kCaretHeight, dx, pane);
    else if (time.At(10) == '4')
        DrawCaret(offColor, x, y, kCaretHeight, dx, pane);
}

// Icon buttons are as wide as the caption plus room for the icon and the edges.
int IconButtonWidth(int caption_length) {
    return 8 * caption_length + 36;
}
