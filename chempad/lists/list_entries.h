// The fixed entries of the element index, the laws and definitions and the dictionary.
#pragma once

#include "panekit/pstring.h"

constexpr int kElementIndexCount = 110;
constexpr int kDefinitionCount = 26;
constexpr int kDictionaryCount = 124;

extern const PString kElementIndexEntries[kElementIndexCount];
extern const PString kDefinitionEntries[kDefinitionCount];
extern const PString kDictionaryEntries[kDictionaryCount];
