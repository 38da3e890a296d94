// Opening files for reading: only regular files, and the reason when a file cannot be read.
#pragma once

#include <cstdint>

#include "panekit/platform/files.h"

namespace dos {

enum class ReadFailure : uint8_t {
    kNone,
    kMissing,      // no entry of that name
    kNotRegular,   // a folder, a pipe, a device: never opened, so nothing can block
    kNoPermission, // the entry is there but may not be read
    kUnmappable,   // text with a character Mazovia has no byte for
    kBadUtf8,      // UTF-8 text with a byte that breaks it
    kOther,        // anything else: an input/output error, a name that does not fit
};

// Opens a regular file without blocking; the descriptor is left in `fd` (or -1).
ReadFailure OpenRegularFile(const char* name, int& fd);
// The same for a text file read with ReadTextLine; it tells the file's encoding and line end
// (kUnmappable or kBadUtf8, with the line in file.faultLine, when its text cannot become
// Mazovia bytes: such a file is never read as garbage).
ReadFailure OpenTextFile(const char* name, TextFile& file);
// Whether the name could be opened for reading now, without keeping it open.
ReadFailure ProbeReadable(const char* name);
// The whole of a regular file into buffer: its size in `size`; kOther also when it is larger
// than the buffer or the read ends early.
ReadFailure ReadRegularFile(const char* name, void* buffer, long capacity, long& size);

} // namespace dos
