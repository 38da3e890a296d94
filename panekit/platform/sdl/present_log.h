// A log of presents and keys with monotonic times, written only when PANEKIT_PRESENT_LOG names
// a file; the bench script reads frame rates and key-to-present latency from it.
#pragma once

namespace platform::sdl {

// Opens the log named by the setting, if any.
void OpenPresentLog();
void ClosePresentLog();
// "present T" / "key T", T in microseconds of CLOCK_MONOTONIC.
void LogPresent();
void LogKey();

} // namespace platform::sdl
