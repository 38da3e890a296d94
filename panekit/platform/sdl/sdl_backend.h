// The SDL2 window backend: the visible page in a real window, native keys and mouse.
//
// Supports --scale N (0: the largest whole scale that fits the display), --fullscreen and
// Alt+Enter to toggle it, free resizing with the picture kept at 4:3 between black bars, keys
// through sdl_keys.h, the pointer mapped to 640 x 480 with the OS cursor hidden, and a window
// close as the platform's quit request. Presents at most about 60 times a second, always on the
// main thread, and only when pixels of the visible page changed (sdl_present.h); a poll that
// finds nothing sleeps until an event or until the screen could next change.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include "panekit/platform/internal/backend.h"
