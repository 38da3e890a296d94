#include "panekit/platform/text_encoding.h"

#include "panekit/platform/mazovia.h"

namespace dos {

namespace {

// The shortest code point each sequence length may carry; shorter ones are overlong forms.
constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

void EndCodePoint(EncodingScan& scan) {
    const char32_t cp = scan.codePoint;
    if (cp < kSmallest[scan.sequenceLength] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        scan.valid = false;
        return;
    }
    // The mark at the very start says UTF-8; anywhere else it is a character like the rest.
    if (cp == 0xFEFF && scan.offset == 3) {
        scan.bom = true;
        return;
    }
    if (MazoviaByteOf(cp) < 0 && scan.unmappableLine == 0) scan.unmappableLine = scan.line;
}

void ScanByte(unsigned char b, EncodingScan& scan) {
    ++scan.offset;
    if (scan.pending > 0) {
        if ((b & 0xC0) != 0x80) {
            scan.valid = false;
            return;
        }
        scan.codePoint = (scan.codePoint << 6) | (b & 0x3F);
        if (--scan.pending == 0) EndCodePoint(scan);
        return;
    }
    if (b < 0x80) {
        if (b == '\n') ++scan.line;
        return;
    }
    scan.nonAscii = true;
    scan.sequenceLength = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (scan.sequenceLength == 0 || b > 0xF4) {
        scan.valid = false;
        return;
    }
    scan.pending = scan.sequenceLength - 1;
    scan.codePoint = b & (0x7F >> scan.sequenceLength);
}

} // namespace

void ScanBytes(std::string_view bytes, EncodingScan& scan) {
    for (char c : bytes) {
        if (!scan.valid) return;
        ScanByte(static_cast<unsigned char>(c), scan);
    }
}

TextEncoding EncodingOf(const EncodingScan& scan) {
    if (!scan.valid || scan.pending > 0 || !scan.nonAscii) return TextEncoding::kMazovia;
    return scan.bom ? TextEncoding::kUtf8WithBom : TextEncoding::kUtf8;
}

TextEncoding EncodingOfBytes(std::string_view bytes) {
    EncodingScan scan;
    ScanBytes(bytes, scan);
    return EncodingOf(scan);
}

int MazoviaByteOf(char32_t codePoint) {
    if (codePoint < 0x20 || codePoint == 0x7F) return static_cast<int>(codePoint);
    return mazovia::FromUnicode(codePoint);
}

std::string EncodeMazovia(std::string_view mazoviaBytes, TextEncoding encoding) {
    if (encoding == TextEncoding::kMazovia) return std::string(mazoviaBytes);
    std::string out;
    for (unsigned char b : mazoviaBytes) {
        if (b < 0x20 || b == 0x7F)
            out += static_cast<char>(b);
        else
            mazovia::AppendUtf8(out, mazovia::kToUnicode[b]);
    }
    return out;
}

} // namespace dos
