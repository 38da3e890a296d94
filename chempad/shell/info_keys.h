// Every key the program asks "CH-INFO.PTC" for, gathered from the tables that ask for it.
#pragma once

#include "panekit/pstring.h"

struct InfoKey {
    const PString* key;
    // What asks for it, for the messages of the build's check.
    const char* askedBy;
};

// More than the program asks for.
constexpr int kMaxInfoKeys = 600;

// Fills keys with each key once, table by table: whatever a click on the table screen opens
// (cells, period numbers, group labels, legend), the element index, the definitions, the
// dictionary, the sample extra menu and the bonds window. Returns the count.
int GatherInfoKeys(InfoKey* keys, int max);
