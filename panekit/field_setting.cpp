#include "panekit/field_setting.h"

#include <cstdlib>

#include "panekit/platform/mazovia.h"

PString TypableFieldText(std::string_view utf8, const FieldSetting& setting, const char*& problem) {
    problem = nullptr;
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

PString UsableFieldSetting(const FieldSetting& setting, const char*& problem) {
    problem = nullptr;
    const char* value = std::getenv(setting.variable);
    if (!value || !value[0]) return PString();
    return TypableFieldText(value, setting, problem);
}
