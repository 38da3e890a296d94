// "Ch-Menu.MEN", the extra menu's file: its sample, and the backup kept before it is replaced.
#pragma once

#include <cstdint>

#include "chempad/elements/line_book.h"
#include "panekit/platform/file_write.h"
#include "panekit/pstring.h"

// The most entries the extra menu keeps.
constexpr int kMenuEntries = kBookLines;

// Reads the menu file at exactly that path once, from its top: the lines before its first
// empty line, at most kMenuEntries of them (the rest is not read). Returns how many; -1 when
// the file cannot be read.
int32_t ReadMenuFile(const PString& path, PString (&entries)[kMenuEntries]);

// The sample's items, each a key of "CH-INFO.PTC".
constexpr int kSampleMenuCount = 8;
extern const PString kSampleMenuItems[kSampleMenuCount];

// Writes the eight-line sample whole or not at all (a temporary file beside it, then a rename),
// in Mazovia with CR LF, or in the encoding and with the line end of the file it replaces.
// replace = 0 leaves an existing file alone. Returns kNone when written, else why not (kBadName
// for an empty name); then the file is as it was.
dos::WriteFailure WriteSampleMenu(const PString& fileName, uint8_t replace);
// Copies the file to the first free name of "<name>.BAK", "<name>.B01" ... "<name>.B99" (the
// extension replaced) and returns that name; an empty text when no copy could be made.
PString BackUpMenuFile(const PString& fileName);
