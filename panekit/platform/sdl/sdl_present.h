// Getting the visible page into the window: the window surface with our own whole-number
// scaling (no GL stack loaded) by default, or SDL's renderer when PANEKIT_PRESENT=renderer.
// Either way only rows that changed since the last present are converted and sent.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <SDL.h>

namespace platform::sdl {

bool OpenPresenter(SDL_Window* window, char* why, int why_len);
void ClosePresenter();
// Sends the rows that changed; false when the picture is as shown and nothing was sent.
bool PresentChanges();
// The window was resized or lost its picture: the next present sends all of it.
void InvalidatePresenter();
// A point of the window, in window coordinates, as a point of the 640 x 480 picture.
void WindowToPicture(int window_x, int window_y, int& x, int& y);

} // namespace platform::sdl
