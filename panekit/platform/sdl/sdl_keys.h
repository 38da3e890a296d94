// Native key events of the window to the keyboard service's strokes (character, or 0 + scan).
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

#include "panekit/platform/internal/backend.h"

namespace platform::sdl {

constexpr int kKeyQueueLength = 64;

// Strokes waiting to be read, in the order typed. A key down that a text event may replace
// (Alt or Ctrl held) is held back until its text arrives or the pump ends.
struct KeyQueue {
    KeyStroke strokes[kKeyQueueLength];
    int head = 0;
    int count = 0;
    bool awaitingText = false; // the last key down had Ctrl or Alt and may bring text
    bool holding = false;      // heldStroke is what that key gives when no other text comes
    KeyStroke heldStroke = {0, 0};
    char32_t heldOwnChar = 0; // the key's own character: text equal to it is not new input
};

// The inputs are SDL's plain values: SDL_Keycode, SDL_Scancode and SDL_Keymod bits.
bool IsFullscreenToggle(int32_t keycode, uint16_t mod);
void QueueKeyDown(int32_t keycode, int scancode, uint16_t mod, KeyQueue& queue);
// One text-input event (UTF-8): typed characters as Mazovia bytes.
void QueueText(const char* utf8, KeyQueue& queue);
// All events of one pump are in: a held key down gets no text any more.
void EndKeyPump(KeyQueue& queue);
bool TakeKeyStroke(KeyStroke& out, KeyQueue& queue);

} // namespace platform::sdl
