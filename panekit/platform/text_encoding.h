// Teachers' text files in Mazovia or in UTF-8: telling which, and the conversion both ways.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

enum class TextEncoding : uint8_t {
    kMazovia,
    kUtf8,
    kUtf8WithBom,
};

// Fed a file's bytes in pieces: a file is UTF-8 when all of it is valid UTF-8 and it starts
// with the byte-order mark or holds a non-ASCII character; any other file is Mazovia bytes.
struct EncodingScan {
    bool valid = true;
    bool nonAscii = false;
    bool bom = false;
    long offset = 0;
    // Continuation bytes still due and the code point so far.
    int pending = 0;
    int sequenceLength = 0;
    char32_t codePoint = 0;
    int32_t line = 1;
    // The first line (from 1) holding a character Mazovia has no byte for; 0 when none.
    int32_t unmappableLine = 0;
};

void ScanBytes(std::string_view bytes, EncodingScan& scan);
TextEncoding EncodingOf(const EncodingScan& scan);
// The whole file's bytes at once.
TextEncoding EncodingOfBytes(std::string_view bytes);

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The Mazovia byte of a code point: control characters keep their byte; -1 when there is none.
int MazoviaByteOf(char32_t codePoint);
// Mazovia text in the file's encoding (the mark is not added here).
std::string EncodeMazovia(std::string_view mazoviaBytes, TextEncoding encoding);

} // namespace dos
