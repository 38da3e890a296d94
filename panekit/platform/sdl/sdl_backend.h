// The SDL2 window backend: the visible page in a real window, native keys and mouse.
//
// Supports --scale N (0: the largest whole scale up to 2 that fits the display; a larger N than
// fits becomes the largest that does, said on stderr), --fullscreen and Alt+Enter to toggle it,
// free resizing with the picture kept at 4:3 between black bars (a minimum size of 640 x 480 is
// asked for, and any smaller size shows the picture's middle), keys through sdl_keys.h (a held
// key's repeats never pile up), the pointer mapped to 640 x 480 with the OS cursor hidden, and a
// window close as the platform's quit request. Presents at most about 60 times a second, always
// on the main thread, and only when pixels of the visible page changed (sdl_present.h); a poll
// that finds nothing sleeps until an event, or until the time a drawing from the clock asked
// for.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include "panekit/platform/internal/backend.h"
