// Comparing what a pupil types with topic keys.
#include "chempad/shell/search_text.h"

#include <algorithm>
#include <string_view>

namespace {

// Endings of Polish nouns and adjectives in both numbers and the common cases, plain folded,
// the longer ones first so that "-ami" goes before "-i".
constexpr std::string_view kEndings[] = {
    "owie", "ami", "ach", "owi", "ego", "emu", "ymi", "ych", "imi", "ich", "ow", "om", "em",
    "ie",   "ia",  "iu",  "ii",  "ej",  "ym",  "im",  "a",   "e",   "i",   "o",  "u",  "y",
};
constexpr int kShortestStem = 3;
constexpr int kEndingPasses = 2;
constexpr int kMaxWords = 16;

bool IsWordByte(uint8_t byte) {
    return byte != ' ' && byte != '-' && byte != ',' && byte != '.' && byte != '(' && byte != ')';
}

// The stems of the plain-folded words of a text; returns their count.
int Stems(const PString& text, PString* stems) {
    const PString plain = PlainFolded(text);
    int count = 0;
    PString word;
    for (int i = 1; i <= plain.length + 1; ++i) {
        if (i <= plain.length && IsWordByte(plain.At(i))) {
            word.Append(static_cast<char>(plain.At(i)));
        } else if (!word.Empty()) {
            if (count < kMaxWords) stems[count++] = WordStem(word);
            word = PString();
        }
    }
    return count;
}

} // namespace

PString CaseFolded(const PString& text) {
    PString out = text;
    for (int i = 0; i < out.length; ++i)
        out.chars[i] = static_cast<char>(CaseFoldByte(static_cast<uint8_t>(out.chars[i])));
    return out;
}

PString PlainFolded(const PString& text) {
    PString out = text;
    for (int i = 0; i < out.length; ++i)
        out.chars[i] = static_cast<char>(PlainFoldByte(static_cast<uint8_t>(out.chars[i])));
    return out;
}

PString Trimmed(const PString& text) {
    int first = 1, last = text.length;
    while (first <= last && text.At(first) == ' ')
        ++first;
    while (last >= first && text.At(last) == ' ')
        --last;
    return SubPString(text, first, last - first + 1);
}

PString WordStem(const PString& word) {
    PString stem = word;
    for (int pass = 0; pass < kEndingPasses; ++pass) {
        bool cut = false;
        for (std::string_view ending : kEndings) {
            const int left = stem.length - static_cast<int>(ending.size());
            if (left >= kShortestStem && stem.View().substr(static_cast<size_t>(left)) == ending) {
                stem.Truncate(left);
                cut = true;
                break;
            }
        }
        if (!cut) break;
    }
    return stem;
}

StemMatch MatchStems(const PString& typed, const PString& key) {
    static PString typedStems[kMaxWords], keyStems[kMaxWords];
    const int typedCount = Stems(typed, typedStems);
    const int keyCount = Stems(key, keyStems);
    if (typedCount == 0 || typedCount > keyCount) return StemMatch::kNone;
    for (int i = 0; i < typedCount; ++i)
        if (!(typedStems[i] == keyStems[i])) return StemMatch::kNone;
    return typedCount == keyCount ? StemMatch::kAllWords : StemMatch::kFirstWords;
}

int EditDistance(const PString& a, const PString& b) {
    // Two rows of the usual table, one text's length wide.
    int previous[256], current[256];
    for (int j = 0; j <= b.length; ++j)
        previous[j] = j;
    for (int i = 1; i <= a.length; ++i) {
        current[0] = i;
        for (int j = 1; j <= b.length; ++j) {
            const int change = previous[j - 1] + (a.At(i) == b.At(j) ? 0 : 1);
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
        }
        std::copy(current, current + b.length + 1, previous);
    }
    return previous[b.length];
}
