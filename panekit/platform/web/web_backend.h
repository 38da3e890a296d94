// The browser backend: the visible page on the web page's 640 x 480 canvas, keys and mouse
// from its DOM events.
//
// Built with emscripten and Asyncify: a wait hands control back to the browser until the next
// input event or the end of its time, so the programs' modal loops stay as they are and a
// waiting page sleeps. Presents only the rows that changed, at most about 60 times a second
// (frame_pacing.h); keys through web_keys.h; files written by the program are handed to the
// page, which keeps the teacher's files in the browser's storage.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include "panekit/platform/internal/backend.h"
