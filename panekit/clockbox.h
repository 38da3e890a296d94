// The Date & Time dialog: today's month and day and the time in seven-segment digits.
#pragma once

#include <cstdint>

#include "panekit/click_box.h"
#include "panekit/inputline.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// The dialog's window, its button's record and the settings it keeps between openings.
// The dialog's button, from its corner.
constexpr ClickBox kDateTimeButtonBox = {206, 179, 274, 203};

struct ClockRecord {
    Pane pane;
    InputPane inputPane;
    bgi::Color offColor = bgi::DARKGRAY; // unlit segments
    bgi::Color onColor = bgi::YELLOW;    // lit segments and separators
    int16_t dialogX = 99, dialogY = 44;
    bgi::Color frameColor = bgi::BLUE;
    // Fills the window when it closes; kLeaveDrawn leaves it on screen.
    bgi::Color closeColor = bgi::BLACK;
};

void SetClockColors(bgi::Color offColor, bgi::Color onColor, ClockRecord& record);
void SetClockPlacement(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                       ClockRecord& record);

// Until its button is clicked or O, Esc or Enter; the time follows each new minute. Empty texts
// take "Date & Time", "Date:", "Time:", "Day: " and "Month: " with today's names.
void RunDateTimeDialog(const PString& title, const PString& dateLabel, const PString& timeLabel,
                       const PString& dayLine, const PString& monthLine, ClockRecord& record);

// One bar: 34 x 5 pixels from (x, y + 2), or 5 x 30 pixels centred on column x.
void DrawSegmentH(int x, int y, bgi::Color color);
void DrawSegmentV(int x, int y, bgi::Color color);
// All seven bars unlit, then a digit 0-9 lit; any other value stays dark.
void DrawSegmentDigit(int x, int y, int digit, ClockRecord& record);
// 0-99 in two places 44 pixels apart without a leading zero; other values stay dark.
void DrawTwoDigits(int x, int y, int value, ClockRecord& record);
// "HH:MM" or "MM-DD": two numbers with a colon or a dash between them.
void DrawClockPair(int x, int y, const PString& text, ClockRecord& record);
