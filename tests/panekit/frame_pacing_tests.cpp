// When a backend that shows a picture presents, and how long its idle polls sleep.
#include <gtest/gtest.h>

#include <vector>

#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/frame_pacing.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/system.h"
#include "tests/support/headless_session.h"

namespace {

using namespace platform;

TEST(FramePacingTest, AChangedPageIsPresentedAFrameAfterTheLastPresent) {
    TakeVisibleChanged();
    FramePacing pacing;
    NotePresented(100, pacing);
    EXPECT_FALSE(FrameDue(110, pacing)) << "nothing changed";
    MarkVisibleChanged();
    EXPECT_FALSE(FrameDue(110, pacing)) << "10 ms after the last present";
    EXPECT_EQ(MsUntilFrameDue(1000, 110, pacing), 6);
    EXPECT_EQ(MsUntilFrameDue(3, 110, pacing), 3) << "a shorter wait stays shorter";
    EXPECT_TRUE(FrameDue(116, pacing));
    NotePresented(116, pacing);
    EXPECT_FALSE(FrameDue(300, pacing)) << "presented, and no change since";
    EXPECT_EQ(MsUntilFrameDue(1000, 300, pacing), 1000) << "no frame pending: sleep on";
    PresentWanted(pacing);
    EXPECT_TRUE(FrameDue(300, pacing)) << "a window that lost its picture";
}

// Lets virtual time pass until the clock's time of day is a whole minute plus ms_into_minute.
void LandAt(int ms_into_minute) {
    int64_t into = ClockNowMs() % 60000;
    dos::Delay(static_cast<int>((ms_into_minute - into + 60000) % 60000));
}

TEST(FramePacingTest, AnIdlePollSleepsUntilAnEventUnlessAButtonIsHeldOrTheClockAsked) {
    ClearInput();
    ClearClockWake();
    const int64_t now = VirtualMs();
    EXPECT_EQ(IdleWaitMs(false, now), kUntilEvent) << "nothing on screen can change";
    EXPECT_EQ(IdleWaitMs(true, now), kFrameMs) << "a loop acts on the held button";
    EXPECT_FALSE(PassStillToReadClock(now));
    // Reading the clock alone asks for nothing: only what a screen shows from it does.
    dos::GetTime();
    EXPECT_EQ(IdleWaitMs(false, now), kUntilEvent);

    FramePacing pacing;
    PresentWanted(pacing);
    NotePresented(now, pacing);
    PresentWanted(pacing);
    EXPECT_EQ(MsUntilFrameDue(kUntilEvent, now + 6, pacing), 10) << "a pending frame still goes";
}

TEST(FramePacingTest, AnIdlePollWakesWhenWhatTheClockShowsChanges) {
    struct Step {
        int every, at;
    };
    struct Case {
        const char* what;
        int landMs; // into the minute
        std::vector<Step> asked;
        int expectedWait;
    } cases[] = {
        {"a caret off at .400", 12250, {{500, 400}}, 150},
        {"a caret on at .900", 12650, {{500, 400}}, 250},
        {"on a change the next one", 12400, {{500, 400}}, 500},
        {"a clock of hours and minutes", 12250, {{60000, 0}}, 47750},
        {"a wiped clock drawn in the next second", 250, {{1000, 0}}, 750},
        {"the earliest of two", 12250, {{60000, 0}, {500, 400}}, 150},
        {"the earliest of two, asked the other way", 12250, {{500, 400}, {60000, 0}}, 150},
    };
    for (const Case& c : cases) {
        ClearInput();
        ClearClockWake();
        LandAt(c.landMs);
        for (const Step& step : c.asked)
            dos::WakeWhenClockReaches(step.every, step.at);
        EXPECT_EQ(IdleWaitMs(false, VirtualMs()), c.expectedWait) << c.what;
        EXPECT_FALSE(PassStillToReadClock(VirtualMs())) << c.what << ": not woken yet";
    }
}

TEST(FramePacingTest, AWakeThatCameGivesOnePassWithoutSleepAndThenLapses) {
    ClearInput();
    ClearClockWake();
    LandAt(100);
    dos::WakeWhenClockReaches(500, 400);
    dos::Delay(300);
    // Woken, the pass polls once more before it draws from the clock again.
    EXPECT_TRUE(PassStillToReadClock(VirtualMs()));
    EXPECT_FALSE(PassStillToReadClock(VirtualMs()));
    // The screen that asked is gone: nothing wakes the next one.
    EXPECT_EQ(IdleWaitMs(false, VirtualMs()), kUntilEvent);

    // A wake gone by is replaced by a later one, not kept as the earliest.
    dos::WakeWhenClockReaches(500, 400);
    dos::Delay(600);
    dos::WakeWhenClockReaches(60000, 0);
    EXPECT_EQ(IdleWaitMs(false, VirtualMs()), 60000 - 1000);
}

} // namespace
