// "Ch-Menu.MEN", the extra menu's file: its sample, and the backup kept before it is replaced.
#pragma once

#include <cstdint>

#include "chempad/elements/line_book.h"
#include "panekit/pstring.h"

// Writes the eight-line sample whole or not at all (a temporary file beside it, then a rename).
// replace = 0 leaves an existing file alone. Returns 1 when written; 0 for an empty name or
// when anything failed, and then the file is as it was.
uint8_t WriteSampleMenu(const PString& fileName, uint8_t replace, LineBook& book);
// Copies the file to the first free name of "<name>.BAK", "<name>.B01" ... "<name>.B99" (the
// extension replaced) and returns that name; an empty text when no copy could be made.
PString BackUpMenuFile(const PString& fileName);
