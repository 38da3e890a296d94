#include "panekit/platform/internal/frame_pacing.h"

#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/script.h"

namespace platform {

bool FrameDue(int64_t now_ms, FramePacing& pacing) {
    if (TakeVisibleChanged()) pacing.framePending = true;
    return pacing.framePending && now_ms - pacing.lastPresentMs >= kFrameMs;
}

void NotePresented(int64_t now_ms, FramePacing& pacing) {
    pacing.framePending = false;
    pacing.lastPresentMs = now_ms;
}

void PresentWanted(FramePacing& pacing) {
    pacing.framePending = true;
}

int MsUntilFrameDue(int longest_ms, int64_t now_ms, const FramePacing& pacing) {
    if (!pacing.framePending) return longest_ms;
    int64_t since = now_ms - pacing.lastPresentMs;
    int due = since >= kFrameMs ? 0 : static_cast<int>(kFrameMs - since);
    return longest_ms == kUntilEvent || due < longest_ms ? due : longest_ms;
}

int IdleWaitMs(bool button_held, int64_t now_ms) {
    if (!ScriptUsedUp()) return kScriptPollMs;
    if (button_held) return static_cast<int>(kFrameMs);
    const int64_t wake = ClockWakeMs();
    if (wake < 0) return kUntilEvent;
    return wake > now_ms ? static_cast<int>(wake - now_ms) : 0;
}

bool PassStillToReadClock(int64_t now_ms) {
    const int64_t wake = ClockWakeMs();
    if (wake < 0 || wake > now_ms) return false;
    ClearClockWake();
    return true;
}

} // namespace platform
