#include "panekit/field_setting.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "panekit/platform/mazovia.h"

PString UsableFieldSetting(const FieldSetting& setting, const char*& problem) {
    problem = nullptr;
    const char* value = std::getenv(setting.variable);
    if (!value || !value[0]) return PString();
    const std::string_view utf8 = value;
    PString bytes;
    int characters = 0;
    for (size_t i = 0; i < utf8.size();) {
        const int b = mazovia::FromUnicode(mazovia::NextCodePoint(utf8, i));
        if (b <= 0 || !setting.takes(static_cast<uint8_t>(b))) {
            problem = "it holds a character that cannot be typed into the field";
            return PString();
        }
        if (++characters > setting.maxLen) {
            problem = "it is longer than the field takes";
            return PString();
        }
        bytes.Append(static_cast<char>(b));
    }
    return bytes;
}

void ReportUnusableSetting(const char* program, const FieldSetting& setting) {
    const char* problem = nullptr;
    UsableFieldSetting(setting, problem);
    if (problem)
        std::fprintf(stderr,
                     "%s: %s is not used (%s, at most %d characters); the shipped one stays\n",
                     program, setting.variable, problem, setting.maxLen);
}
