// Native key events of the window to the keyboard service's strokes (character, or 0 + scan).
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

#include "panekit/platform/internal/backend.h"

namespace platform::sdl {

// As many keys as a PC keyboard buffer holds; Esc has one more place of its own, so a full
// buffer never swallows it.
constexpr int kKeyQueueLength = 15;

// A stroke as queued, marked when a held key's repeat gave it, so that releasing the key can
// take it back.
struct QueuedStroke {
    KeyStroke stroke;
    bool repeat;
    int32_t keycode; // the key it came from
};

// Strokes waiting to be read, in the order typed. A key down that a text event may replace
// (Alt or Ctrl held) is held back until its text arrives or the pump ends. A held key's repeat
// is taken only while nothing else waits, so repeats never pile up behind a slow screen.
struct KeyQueue {
    QueuedStroke strokes[kKeyQueueLength + 1];
    int head = 0;
    int count = 0;
    bool awaitingText = false; // the last key down had Ctrl or Alt and may bring text
    bool holding = false;      // heldStroke is what that key gives when no other text comes
    KeyStroke heldStroke = {0, 0};
    char32_t heldOwnChar = 0;    // the key's own character: text equal to it is not new input
    bool lastDownRepeat = false; // the last key down was a repeat: so is the text it brings
    int32_t lastDownKey = 0;
};

// The inputs are SDL's plain values: SDL_Keycode, SDL_Scancode and SDL_Keymod bits.
bool IsFullscreenToggle(int32_t keycode, uint16_t mod);
// repeat: the key is held and the system repeats it.
void QueueKeyDown(int32_t keycode, int scancode, uint16_t mod, bool repeat, KeyQueue& queue);
// A key released: a repeat of it not yet read is dropped, so it stops where the pupil let go.
void QueueKeyUp(int32_t keycode, KeyQueue& queue);
// One text-input event (UTF-8): typed characters as Mazovia bytes.
void QueueText(const char* utf8, KeyQueue& queue);
// All events of one pump are in: a held key down gets no text any more.
void EndKeyPump(KeyQueue& queue);
bool TakeKeyStroke(KeyStroke& out, KeyQueue& queue);

} // namespace platform::sdl
