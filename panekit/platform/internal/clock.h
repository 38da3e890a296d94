// Civil time of a run: the start time plus the backend's elapsed milliseconds.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

namespace platform {

struct CivilTime {
    int year, month, day;
    int hour, minute, second, hundredths;
};

// True when the fields name a real date and time (years 1..9999).
bool IsValidCivilTime(const CivilTime& t);
// The clock shows `start` at the backend's current elapsed time.
void StartClock(const CivilTime& start);
// The clock starts at the real local time.
void StartClockNow();
// Milliseconds since 1970-01-01 00:00 civil time.
int64_t ClockNowMs();
// The clock next shows a multiple of every_ms plus at_ms: a waiting screen's drawing from the
// clock changes then, so an idle window wakes then. The earliest time asked for still ahead
// holds, until ClearClockWake.
void WakeAtClockStep(int every_ms, int at_ms);
// That time as backend milliseconds, or -1 when none was asked for.
int64_t ClockWakeMs();
void ClearClockWake();
// Civil time and weekday (0 = Sunday) of a ClockNowMs value.
CivilTime CivilTimeAt(int64_t ms, int& day_of_week);

} // namespace platform
