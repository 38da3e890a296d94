// The sample compounds test written when "CH-TEST.PTC" is missing.
#pragma once

#include "panekit/platform/file_write.h"
#include "panekit/pstring.h"

// Writes the 14-line sample (Mazovia, CR LF) whole or not at all, and never over a file:
// kNone when written, else why not (kExists when the name is taken, kBadName when empty).
dos::WriteFailure WriteSampleTest(const PString& fileName);
