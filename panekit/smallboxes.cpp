// The kit's small standard boxes: about, farewell, warning and information, and the bullet.
#include "panekit/smallboxes.h"

#include "panekit/buttons.h"
#include "panekit/click_box.h"
#include "panekit/frames.h"
#include "panekit/helpers.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/pictures.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/program_texts.h"
#include "panekit/screen.h"
#include "panekit/text.h"

namespace {

using paint::Disc;

constexpr uint8_t kAboutKey = 0x3C;

consteval PString Scrambled(PString plain) {
    for (int i = 0; i < plain.length; ++i)
        plain.chars[i] = static_cast<char>(static_cast<uint8_t>(plain.chars[i]) + kAboutKey);
    return plain;
}

enum AboutText {
    kTitle,
    kCaption,
    kVersion,
    kVersionPrefix,
    kVersionSuffix,
};

constexpr PString kAboutTexts[] = {
    Scrambled(PString("About")),        Scrambled(PString("&OK!")), Scrambled(PString("1.00")),
    Scrambled(PString("Version no. ")), Scrambled(PString("PL")),
};
static_assert(kAboutTexts[kTitle].length == 5 && kAboutTexts[kCaption].length == 4 &&
              kAboutTexts[kVersion].length == 4 && kAboutTexts[kVersionPrefix].length == 12 &&
              kAboutTexts[kVersionSuffix].length == 2);

PString AboutTextOf(AboutText which) {
    PString out;
    Unscramble(out, kAboutTexts[which], kAboutKey, 1);
    return out;
}

PString OrDefault(const PString& text, AboutText which) {
    return text.Empty() ? AboutTextOf(which) : text;
}

// One frame of the emblem: two ellipses turning about a fixed ring; erasing leaves the ring.
void DrawEmblem(int cx, int cy, int i, bool erase) {
    bgi::setcolor(erase ? bgi::LIGHTGRAY : bgi::BLUE);
    bgi::ellipse(cx, cy, 0, 360, 16, i);
    bgi::setcolor(erase ? bgi::LIGHTGRAY : bgi::RED);
    bgi::ellipse(cx, cy, 0, 360, i, 16);
    if (erase) return;
    bgi::setcolor(bgi::BLACK);
    bgi::circle(cx, cy, 16);
}

// A warning shows the stop sign, an information the balls.
struct MessageLook {
    bool warning = true;
    bgi::Color frameColor = bgi::BLACK;
    bgi::Color closeColor = kLeaveDrawn;
};

void ShowMessageBox(int x, int y, const MessageLook& look, const PString& title,
                    const PString& message, Pane& pane) {
    const auto& [warning, frameColor, closeColor] = look;
    const PString text = message.Empty() ? PString("Be careful !!!") : message;
    const PString heading = !title.Empty() ? title : PString(warning ? "Warning!" : "Information!");
    int h = MessageBoxHeight(text.length);
    OpenPane(1, x, y, 422, h, {.frameColor = frameColor}, heading, pane);
    if (warning)
        DrawStopSign(x + 14, y + 63, pane);
    else
        DrawBallTree(x + 29, y + 43, pane);
    ConfineMouse(x, y, 422, h);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
    for (int line = 0; line < 3; ++line)
        DrawText(x + 69, y + 44 + 12 * line, SubPString(text, 1 + 42 * line, 42), pane);
    WaitOk(x + 156, y + h - 34, PString(), pane);
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}

} // namespace

void ShowAboutBox(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                  const AboutTexts& texts, Pane& pane) {
    const auto& [title, heading, lineB, versionPart, lineC, lineD] = texts;
    const PString caption = AboutTextOf(kCaption);

    PlacePane(x, y, 309, 172, frameColor, pane);
    ConfineMouse(x, y, 296, 172);
    UnfoldPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, SubPString(OrDefault(title, kTitle), 1, 28), pane);
    DrawRule(x + 5, y + 25, 299, pane);
    DrawRule(x + 5, y + 134, 299, pane);
    OkButton(x + 111, y + 139, 59, 0, 0, caption, pane);

    SetTextStyle(bgi::DEFAULT_FONT, 0, 4, pane);
    ShadowText(x + 8, y + 33, bgi::BLUE, SubPString(OrDefault(heading, kTitle), 1, 9), pane);
    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, pane);
    PString version = AboutTextOf(kVersionPrefix);
    version.Append(SubPString(OrDefault(versionPart, kVersion), 1, 6));
    version.Append(' ');
    version.Append(AboutTextOf(kVersionSuffix));
    TypeText(x + 73, y + 83, bgi::BLACK, version, pane);
    TypeText(x + 66, y + 96, bgi::BLACK,
             SubPString(lineB.Empty() ? CurrentProgramTexts().aboutLineB : lineB, 1, 26), pane);
    TypeText(x + 66, y + 108, bgi::BLACK, SubPString(lineC, 1, 26), pane);
    TypeText(x + 66, y + 118, bgi::BLACK, SubPString(lineD, 1, 26), pane);

    const int cx = x + 39, cy = y + 99;
    int i = 0, step = 1;
    ShowMouse();
    bool turned = false;
    const auto turn = [&] {
        // The emblem swings to and fro between its first and its last angle.
        if (turned) {
            i += step;
            if (i == 15 || i == 0) step = -step;
        }
        turned = true;
        HideMouse();
        DrawEmblem(cx, cy, i, false);
        ShowMouse();
        dos::Delay(11);
        HideMouse();
        DrawEmblem(cx, cy, i, true);
        ShowMouse();
        return LoopStep::kWaitOn;
    };
    const auto click = [&] {
        return ClickedInBox(x, y, kAboutButtonBox) ? LoopStep::kDone : LoopStep::kWaitOn;
    };
    const auto key = [&](int k) {
        if (k == kKeyCtrlQ) ShutdownScreen();
        if (IsHotKey(caption, k, pane)) return LoopStep::kDone;
        if (k != kKeyEnter && k != kKeySpace && k != kKeyEsc) return LoopStep::kWaitOn;
        HideMouse();
        Disc(bgi::LIGHTGRAY, cx, cy, 17);
        ShowMouse();
        return LoopStep::kDone;
    };
    RunModalLoop({}, turn, click, key);
    HideMouse();
    OkButton(x + 111, y + 139, 59, 0, 1, caption, pane);
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}

void AskFarewell(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                 const FarewellTexts& texts, Pane& pane) {
    const auto& [title, question, okCaption, noCaption] = texts;
    PlacePane(x, y, 277, 116, frameColor, pane);
    ConfineMouse(x, y, 277, 116);
    const PString heading = title.Empty() ? PString("Good-Bye!") : title;
    const PString text = question.Empty() ? PString("Are you sure ?") : question;
    UnfoldPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, SubPString(heading, 1, 26), pane);
    DrawRule(x + 5, y + 25, 267, pane);
    DrawBallTree(x + 39, y + 46, pane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
    DrawText(x + 77, y + 53, SubPString(text, 1, 22), pane);
    if (AskOkNo(x + 77, x + 166, y + 77, okCaption, noCaption, pane) == kAnswerOk) ShutdownScreen();
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}

int MessageBoxHeight(int length) {
    if (length <= 42) return 106;
    return length <= 86 ? 116 : 127;
}

void ShowWarningBox(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                    const PString& title, const PString& message, Pane& pane) {
    ShowMessageBox(x, y, {.frameColor = frameColor, .closeColor = closeColor}, title, message,
                   pane);
}

void ShowInformationBox(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                        const PString& title, const PString& message, Pane& pane) {
    ShowMessageBox(x, y, {.warning = false, .frameColor = frameColor, .closeColor = closeColor},
                   title, message, pane);
}

void DrawBullet(int x, int y, int radius, bgi::Color color) {
    bgi::setcolor(bgi::BLACK);
    bgi::circle(x, y, radius);
    Disc(color, x, y, radius - 1);
}
