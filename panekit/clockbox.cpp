// The Date & Time dialog: today's month and day and the time in seven-segment digits.
#include "panekit/clockbox.h"

#include "panekit/buttons.h"
#include "panekit/click_box.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/paint.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

using paint::Disc;
using paint::Line;

enum Segment : uint8_t {
    kSegA = 1 << 0, // top
    kSegB = 1 << 1, // upper right
    kSegC = 1 << 2, // lower right
    kSegD = 1 << 3, // bottom
    kSegE = 1 << 4, // lower left
    kSegF = 1 << 5, // upper left
    kSegG = 1 << 6, // middle
};

constexpr uint8_t kDigitSegments[10] = {
    kSegA | kSegB | kSegC | kSegD | kSegE | kSegF,
    kSegB | kSegC,
    kSegA | kSegB | kSegD | kSegE | kSegG,
    kSegA | kSegB | kSegC | kSegD | kSegG,
    kSegB | kSegC | kSegF | kSegG,
    kSegA | kSegC | kSegD | kSegF | kSegG,
    kSegA | kSegC | kSegD | kSegE | kSegF | kSegG,
    kSegA | kSegB | kSegC,
    kSegA | kSegB | kSegC | kSegD | kSegE | kSegF | kSegG,
    kSegA | kSegB | kSegC | kSegD | kSegF | kSegG,
};

constexpr uint8_t kAllSegments = 0x7F;
// The dark digit place.
constexpr int kNoDigit = 255;
constexpr int kPlaceGap = 44;
constexpr int kSecondNumberDx = 122;

constexpr int kWidth = 504, kHeight = 211;
constexpr int kButtonDx = 211, kButtonDy = 179, kButtonW = 66;
constexpr int kTimeDx = 276, kPairDy = 51;
constexpr int kMsPerMinute = 60000;

void DrawSegments(int x, int y, uint8_t segments, bgi::Color color) {
    if (segments & kSegA) DrawSegmentH(x, y, color);
    if (segments & kSegF) DrawSegmentV(x, y + 6, color);
    if (segments & kSegG) DrawSegmentH(x, y + 33, color);
    if (segments & kSegB) DrawSegmentV(x + 33, y + 6, color);
    if (segments & kSegE) DrawSegmentV(x, y + 39, color);
    if (segments & kSegC) DrawSegmentV(x + 33, y + 39, color);
    if (segments & kSegD) DrawSegmentH(x, y + 66, color);
}

bool IsDigitChar(uint8_t c) {
    return c >= '0' && c <= '9';
}

// The text's last five characters: "MM-DD" of "YYYY-MM-DD" also for years of fewer digits.
PString MonthAndDay(const PString& dateText) {
    return SubPString(dateText, dateText.length - 4, 5);
}

PString CurrentHourMinute(Pane& pane) {
    PString time;
    TimeText(time, pane);
    return SubPString(time, 1, 5);
}

void DrawGroupBox(int x, int y, const PString& label, Pane& pane) {
    PlaceGroup(x, y, 235, 99, pane);
    DrawGroup(pane);
    GroupTitle(label, pane);
    DrawBevel(x + 7, y + 7, 221, 85, 0, 0, pane);
}

bool ClickOnButton(int x, int y) {
    return ClickedInBox(x, y, kDateTimeButtonBox);
}

} // namespace

void SetClockColors(bgi::Color offColor, bgi::Color onColor, ClockRecord& record) {
    record.offColor = offColor;
    record.onColor = onColor;
}

void SetClockPlacement(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                       ClockRecord& record) {
    record.dialogX = static_cast<int16_t>(x);
    record.dialogY = static_cast<int16_t>(y);
    record.frameColor = frameColor;
    record.closeColor = closeColor;
}

void DrawSegmentH(int x, int y, bgi::Color color) {
    for (int i = 0; i <= 2; ++i) {
        Line(color, x + i, y + 4 - i, x + 33 - i, y + 4 - i);
        Line(color, x + i, y + 4 + i, x + 33 - i, y + 4 + i);
    }
}

void DrawSegmentV(int x, int y, bgi::Color color) {
    for (int i = 0; i <= 2; ++i) {
        Line(color, x + i, y + i, x + i, y + 29 - i);
        Line(color, x - i, y + i, x - i, y + 29 - i);
    }
}

void DrawSegmentDigit(int x, int y, int digit, ClockRecord& record) {
    DrawSegments(x, y, kAllSegments, record.offColor);
    if (digit >= 0 && digit <= 9) DrawSegments(x, y, kDigitSegments[digit], record.onColor);
}

void DrawTwoDigits(int x, int y, int value, ClockRecord& record) {
    DrawSegmentDigit(x, y, kNoDigit, record);
    DrawSegmentDigit(x + kPlaceGap, y, kNoDigit, record);
    if (value < 0 || value > 99) return;
    PString digits;
    IntText(digits, value);
    if (digits.length == 2) {
        DrawSegmentDigit(x, y, digits.At(1) - '0', record);
        DrawSegmentDigit(x + kPlaceGap, y, digits.At(2) - '0', record);
    } else {
        DrawSegmentDigit(x + kPlaceGap, y, digits.At(1) - '0', record);
    }
}

void DrawClockPair(int x, int y, const PString& text, ClockRecord& record) {
    if (text.length >= 3 && text.At(3) == ':') {
        Disc(record.onColor, x + 99, y + 21, 7);
        Disc(record.onColor, x + 99, y + 51, 7);
    } else if (text.length >= 3 && text.At(3) == '-') {
        DrawSegmentH(x + 82, y + 33, record.onColor);
    }
    // A number that is not two digits shows its places dark, not a guess.
    auto number = [&](int start) {
        PString part = SubPString(text, start, 2);
        if (part.length != 2 || !IsDigitChar(part.At(1)) || !IsDigitChar(part.At(2))) return -1;
        return static_cast<int>(TextInt(part));
    };
    DrawTwoDigits(x, y, number(1), record);
    DrawTwoDigits(x + kSecondNumberDx, y, number(4), record);
}

void RunDateTimeDialog(const PString& title, const PString& dateLabel, const PString& timeLabel,
                       const PString& dayLine, const PString& monthLine, ClockRecord& record) {
    Pane& pane = record.pane;
    Pane& buttonPane = record.inputPane.pane;
    const int x = record.dialogX, y = record.dialogY;
    ReadDate(pane);
    const PString shownTitle = title.Empty() ? PString("Date & Time") : title;
    const PString dateCaption = dateLabel.Empty() ? PString("Date:") : dateLabel;
    const PString timeCaption = timeLabel.Empty() ? PString("Time:") : timeLabel;
    const PString dayText = dayLine.Empty() ? PString("Day: ") + pane.dayName : dayLine;
    const PString monthText = monthLine.Empty() ? PString("Month: ") + pane.monthName : monthLine;

    OpenPane(0, x, y, kWidth, kHeight, {.frameColor = record.frameColor}, shownTitle, pane);
    ConfineMouse(x, y, kWidth, kHeight);
    DrawGroupBox(x + 9, y + 39, dateCaption, pane);
    DrawClockPair(x + 26, y + kPairDy, MonthAndDay(pane.dateText), record);
    DrawGroupBox(x + 259, y + 39, timeCaption, pane);
    PString shownTime = CurrentHourMinute(pane);
    DrawClockPair(x + kTimeDx, y + kPairDy, shownTime, record);

    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
    PaneText(0, 114, dayText, pane);
    PaneText(199, 114, monthText, pane);
    DrawRule(x + 12, y + 171, 477, pane);
    const PString caption("&OK");
    OkButton(x + kButtonDx, y + kButtonDy, kButtonW, 0, 0, caption, buttonPane);
    ShowMouse();

    const auto tick = [&] {
        // Only a new minute is drawn, so a waiting dialog sends no frames.
        PString now = CurrentHourMinute(pane);
        dos::WakeWhenClockReaches(kMsPerMinute, 0);
        if (!(now == shownTime)) {
            HideMouse();
            DrawClockPair(x + kTimeDx, y + kPairDy, now, record);
            shownTime = now;
            ShowMouse();
        }
        return LoopStep::kWaitOn;
    };
    const auto click = [&] {
        if (!ClickOnButton(x, y)) return LoopStep::kWaitOn;
        OkButton(x + kButtonDx, y + kButtonDy, kButtonW, 0, 1, caption, buttonPane);
        return LoopStep::kDone;
    };
    const auto key = [&](int k) {
        HideMouse();
        if (IsHotKey(caption, k, buttonPane) || k == kKeyEsc || k == kKeyEnter)
            return LoopStep::kDone;
        ShowMouse();
        return LoopStep::kWaitOn;
    };
    RunModalLoop({}, tick, click, key);
    HideMouse();
    if (record.closeColor != kLeaveDrawn) FillPane(record.closeColor, pane);
}
