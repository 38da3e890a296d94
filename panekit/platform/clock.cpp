#include "panekit/platform/internal/clock.h"

#include <chrono>
#include <ctime>

#include "panekit/platform/internal/backend.h"

namespace platform {

namespace {

constexpr int64_t kMsPerDay = 86400000;

// Offset of ClockNowMs from the backend's elapsed time.
int64_t startMs = 0;
int64_t wakeMs = -1;

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 in the proleptic Gregorian calendar (eras of 400 years).
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

bool IsValidCivilTime(const CivilTime& t) {
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) return false;
    if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return false;
    return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 &&
           t.second < 60 && t.hundredths >= 0 && t.hundredths < 100;
}

void StartClock(const CivilTime& start) {
    int64_t ms = DaysFromCivil(start.year, start.month, start.day) * kMsPerDay +
                 ((start.hour * 60 + start.minute) * 60 + start.second) * 1000 +
                 start.hundredths * 10;
    startMs = ms - ActiveBackend().elapsedMs();
}

void StartClockNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    CivilTime t = {local.tm_year + 1900,
                   local.tm_mon + 1,
                   local.tm_mday,
                   local.tm_hour,
                   local.tm_min,
                   local.tm_sec > 59 ? 59 : local.tm_sec,
                   static_cast<int>(ms.count() / 10)};
    StartClock(t);
}

int64_t ClockNowMs() {
    return startMs + ActiveBackend().elapsedMs();
}

void WakeAtClockStep(int every_ms, int at_ms) {
    if (every_ms <= 0) return;
    const int64_t elapsed = ActiveBackend().elapsedMs();
    const int64_t now = startMs + elapsed;
    const int64_t past = (now - at_ms) % every_ms;
    const int64_t next = now + every_ms - (past < 0 ? past + every_ms : past) - startMs;
    if (wakeMs <= elapsed || next < wakeMs) wakeMs = next;
}

int64_t ClockWakeMs() {
    return wakeMs;
}

void ClearClockWake() {
    wakeMs = -1;
}

CivilTime CivilTimeAt(int64_t ms, int& day_of_week) {
    int64_t days = FloorDiv(ms, kMsPerDay);
    int64_t inDay = ms - days * kMsPerDay;
    CivilTime t{};
    CivilFromDays(days, t.year, t.month, t.day);
    // 1970-01-01 was a Thursday.
    day_of_week = static_cast<int>(((days % 7) + 7 + 4) % 7);
    t.hour = static_cast<int>(inDay / 3600000);
    t.minute = static_cast<int>(inDay / 60000 % 60);
    t.second = static_cast<int>(inDay / 1000 % 60);
    t.hundredths = static_cast<int>(inDay / 10 % 100);
    return t;
}

} // namespace platform
