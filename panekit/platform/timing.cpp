#include <cstdio>
#include <cstdlib>
#include <string>

#include "panekit/platform/harness.h"
#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/png.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/platform/system.h"

namespace dos {

namespace {

uint32_t randomState = 0;
bool halting = false;

platform::CivilTime Now(int& day_of_week) {
    return platform::CivilTimeAt(platform::ClockNowMs(), day_of_week);
}

// The LCG's first draw is linear in its seed: seeds a fixed pause apart would give draws a
// fixed step apart. Mixing every bit of the seed into every bit of the state breaks that tie.
uint32_t MixSeed(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

} // namespace

void Delay(int ms) {
    if (ms < 0) ms = 0;
    platform::RunDueScriptEvents();
    platform::TraceWait(ms);
    platform::ActiveBackend().sleep(ms);
}

void Halt(int exit_code) {
    // Closing the backend or writing the shot must not start a second ending.
    if (!halting) {
        halting = true;
        // Tells a soak how much of its input the run took.
        if (!platform::ScriptUsedUp())
            platform::TraceNote("unread " + std::to_string(platform::ScriptEventsLeft()));
        platform::TraceExit(exit_code);
        const char* shot = platform::Options().endShotPath;
        if (shot && !platform::WriteScreenShot(shot))
            std::fprintf(stderr, "cannot write the end shot %s\n", shot);
        platform::ActiveBackend().close();
        platform::CloseTrace();
    }
    std::fflush(stdout);
    std::exit(exit_code);
}

Date GetDate() {
    int weekday = 0;
    platform::CivilTime t = Now(weekday);
    return {t.year, t.month, t.day, weekday};
}

Time GetTime() {
    int weekday = 0;
    platform::CivilTime t = Now(weekday);
    return {t.hour, t.minute, t.second, t.hundredths};
}

void WakeWhenClockReaches(int every_ms, int at_ms) {
    platform::WakeAtClockStep(every_ms, at_ms);
}

void Randomize() {
    // Hundredths of a second: two seeds within the same hundredth are equal.
    randomState = MixSeed(static_cast<uint32_t>(platform::ClockNowMs() / 10));
}

uint32_t Random(uint32_t n) {
    // A fixed 32-bit LCG, the same on every machine; the high bits pick below n.
    randomState = randomState * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(randomState) * n) >> 32);
}

} // namespace dos
