// Word that the program is about to put a finished file in place, for a backend that keeps
// files elsewhere too (the browser's storage) and may refuse one.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>

#include "panekit/platform/file_write.h"

namespace platform {

enum class FileChange : uint8_t {
    kCreated,  // a new name, that must not exist yet
    kReplaced, // the file of that name is replaced
    kAppended, // bytes were appended to it (content is the file itself)
};

// Answers whether `name` may take the bytes now in the file `content` (kNone) or why not; a
// refused file is not put in place, so the program reports it as not written.
using FileKeeper = dos::WriteFailure (*)(const char* name, const char* content, FileChange change);

void SetFileKeeper(FileKeeper keeper);
// kNone when no keeper is set.
dos::WriteFailure KeepWrittenFile(const char* name, const char* content, FileChange change);

} // namespace platform
