// PString: a byte-counted text of at most 255 Mazovia bytes, held by value with no heap.
#pragma once

#include <cstdint>
#include <string_view>

#include "panekit/platform/mazovia.h"

struct PString {
    uint8_t length = 0;
    char chars[255] = {};

    constexpr PString() = default;
    // Copies Mazovia bytes, cut to 255.
    constexpr explicit PString(std::string_view bytes) {
        length = static_cast<uint8_t>(bytes.size() > 255 ? 255 : bytes.size());
        for (int i = 0; i < length; ++i)
            chars[i] = bytes[i];
    }

    constexpr std::string_view View() const { return {chars, length}; }
    constexpr bool Empty() const { return length == 0; }
    // 1-based, as the texts count their positions.
    constexpr uint8_t At(int position) const { return static_cast<uint8_t>(chars[position - 1]); }
    constexpr void Append(char c) {
        if (length < 255) chars[length++] = c;
    }
    constexpr void Append(std::string_view bytes) {
        for (char c : bytes)
            Append(c);
    }
    constexpr void Append(const PString& other) { Append(other.View()); }
    constexpr void Truncate(int new_length) {
        if (new_length < 0) new_length = 0;
        if (new_length < length) length = static_cast<uint8_t>(new_length);
    }

    friend constexpr bool operator==(const PString& a, const PString& b) {
        return a.View() == b.View();
    }
};

constexpr PString operator+(PString a, const PString& b) {
    a.Append(b);
    return a;
}

// Up to count bytes from the 1-based position start.
constexpr PString SubPString(const PString& text, int start, int count) {
    PString out;
    if (start < 1) start = 1;
    for (int i = start; i <= text.length && count > 0; ++i, --count)
        out.Append(text.chars[i - 1]);
    return out;
}

namespace pstring_detail {
// Not constexpr on purpose: reaching it in a constant expression is a compile error.
inline void NoMazoviaByte() {}
} // namespace pstring_detail

// A program text written in UTF-8, turned into Mazovia where it is defined: "Trójkąt"_mz.
consteval PString operator""_mz(const char* utf8, std::size_t size) {
    PString out;
    std::string_view text(utf8, size);
    for (std::size_t i = 0; i < text.size();) {
        int b = mazovia::FromUnicode(mazovia::NextCodePoint(text, i));
        if (b < 0) pstring_detail::NoMazoviaByte();
        out.Append(static_cast<char>(b));
    }
    return out;
}

// Runtime conversion for UTF-8 that comes from outside (scripts, settings).
PString PStringFromUtf8(std::string_view utf8);
