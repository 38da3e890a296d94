// Text settings from the environment that a pupil must be able to type into an input field.
#pragma once

#include <cstdint>

#include "panekit/pstring.h"

struct FieldSetting {
    // The environment variable that holds the setting (UTF-8).
    const char* variable;
    // What the field holds at most, in characters.
    int maxLen;
    // Whether typing the Mazovia byte in the field adds it.
    bool (*takes)(uint8_t byte);
};

// The setting in Mazovia bytes when it is set and could be typed into the field; an empty text
// when it is unset or could not, and then `problem` says why (nullptr when unset).
PString UsableFieldSetting(const FieldSetting& setting, const char*& problem);
// One line on stderr, at start, for a setting that is set but could not be typed.
void ReportUnusableSetting(const char* program, const FieldSetting& setting);
