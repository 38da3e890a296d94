// Screenshots: 8-bit palette PNG files in the sixteen screen colours.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

namespace platform {

// Writes width x height colour indices (0-15, row-major) with the screen palette.
bool WritePng(const char* path, const uint8_t* pixels, int width, int height);
// Writes the visible page.
bool WriteScreenShot(const char* path);

} // namespace platform
