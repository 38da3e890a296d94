// Comparing what a pupil types with topic keys: case folding for every letter, Polish letters
// folded to their base letters, word endings forgiven, and the edit distance between texts.
#pragma once

#include <cstdint>

#include "panekit/platform/mazovia.h"
#include "panekit/pstring.h"

namespace search_text_detail {

// The nine Polish letters: capital, small and base letter, as code points.
struct PolishLetter {
    char32_t capital, small, base;
};
inline constexpr PolishLetter kPolishLetters[9] = {
    {0x104, 0x105, 'a'}, {0x106, 0x107, 'c'}, {0x118, 0x119, 'e'},
    {0x141, 0x142, 'l'}, {0x143, 0x144, 'n'}, {0xD3, 0xF3, 'o'},
    {0x15A, 0x15B, 's'}, {0x179, 0x17A, 'z'}, {0x17B, 0x17C, 'z'},
};

} // namespace search_text_detail

// A-Z and the Polish capitals as small letters; every other Mazovia byte as it is.
constexpr uint8_t CaseFoldByte(uint8_t byte) {
    if (byte >= 'A' && byte <= 'Z') return static_cast<uint8_t>(byte + 32);
    const char32_t cp = mazovia::kToUnicode[byte];
    for (const auto& letter : search_text_detail::kPolishLetters)
        if (cp == letter.capital) return static_cast<uint8_t>(mazovia::FromUnicode(letter.small));
    return byte;
}

// Case folded, and a Polish letter as its base letter ("Ż" and "ż" as "z").
constexpr uint8_t PlainFoldByte(uint8_t byte) {
    const uint8_t small = CaseFoldByte(byte);
    const char32_t cp = mazovia::kToUnicode[small];
    for (const auto& letter : search_text_detail::kPolishLetters)
        if (cp == letter.small) return static_cast<uint8_t>(letter.base);
    return small;
}

// The text with CaseFoldByte applied to every byte.
PString CaseFolded(const PString& text);
// The text with PlainFoldByte applied to every byte.
PString PlainFolded(const PString& text);
// The text without blanks at either end.
PString Trimmed(const PString& text);

// How the words of a typed text stand to those of a key, once both are plain folded and each
// word has lost its ending.
enum class StemMatch : uint8_t {
    kNone,
    // As many words, each with the same stem.
    kAllWords,
    // The typed words are the key's first words.
    kFirstWords,
};
StemMatch MatchStems(const PString& typed, const PString& key);
// The stem of one plain-folded word: a common Polish ending (of either number or of a case)
// taken off twice at most, keeping three letters.
PString WordStem(const PString& word);

// Insertions, deletions and substitutions that turn one text into the other.
int EditDistance(const PString& a, const PString& b);
