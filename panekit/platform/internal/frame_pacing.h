// When a backend that shows a picture presents it and how long a waiting screen may sleep:
// at most about 60 frames a second, and an idle poll sleeps until the next event unless what is
// drawn could change sooner.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

namespace platform {

constexpr int64_t kFrameMs = 16; // at most about 60 presents a second
constexpr int kScriptPollMs = 5; // a script's events on a real screen are looked at this often
constexpr int kUntilEvent = -1;  // an idle sleep that only an event ends

// Times are the backend's elapsed milliseconds.
struct FramePacing {
    bool framePending = false;
    int64_t lastPresentMs = 0;
};

// Takes the visible page's change in; true when a frame should be presented now.
bool FrameDue(int64_t now_ms, FramePacing& pacing);
// A present just happened (or a full one is wanted: PresentWanted).
void NotePresented(int64_t now_ms, FramePacing& pacing);
void PresentWanted(FramePacing& pacing);
// How long a wait may block before a pending frame is due (never more than longest_ms;
// longest_ms kUntilEvent: no limit but the frame).
int MsUntilFrameDue(int longest_ms, int64_t now_ms, const FramePacing& pacing);
// How long a poll that found nothing may sleep when no event comes (kUntilEvent: until one
// does): a script's next event, a loop acting on a held button, or the time a drawing from the
// clock asked for (dos::WakeWhenClockReaches) each wake it sooner.
int IdleWaitMs(bool button_held, int64_t now_ms);
// Woken for the clock, the pass may poll once more before it draws from the clock again and
// asks for its next wake: that poll must not sleep. True once per wake that came.
bool PassStillToReadClock(int64_t now_ms);

} // namespace platform
