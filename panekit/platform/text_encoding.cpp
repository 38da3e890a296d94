#include "panekit/platform/text_encoding.h"

#include "panekit/platform/code_pages.h"
#include "panekit/platform/mazovia.h"

namespace dos {

namespace {

// The shortest code point each sequence length may carry; shorter ones are overlong forms.
constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

void Tally(char32_t cp, bool mappable, int32_t line, ReadingTally& reading) {
    if (codepage::IsPolishLetter(cp))
        ++reading.letters;
    else
        ++reading.others;
    if (!mappable && reading.unmappableLine == 0) reading.unmappableLine = line;
}

void BreakUtf8(EncodingScan& scan) {
    if (scan.badUtf8Line == 0) scan.badUtf8Line = scan.line;
    ++scan.utf8.others;
    scan.pending = 0;
}

void EndCodePoint(EncodingScan& scan) {
    const char32_t cp = scan.codePoint;
    if (cp < kSmallest[scan.sequenceLength] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        BreakUtf8(scan);
        return;
    }
    // The mark at the very start says UTF-8; anywhere else it is a character like the rest.
    if (cp == 0xFEFF && scan.offset == 3) {
        scan.bom = true;
        return;
    }
    Tally(cp, MazoviaByteOf(cp) >= 0, scan.line, scan.utf8);
}

void ScanUtf8(unsigned char b, EncodingScan& scan) {
    if (scan.pending > 0) {
        if ((b & 0xC0) == 0x80) {
            scan.codePoint = (scan.codePoint << 6) | (b & 0x3F);
            if (--scan.pending == 0) EndCodePoint(scan);
            return;
        }
        // The sequence was cut short; this byte starts afresh.
        BreakUtf8(scan);
    }
    if (b < 0x80) return;
    scan.sequenceLength = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (scan.sequenceLength == 0 || b > 0xF4) {
        BreakUtf8(scan);
        return;
    }
    scan.pending = scan.sequenceLength - 1;
    scan.codePoint = b & (0x7F >> scan.sequenceLength);
}

// What a byte from 0x80 on is in each single-byte reading, worked out once: every byte of a
// file goes through here.
enum : uint8_t { kLetter = 1, kMappable = 2 };

struct HighByteKinds {
    uint8_t mazovia[128], windows1250[128], iso8859_2[128];
};

uint8_t KindOf(char32_t cp) {
    return static_cast<uint8_t>((codepage::IsPolishLetter(cp) ? kLetter : 0) |
                                (cp != 0 && MazoviaByteOf(cp) >= 0 ? kMappable : 0));
}

const HighByteKinds& Kinds() {
    static const HighByteKinds kinds = [] {
        HighByteKinds k{};
        for (int i = 0; i < 128; ++i) {
            const auto b = static_cast<uint8_t>(0x80 + i);
            k.mazovia[i] = static_cast<uint8_t>(KindOf(mazovia::kToUnicode[b]) | kMappable);
            k.windows1250[i] = KindOf(codepage::HighCharOf(codepage::SingleByte::kWindows1250, b));
            k.iso8859_2[i] = KindOf(codepage::HighCharOf(codepage::SingleByte::kIso8859_2, b));
        }
        return k;
    }();
    return kinds;
}

void TallyKind(uint8_t kind, int32_t line, ReadingTally& reading) {
    if (kind & kLetter)
        ++reading.letters;
    else
        ++reading.others;
    if (!(kind & kMappable) && reading.unmappableLine == 0) reading.unmappableLine = line;
}

void NoteLineEnd(LineEnd lineEnd, EncodingScan& scan) {
    if (scan.lineEndSeen) return;
    scan.lineEndSeen = true;
    scan.lineEnd = lineEnd;
}

void ScanByte(unsigned char b, EncodingScan& scan) {
    ++scan.offset;
    if (scan.afterCr) NoteLineEnd(b == '\n' ? LineEnd::kCrLf : LineEnd::kCr, scan);
    const bool lfOfCrLf = scan.afterCr && b == '\n';
    scan.afterCr = b == '\r';
    ScanUtf8(b, scan);
    if (b == '\r' || (b == '\n' && !lfOfCrLf)) {
        if (b == '\n') NoteLineEnd(LineEnd::kLf, scan);
        ++scan.line;
        return;
    }
    if (b < 0x80) return;
    scan.nonAscii = true;
    const HighByteKinds& kinds = Kinds();
    TallyKind(kinds.mazovia[b - 0x80], scan.line, scan.mazovia);
    TallyKind(kinds.windows1250[b - 0x80], scan.line, scan.windows1250);
    TallyKind(kinds.iso8859_2[b - 0x80], scan.line, scan.iso8859_2);
}

long Score(const ReadingTally& reading) {
    return reading.letters - reading.others;
}

codepage::SingleByte PageOf(TextEncoding encoding) {
    return encoding == TextEncoding::kIso8859_2 ? codepage::SingleByte::kIso8859_2
                                                : codepage::SingleByte::kWindows1250;
}

} // namespace

void ScanBytes(std::string_view bytes, EncodingScan& scan) {
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        // Runs of printable ASCII change nothing but the offset: the bulk of any text file.
        if (scan.pending == 0 && !scan.afterCr) {
            size_t end = i;
            while (end < n && static_cast<unsigned char>(bytes[end]) >= 0x20 &&
                   static_cast<unsigned char>(bytes[end]) < 0x80)
                ++end;
            scan.offset += static_cast<long>(end - i);
            i = end;
            if (i == n) break;
        }
        ScanByte(static_cast<unsigned char>(bytes[i++]), scan);
    }
}

TextVerdict VerdictOf(const EncodingScan& scan) {
    TextVerdict verdict;
    verdict.lineEnd = scan.lineEndSeen || !scan.afterCr ? scan.lineEnd : LineEnd::kCr;
    const int32_t badLine = scan.badUtf8Line > 0 ? scan.badUtf8Line
                            : scan.pending > 0   ? scan.line
                                                 : 0;
    const TextEncoding utf8 = scan.bom ? TextEncoding::kUtf8WithBom : TextEncoding::kUtf8;
    if (badLine == 0) {
        if (!scan.bom && !scan.nonAscii) return verdict;
        verdict.encoding = utf8;
        if (scan.utf8.unmappableLine > 0) {
            verdict.fault = TextFault::kUnmappable;
            verdict.faultLine = scan.utf8.unmappableLine;
        }
        return verdict;
    }
    const ReadingTally* best = &scan.mazovia;
    TextEncoding page = TextEncoding::kMazovia;
    if (Score(scan.windows1250) > Score(*best)) {
        best = &scan.windows1250;
        page = TextEncoding::kWindows1250;
    }
    if (Score(scan.iso8859_2) > Score(*best)) {
        best = &scan.iso8859_2;
        page = TextEncoding::kIso8859_2;
    }
    if (scan.bom || (scan.utf8.letters > 0 && Score(scan.utf8) > Score(*best))) {
        verdict.encoding = utf8;
        verdict.fault = TextFault::kBadUtf8;
        verdict.faultLine = badLine;
        return verdict;
    }
    verdict.encoding = page;
    if (best->unmappableLine > 0) {
        verdict.fault = TextFault::kUnmappable;
        verdict.faultLine = best->unmappableLine;
    }
    return verdict;
}

TextVerdict VerdictOfBytes(std::string_view bytes) {
    EncodingScan scan;
    ScanBytes(bytes, scan);
    return VerdictOf(scan);
}

int MazoviaByteOf(char32_t codePoint) {
    if (codePoint < 0x20 || codePoint == 0x7F) return static_cast<int>(codePoint);
    return mazovia::FromUnicode(codePoint);
}

int MazoviaByteFromCodePage(TextEncoding encoding, uint8_t byte) {
    if (encoding == TextEncoding::kMazovia || byte < 0x80) return byte;
    const char32_t cp = codepage::HighCharOf(PageOf(encoding), byte);
    return cp == 0 ? -1 : MazoviaByteOf(cp);
}

std::string EncodeMazovia(std::string_view mazoviaBytes, TextEncoding encoding) {
    if (encoding == TextEncoding::kMazovia) return std::string(mazoviaBytes);
    const bool utf8 = encoding == TextEncoding::kUtf8 || encoding == TextEncoding::kUtf8WithBom;
    std::string out;
    for (unsigned char b : mazoviaBytes) {
        if (b < 0x20 || b == 0x7F) {
            out += static_cast<char>(b);
        } else if (utf8) {
            mazovia::AppendUtf8(out, mazovia::kToUnicode[b]);
        } else {
            const int page = codepage::ByteOf(PageOf(encoding), mazovia::kToUnicode[b]);
            out += static_cast<char>(page < 0 ? '?' : page);
        }
    }
    return out;
}

std::string_view LineEndBytes(LineEnd lineEnd) {
    switch (lineEnd) {
    case LineEnd::kLf:
        return "\n";
    case LineEnd::kCr:
        return "\r";
    default:
        return "\r\n";
    }
}

} // namespace dos
