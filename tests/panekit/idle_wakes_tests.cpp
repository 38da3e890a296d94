// What a waiting screen that shows the clock asks the idle window to wake for: a caret's blink,
// a clock's next minute, and nothing for a screen that shows no time.
#include <gtest/gtest.h>

#include <functional>

#include "panekit/buttons.h"
#include "panekit/clockbox.h"
#include "panekit/pickmenu.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/system.h"
#include "panekit/pstring.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

// Lets virtual time pass until the time of day is a whole minute plus ms_into_minute.
void LandAt(int ms_into_minute) {
    int64_t into = platform::ClockNowMs() % 60000;
    dos::Delay(static_cast<int>((ms_into_minute - into + 60000) % 60000));
}

// The wake asked for, as the time of day it names in ms into the minute (60000: the next
// minute); -1 when none.
int WakeIntoMinute() {
    int64_t wake = platform::ClockWakeMs();
    if (wake < 0) return -1;
    int64_t clockAtWake = platform::ClockNowMs() + (wake - VirtualMs());
    int into = static_cast<int>(clockAtWake % 60000);
    return into == 0 ? 60000 : into;
}

class IdleWakesTest : public ScreenTest {};

TEST_F(IdleWakesTest, ScreensAskToWakeWhenWhatTheyShowFromTheClockChanges) {
    Pane pane;
    MenuBox menu;
    SetMenuItem(0, "&Jeden"_mz, menu);
    SetMenuItem(1, "&Dwa"_mz, menu);
    ClockRecord clock;
    SetClockPlacement(99, 44, bgi::BLUE, kLeaveDrawn, clock);
    struct Case {
        const char* what;
        int landMs;
        std::function<void()> show;
        int expectedWake; // ms into the minute
    } cases[] = {
        {"a caret, before it goes off", 12250,
         [&] { BlinkCaret(100, 100, bgi::LIGHTGRAY, bgi::BLACK, 0, pane); }, 12400},
        {"a caret, before it comes on", 12650,
         [&] { BlinkCaret(100, 100, bgi::LIGHTGRAY, bgi::BLACK, 0, pane); }, 12900},
        {"a menu's clock of hours and minutes", 12250,
         [&] {
             QueueInput("key Esc\n");
             PickMenu(100, 50, 10, 80, {.withClock = 1, .frameColor = bgi::BLACK}, "Menu"_mz, menu);
         },
         60000},
        {"a menu's clock wiped at the full minute, drawn again", 250,
         [&] {
             QueueInput("key Esc\n");
             PickMenu(100, 50, 10, 80, {.withClock = 1, .frameColor = bgi::BLACK}, "Menu"_mz, menu);
         },
         1000},
        {"a menu without a clock", 12250,
         [&] {
             QueueInput("key Esc\n");
             PickMenu(100, 50, 10, 80, {.frameColor = bgi::BLACK}, "Menu"_mz, menu);
         },
         -1},
        {"the Date & Time box", 12250,
         [&] {
             QueueInput("key Esc\n");
             RunDateTimeDialog(PString(), PString(), PString(), PString(), PString(), clock);
         },
         60000},
    };
    for (const Case& c : cases) {
        ClearInput();
        LandAt(c.landMs);
        platform::ClearClockWake();
        c.show();
        EXPECT_EQ(WakeIntoMinute(), c.expectedWake) << c.what;
    }
}

} // namespace
