// Files written whole or not at all: a temporary file beside the final one, renamed over it.
#pragma once

#include <cstdint>
#include <string_view>

#include "panekit/platform/text_encoding.h"

namespace dos {

enum class WriteFailure : uint8_t {
    kNone,
    kNoSpace,      // the disk (or the quota) is full
    kNoPermission, // the folder or the disk may not be written
    kExists,       // a file of that name is there and was not to be replaced
    kBadName,      // empty, or too long for the temporary name beside it
    kOther,        // any other input/output error
};

constexpr int kWholeFileNameCapacity = 512;
constexpr int kModeOfReplaced = -1;

// One file being written. The first failure is kept; later writes then do nothing.
struct WholeFile {
    int fd = -1;
    char tempName[kWholeFileNameCapacity] = {};
    char finalName[kWholeFileNameCapacity] = {};
    WriteFailure failure = WriteFailure::kNone;
    // What WriteWholeLine turns its Mazovia text into, and the line end it writes.
    TextEncoding encoding = TextEncoding::kMazovia;
    LineEnd lineEnd = LineEnd::kCrLf;
    // Permission bits of the finished file; kModeOfReplaced takes those of the file it
    // replaces, or the user's default (0666 less the umask, the owner's 0600 kept) for a new
    // name.
    int mode = kModeOfReplaced;
};

// Creates the temporary file in the folder of `name`; false (with the failure kept) when it
// cannot be made.
bool BeginWholeFile(const char* name, WholeFile& file);
// The same for a text file in that encoding and with that line end; UTF-8 with its mark starts
// with the mark.
bool BeginWholeTextFile(const char* name, TextEncoding encoding, LineEnd lineEnd, WholeFile& file);
void WriteWholeBytes(std::string_view bytes, WholeFile& file);
// A line of Mazovia text in the file's encoding, and the file's line end.
void WriteWholeLine(std::string_view bytes, WholeFile& file);
// Flushes to the disk, closes and moves the file to its name; replace = false keeps an
// existing file and fails with kExists. On any failure the temporary file is removed, so the
// final name holds the old file (or nothing), never a part of the new one.
WriteFailure FinishWholeFile(bool replace, WholeFile& file);
// Drops an unfinished file.
void AbandonWholeFile(WholeFile& file);

// Removes the temporary files a write that never finished left in the folder (one killed
// mid-write): regular files of ours named "<name>.XXXXXX" for a name ownName accepts, last
// changed more than olderThanSeconds ago, so a write going on now is never touched. Returns
// how many were removed.
int RemoveStaleWholeFiles(const char* folder, bool (*ownName)(std::string_view name),
                          long olderThanSeconds);

// Copies a regular file to a name that does not exist yet, whole or not at all, with the
// permission bits of the original (a private file's backup stays private).
WriteFailure CopyToNewFile(const char* from, const char* to);

// Appends bytes to a regular file in one write, creating it (mode 0644) when missing; into an
// empty file `whenEmpty` goes first, in the same write, under a lock, so programs appending at
// once write it once. A short write is taken back when nothing was appended after it. False
// when the name is a link or no regular file, or the open, the lock, the write or the close
// fails.
bool AppendWhole(const char* name, std::string_view whenEmpty, std::string_view bytes);

} // namespace dos
