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
// Why one of chempad's data files (the copy the program reads) cannot be read now, as
// UnreadableMessage words it, naming the line when its text holds a character Mazovia lacks or
// a byte that breaks UTF-8; empty when it can be read.
PString DataFileProblem(const PString& fileName);
// The same for the first copy found, also when a later copy is read in its place.
PString FirstCopyProblem(const PString& fileName);
