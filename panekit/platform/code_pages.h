// The two other code pages Polish editors save text in, Windows-1250 and ISO-8859-2.
#pragma once

#include <cstdint>

namespace codepage {

enum class SingleByte : uint8_t {
    kWindows1250,
    kIso8859_2,
};

// The character of a byte from 0x80 on; 0 for a byte the code page leaves undefined (its C1
// controls are counted undefined too: no teacher's text holds them).
char32_t HighCharOf(SingleByte page, uint8_t byte);
// The code page's byte of a character; -1 when it has none. ASCII maps to itself.
int ByteOf(SingleByte page, char32_t cp);
// One of the eighteen Polish letters with a mark (Ą Ć Ę Ł Ń Ó Ś Ź Ż and their small forms).
bool IsPolishLetter(char32_t cp);

} // namespace codepage
