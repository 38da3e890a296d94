#include "panekit/platform/internal/backend.h"

#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"

namespace platform {

namespace {

const Backend* active = nullptr;
void (*quitHandler)() = nullptr;
bool quitting = false;

} // namespace

// Memory only until StartPlatform chooses, so nothing can touch a window before then.
const Backend& ActiveBackend() {
    return active ? *active : HeadlessBackend();
}

void SetActiveBackend(const Backend& backend) {
    active = &backend;
}

void SetQuitHandler(void (*handler)()) {
    quitHandler = handler;
}

void RequestQuit() {
    // The handler waits and polls, which may report the close again.
    if (quitting) return;
    if (!quitHandler) dos::Halt(0);
    quitting = true;
    quitHandler();
    quitting = false;
}

} // namespace platform
