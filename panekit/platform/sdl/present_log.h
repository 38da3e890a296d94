// A log of presents and keys with monotonic times, written only when PANEKIT_PRESENT_LOG names
// a file; the bench script reads frame rates and key-to-present latency from it.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

namespace platform::sdl {

// Opens the log named by the setting, if any.
void OpenPresentLog();
void ClosePresentLog();
// "present T content" (or "present T blank" for a frame with nothing but black) and "key T",
// T in microseconds of CLOCK_MONOTONIC.
void LogPresent();
void LogKey();

} // namespace platform::sdl
