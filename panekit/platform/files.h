// Text and binary files in DOS terms: lines of Mazovia bytes ending with CR LF.
#pragma once

#include <cstdio>
#include <string_view>

namespace dos {

struct TextFile {
    std::FILE* handle = nullptr;
};

// Refuses anything but a regular file.
bool OpenTextForReading(const char* name, TextFile& file);
// Creates the file only when it does not exist yet, so nothing is ever replaced.
bool CreateTextFile(const char* name, TextFile& file);
bool OpenTextForAppending(const char* name, TextFile& file);
// Reads one line without its end (CR LF, LF or none at the end of the file) into out; a longer
// line keeps its first `capacity` bytes and the rest is skipped. Returns the length, -1 at the end.
int ReadTextLine(TextFile& file, char* out, int capacity);
bool WriteTextLine(TextFile& file, std::string_view bytes);
void CloseTextFile(TextFile& file);

// Appends bytes to a regular file in one write, creating it (mode 0644) when missing; into an
// empty file `whenEmpty` goes first, in the same write. A short write is taken back when
// nothing was appended after it. False when the open, the write or the close fails.
bool AppendWhole(const char* name, std::string_view whenEmpty, std::string_view bytes);

// The whole file into buffer; the number of bytes read, or -1 when it cannot be opened or is
// larger than the buffer.
long ReadWholeFile(const char* name, void* buffer, long capacity);
// Size in bytes, -1 when it cannot be opened.
long FileSizeOf(const char* name);
// A directory search for the name: a file or a folder.
bool PathExists(const char* name);

} // namespace dos
