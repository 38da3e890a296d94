#include "panekit/platform/internal/frame_pacing.h"

#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/script.h"

namespace platform {

namespace {

// A loop that read the clock this recently follows it: a pass may poll more than once (mouse,
// then keys) between two readings a tenth of a second apart.
constexpr int64_t kClockWatchMs = 100 + kFrameMs;

} // namespace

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
    return due < longest_ms ? due : longest_ms;
}

// Drawing that follows the clock is looked at every tenth of a second, the clock's changes on
// tenths and seconds, unless it said when it next changes (a caret's blink, a minute); a real
// screen has no virtual clock whose every millisecond a test could see.
int IdleWaitMs(bool button_held, int64_t now_ms, FramePacing& pacing) {
    if (!ScriptUsedUp()) return kScriptPollMs;
    if (button_held) return static_cast<int>(kFrameMs);
    if (MsSinceClockRead() > kClockWatchMs) return kRestingWaitMs;
    int wait = MsUntilShownChange();
    pacing.clockWakeMs = now_ms + wait;
    return wait;
}

bool PassStillToReadClock(int64_t now_ms, FramePacing& pacing) {
    if (pacing.clockWakeMs < 0) return false;
    int64_t sinceWake = now_ms - pacing.clockWakeMs;
    pacing.clockWakeMs = -1;
    return sinceWake >= 0 && MsSinceClockRead() > sinceWake;
}

} // namespace platform
