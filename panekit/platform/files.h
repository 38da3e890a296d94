// Text and binary files in DOS terms: lines of Mazovia bytes ending with CR LF.
#pragma once

#include <cstdio>
#include <string_view>

namespace dos {

struct TextFile {
    std::FILE* handle = nullptr;
};

// The names of a file being written beside the one it will become.
constexpr int kPathCapacity = 512;
struct TempFile {
    char tempName[kPathCapacity] = {};
    char finalName[kPathCapacity] = {};
};

// Only a regular file opens: a folder, a device or a pipe of that name is refused, and the
// open never blocks.
bool OpenTextForReading(const char* name, TextFile& file);
// Creates the file only when it does not exist yet, so nothing is ever replaced.
bool CreateTextFile(const char* name, TextFile& file);
bool OpenTextForAppending(const char* name, TextFile& file);
// Reads one line without its end (CR LF, LF or none at the end of the file) into out; a longer
// line keeps its first `capacity` bytes and the rest is skipped. Returns the length, -1 at the end.
int ReadTextLine(TextFile& file, char* out, int capacity);
bool WriteTextLine(TextFile& file, std::string_view bytes);
void CloseTextFile(TextFile& file);

// A file written whole or not at all: the writes go to a new temporary file in the folder of
// `name`, and CommitTempFile puts it in place only after every write, the flush and the close
// succeeded. A crash or a full disk leaves the old file (or none) and at most a stray
// temporary file, never a half-written one.
bool CreateTempFile(const char* name, TempFile& temp, TextFile& file);
// Closes the file and moves it to its name; replace = false refuses an existing file. Returns
// false, removing the temporary file, when anything failed (also when `ok` is already false,
// for writes that failed before).
bool CommitTempFile(bool ok, bool replace, TempFile& temp, TextFile& file);
// Copies a regular file to a name that does not exist yet, whole or not at all.
bool CopyToNewFile(const char* from, const char* to);
bool IsRegularFile(const char* name);

// The whole file into buffer; the number of bytes read, or -1 when it cannot be opened or is
// larger than the buffer.
long ReadWholeFile(const char* name, void* buffer, long capacity);
// Size in bytes, -1 when it cannot be opened.
long FileSizeOf(const char* name);
// A directory search for the name: a file or a folder.
bool PathExists(const char* name);

} // namespace dos
