#include "panekit/platform/headless/headless_backend.h"

#include <csignal>

#include "panekit/platform/harness.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/platform/system.h"

namespace platform {

namespace {

constexpr int kOutOfInputExitCode = 3;
constexpr int kSignalExitBase = 128;
// Only a loop that does nothing but look for input is moved on at once (one that also waits
// animates something), and the end of the script wait is still stepped, so what such a loop
// sees of the clock there does not change.
constexpr int kIdleLooksBeforeJump = 100;
constexpr int64_t kSteppedTailMs = 1000;

constexpr int kWatchdogExitCode = 4;

int64_t virtualMs = 0;
void (*outOfInput)() = nullptr;
int idleLooks = 0;

volatile std::sig_atomic_t stopSignal = 0;

void NoteStopSignal(int signal) {
    stopSignal = signal;
}

// A signal, or a script that has not moved on for the watchdog's time, ends the run.
void EndIfStopped() {
    if (stopSignal) dos::Halt(kSignalExitBase + stopSignal);
    const int watchdog = Options().watchdogMs;
    if (watchdog > 0 && virtualMs > ScriptDueAt() + watchdog) {
        TraceNote("watchdog");
        dos::Halt(kWatchdogExitCode);
    }
}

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
    EndIfStopped();
    if (ScriptUsedUp()) {
        if (!outOfInput) dos::Halt(kOutOfInputExitCode);
        outOfInput();
    }
    const int64_t waitEnd = ScriptWaitEnd();
    if (++idleLooks > kIdleLooksBeforeJump && waitEnd - kSteppedTailMs > virtualMs + 1)
        virtualMs = waitEnd - kSteppedTailMs;
    else
        ++virtualMs;
}

void Sleep(int ms) {
    EndIfStopped();
    idleLooks = 0;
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

void EndRunOnStopSignals() {
    struct sigaction action = {};
    action.sa_handler = NoteStopSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace platform
