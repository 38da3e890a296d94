// The element index, the laws and definitions and the dictionary: a list each, whose chosen
// entry is the key of its topic.
#pragma once

#include "panekit/pstring.h"

// The position every caller opens the lists at.
constexpr int kListX = 143;
constexpr int kListY = 143;

// Each returns the chosen entry's text, or an empty text when the pupil left the list. They
// fill the program's one book, so the last topic shown is overwritten.
PString ElementIndexList(int x, int y);
PString DefinitionsList(int x, int y);
PString DictionaryList(int x, int y);
