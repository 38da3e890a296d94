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

constexpr int64_t kFrameMs = 16;     // at most about 60 presents a second
constexpr int kScriptPollMs = 5;     // a script's events on a real screen are looked at this often
constexpr int kRestingWaitMs = 1000; // longest idle sleep when nothing on screen can change

// Times are the backend's elapsed milliseconds.
struct FramePacing {
    bool framePending = false;
    int64_t lastPresentMs = 0;
    int64_t clockWakeMs = -1; // when the last idle sleep ends for the clock's next tenth
};

// Takes the visible page's change in; true when a frame should be presented now.
bool FrameDue(int64_t now_ms, FramePacing& pacing);
// A present just happened (or a full one is wanted: PresentWanted).
void NotePresented(int64_t now_ms, FramePacing& pacing);
void PresentWanted(FramePacing& pacing);
// How long a wait may block before a pending frame is due (never more than longest_ms).
int MsUntilFrameDue(int longest_ms, int64_t now_ms, const FramePacing& pacing);
// How long a poll that found nothing may sleep when no event comes: a script's next event, a
// loop acting on a held button, or a drawing that follows the clock (read on the last pass)
// each wake it sooner.
int IdleWaitMs(bool button_held, int64_t now_ms, FramePacing& pacing);
// Woken for the clock, a pass may poll once more (mouse, then keys) before it reads the clock
// again: that poll must not sleep through the next tenth.
bool PassStillToReadClock(int64_t now_ms, FramePacing& pacing);

} // namespace platform
