// Civil time of a run: the start time plus the backend's elapsed milliseconds.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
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
// Backend milliseconds since ClockNowMs was last read (a day when never): a program that reads
// the clock on every pass of its waiting loop may draw what the clock says, so a window waiting
// for input wakes when the clock's tenths next change.
int64_t MsSinceClockRead();
// Milliseconds until the clock's tenths of a second next change, without counting as a read.
int MsUntilNextTenth();
// What was drawn from the last reading of the clock next changes when the clock modulo
// period_ms reaches phase_ms.
void NoteNextShownChange(int period_ms, int phase_ms);
// Milliseconds until what is drawn from the clock can change: the moment noted since the last
// reading, or else the next tenth.
int MsUntilShownChange();
// Civil time and weekday (0 = Sunday) of a ClockNowMs value.
CivilTime CivilTimeAt(int64_t ms, int& day_of_week);

} // namespace platform
