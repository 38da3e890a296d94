// Warnings for a data file that cannot be written or read, each with its reason in Polish.
#pragma once

#include "panekit/platform/file_read.h"
#include "panekit/platform/file_write.h"
#include "panekit/pstring.h"

// Two sentences on two lines of a warning box (42 characters a line).
PString TwoLineMessage(const PString& first, const PString& second);
// "Nie mogę zapisać pliku: NAME" and why.
PString NotWrittenMessage(const PString& fileName, dos::WriteFailure failure);
// "Nie mogę odczytać pliku: NAME" and why.
PString UnreadableMessage(const PString& fileName, dos::ReadFailure failure);
// Whether a data file of chempad's could be read now.
dos::ReadFailure DataFileReadable(const PString& fileName);
