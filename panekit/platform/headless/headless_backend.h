// Memory-only backend: no window and no native input; the clock is virtual.
//
// A key test or mouse read that finds nothing lets 1 ms pass, a wait lets its own time pass;
// while a long script wait heads the queue and the program only looks for input, all but the
// last second of the wait passes in one step.
// When the script is used up and the program looks for input again, the run is out of input:
// by default it ends with exit code 3 (through dos::Halt, so the end shot is written).
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include "panekit/platform/internal/backend.h"

namespace platform {

// Replaces what happens when a headless run is out of input; nullptr restores the default.
void SetOutOfInputHandler(void (*handler)());
// SIGTERM and SIGINT end the run at its next key test, mouse read or wait, through dos::Halt
// with 128 + the signal number, so the trace gets its exit line and the end shot is written.
// A second signal ends the process at once.
void EndRunOnStopSignals();

} // namespace platform
