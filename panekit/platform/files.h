// Text files in DOS terms: lines of Mazovia bytes, whatever the encoding and line end on disk.
#pragma once

#include <cstdint>
#include <cstdio>

#include "panekit/platform/text_encoding.h"

namespace dos {

struct TextFile {
    std::FILE* handle = nullptr;
    // Any file is read as Mazovia bytes, one a character, so columns count characters.
    TextEncoding encoding = TextEncoding::kMazovia;
    // The file's first line end, which a file replacing it keeps.
    LineEnd lineEnd = LineEnd::kCrLf;
    // Set when the file was refused: the first line (from 1) that could not be read.
    int32_t faultLine = 0;
};

// Only a regular file opens: a folder, a device or a pipe of that name is refused, and the
// open never blocks (file_read.h says why a file did not open).
bool OpenTextForReading(const char* name, TextFile& file);
// Reads one line (in Mazovia bytes) without its end (CR LF, LF, CR, or none at the end of the
// file) into out; a longer line keeps its first `capacity` bytes and the rest is skipped.
// Returns the length, -1 at the end.
int ReadTextLine(TextFile& file, char* out, int capacity);
void CloseTextFile(TextFile& file);

// A directory search for the name: a file or a folder.
bool PathExists(const char* name);

} // namespace dos
