#include "panekit/platform/headless/headless_backend.h"

#include "panekit/platform/internal/script.h"
#include "panekit/platform/system.h"

namespace platform {

namespace {

constexpr int kOutOfInputExitCode = 3;

int64_t virtualMs = 0;
void (*outOfInput)() = nullptr;

bool Open(const HarnessOptions&, char*, int) {
    return true;
}

void Close() {}

bool PollKey(KeyStroke&) {
    return false;
}

void ReadMouse(int& x, int& y, int& buttons) {
    x = y = buttons = 0;
}

void Idle() {
    if (ScriptUsedUp()) {
        if (!outOfInput) dos::Halt(kOutOfInputExitCode);
        outOfInput();
    }
    ++virtualMs;
}

void Sleep(int ms) {
    if (ms > 0) virtualMs += ms;
}

int64_t ElapsedMs() {
    return virtualMs;
}

const Backend kHeadless = {"headless", Open, Close, PollKey, ReadMouse, Idle, Sleep, ElapsedMs};

} // namespace

const Backend& HeadlessBackend() {
    return kHeadless;
}

void SetOutOfInputHandler(void (*handler)()) {
    outOfInput = handler;
}

} // namespace platform
