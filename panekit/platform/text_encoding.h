// Teachers' text files in the encodings Polish editors save (UTF-8, Windows-1250, ISO-8859-2,
// Mazovia) and with any line end: telling which from the bytes, and converting both ways.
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
    kWindows1250,
    kIso8859_2,
};

enum class LineEnd : uint8_t {
    kCrLf,
    kLf,
    kCr, // older Mac editors
};

// Why a file's text cannot be read as Mazovia bytes.
enum class TextFault : uint8_t {
    kNone,
    kBadUtf8,    // a byte that breaks the UTF-8 text around it
    kUnmappable, // a character Mazovia has no byte for (or a byte the code page leaves undefined)
};

// How many marked Polish letters, and how many other non-ASCII characters, one reading of the
// bytes gives; the reading whose letters the bytes spell best is the file's encoding.
struct ReadingTally {
    long letters = 0;
    long others = 0;
    // The first line (from 1) with a character Mazovia lacks in this reading; 0 when none.
    int32_t unmappableLine = 0;
};

// Fed a file's bytes in pieces; VerdictOf then says what the file is.
struct EncodingScan {
    long offset = 0;
    int32_t line = 1;
    bool afterCr = false;
    bool lineEndSeen = false;
    LineEnd lineEnd = LineEnd::kCrLf;
    bool nonAscii = false;
    bool bom = false;
    // UTF-8: continuation bytes still due, the sequence's length and its code point so far.
    int pending = 0;
    int sequenceLength = 0;
    char32_t codePoint = 0;
    // The first line with a byte that breaks UTF-8; 0 while the bytes are valid UTF-8.
    int32_t badUtf8Line = 0;
    ReadingTally utf8, mazovia, windows1250, iso8859_2;
};

struct TextVerdict {
    TextEncoding encoding = TextEncoding::kMazovia;
    LineEnd lineEnd = LineEnd::kCrLf;
    TextFault fault = TextFault::kNone;
    // The line (from 1) the fault is on.
    int32_t faultLine = 0;
};

void ScanBytes(std::string_view bytes, EncodingScan& scan);
// Valid UTF-8 is UTF-8 (ASCII alone counts as Mazovia, the mark alone as UTF-8); any other file
// is read in the code page whose Polish letters its bytes spell (Mazovia on a tie), unless its
// UTF-8 reading spells more: then it is UTF-8 with a bad byte, and refused.
TextVerdict VerdictOf(const EncodingScan& scan);
// The whole file's bytes at once.
TextVerdict VerdictOfBytes(std::string_view bytes);

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The Mazovia byte of a code point: control characters keep their byte; -1 when there is none.
int MazoviaByteOf(char32_t codePoint);
// The Mazovia byte of one byte of a single-byte encoding; -1 when Mazovia lacks its character.
int MazoviaByteFromCodePage(TextEncoding encoding, uint8_t byte);
// Mazovia text in the file's encoding (the mark is not added here); a character the code
// page lacks becomes '?'.
std::string EncodeMazovia(std::string_view mazoviaBytes, TextEncoding encoding);
// The bytes that end a line.
std::string_view LineEndBytes(LineEnd lineEnd);

} // namespace dos
