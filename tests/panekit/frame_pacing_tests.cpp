// When a backend that shows a picture presents, and how long its idle polls sleep.
#include <gtest/gtest.h>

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

TEST(FramePacingTest, AnIdlePollRestsUnlessAButtonIsHeldOrTheClockIsFollowed) {
    ClearInput();
    FramePacing pacing;
    // Land 30 ms past a tenth of a second, long after any clock reading.
    dos::Delay(200);
    dos::Delay(MsUntilNextTenth() + 30);
    const int64_t now = VirtualMs();
    EXPECT_EQ(IdleWaitMs(false, now, pacing), kRestingWaitMs);
    EXPECT_EQ(IdleWaitMs(true, now, pacing), kFrameMs);
    EXPECT_FALSE(PassStillToReadClock(now, pacing)) << "no sleep for the clock yet";

    ClockNowMs();
    EXPECT_EQ(IdleWaitMs(false, now, pacing), 70) << "until the clock's next tenth";
    // Woken at that tenth, the pass that has not read the clock yet polls without sleeping,
    // once.
    dos::Delay(70);
    EXPECT_TRUE(PassStillToReadClock(VirtualMs(), pacing));
    EXPECT_FALSE(PassStillToReadClock(VirtualMs(), pacing));
}

TEST(FramePacingTest, APassThatReadTheClockAfterWakingMaySleepAgain) {
    ClearInput();
    FramePacing pacing;
    dos::Delay(MsUntilNextTenth() + 50);
    ClockNowMs();
    EXPECT_EQ(IdleWaitMs(false, VirtualMs(), pacing), 50);
    dos::Delay(50);
    ClockNowMs();
    EXPECT_FALSE(PassStillToReadClock(VirtualMs(), pacing));
}

// A caret (500, 400) and a clock of minutes (60000, 0) wake their waits only when they change;
// a reading of the clock that said nothing falls back to the tenths.
TEST(FramePacingTest, ADrawingThatSaysWhenItChangesSleepsUntilThen) {
    ClearInput();
    const struct {
        int period, phase;
        int at;       // ms into the period when the clock is read
        int expected; // the idle wait
    } cases[] = {
        {500, 400, 430, 470}, {500, 400, 390, 10},      {500, 400, 400, 500},
        {500, 400, 899, 1},   {60000, 0, 12345, 47655},
    };
    for (const auto& c : cases) {
        FramePacing pacing;
        // Land `at` ms into the period of the clock's own time.
        const int into = static_cast<int>(((ClockNowMs() % c.period) + c.period) % c.period);
        dos::Delay((c.at - into + 2 * c.period) % c.period);
        ClockNowMs();
        dos::WakeAtClockPhase(c.period, c.phase);
        EXPECT_EQ(IdleWaitMs(false, VirtualMs(), pacing), c.expected) << c.period << " " << c.at;
        dos::Delay(c.expected);
        EXPECT_TRUE(PassStillToReadClock(VirtualMs(), pacing)) << "woken for the change";
    }

    FramePacing pacing;
    dos::Delay(MsUntilNextTenth() + 20);
    ClockNowMs();
    dos::WakeAtClockPhase(500, 400);
    dos::Delay(5);
    ClockNowMs(); // read again, nothing said
    EXPECT_EQ(IdleWaitMs(false, VirtualMs(), pacing), 75) << "the next tenth";
}

} // namespace
