// Text settings from the environment that a pupil must be able to type into an input field.
#pragma once

#include <cstdint>

#include <string_view>

#include "panekit/pstring.h"

struct FieldSetting {
    // The environment variable that holds the setting (UTF-8).
    const char* variable;
    // What the field holds at most, in characters.
    int maxLen;
    // Whether typing the Mazovia byte in the field adds it.
    bool (*takes)(uint8_t byte);
};

// UTF-8 text in Mazovia bytes when it could be typed into the field; else an empty text, and
// `problem` says why (nullptr when the text could be typed or is empty).
PString TypableFieldText(std::string_view utf8, const FieldSetting& setting, const char*& problem);
// The same for the setting's environment variable (problem nullptr also when it is unset).
PString UsableFieldSetting(const FieldSetting& setting, const char*& problem);
