// Browser key events (a KeyboardEvent's code, key and modifiers) to the keyboard service's
// strokes (character, or 0 + scan). Plain C++, so the native tests check it too.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <string_view>

#include "panekit/platform/internal/backend.h"

namespace platform::web {

// The event's modifier flags, as the page passes them.
enum KeyModifier : unsigned {
    kModShift = 1,
    kModCtrl = 2,
    kModAlt = 4,
    kModMeta = 8,
};

// One keydown: code names the physical key ("KeyA", "Digit1", "Numpad7"), key what it produces
// on the user's layout ("a", "ą", "Enter", "Home", "Dead"). False when it gives no stroke: a
// modifier alone, a dead key, a character the code page lacks, a shortcut of the system's.
bool TranslateKeyDown(std::string_view code, std::string_view key, unsigned modifiers,
                      KeyStroke& out);

} // namespace platform::web
