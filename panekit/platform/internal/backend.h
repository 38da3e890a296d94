// The device behind the platform: a real window or memory only, chosen once at start.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

namespace platform {

struct HarnessOptions;

// One key as the keyboard service hands it over: ch, or ch = 0 and a scan code.
struct KeyStroke {
    uint8_t ch;
    uint8_t scan;
};

struct Backend {
    const char* name;
    // Opens the screen; on failure writes why and returns false.
    bool (*open)(const HarnessOptions& options, char* why, int why_len);
    void (*close)();
    // Native input only; the script is served by the platform before these are asked.
    bool (*pollKey)(KeyStroke& out);
    void (*readMouse)(int& x, int& y, int& buttons);
    // A key test or mouse read found nothing: let a little time pass.
    void (*idle)();
    // A wait of the given length.
    void (*sleep)(int ms);
    // Milliseconds since the platform started (virtual in memory, real in a window).
    int64_t (*elapsedMs)();
};

const Backend& HeadlessBackend();
const Backend& SdlBackend();
const Backend& WebBackend();

// The backend in use, set by StartPlatform.
const Backend& ActiveBackend();
void SetActiveBackend(const Backend& backend);

// The window was closed: the platform runs the handler the kit registered with
// SetQuitHandler (or ends with 0).
void RequestQuit();

} // namespace platform
