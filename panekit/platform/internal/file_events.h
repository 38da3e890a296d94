// Word that the program finished writing a file, for a backend that keeps files elsewhere too
// (the browser's storage).
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

namespace platform {

void SetFileWrittenHandler(void (*handler)());
// A written file is complete and in place.
void NoteFileWritten();

} // namespace platform
