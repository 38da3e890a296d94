// The search box's ranks, tried in order; the first that finds something answers.
#include "chempad/shell/topic_search.h"

#include "chempad/elements/atomic_weights.h"
#include "chempad/elements/element_table.h"
#include "chempad/shell/info_keys.h"
#include "chempad/shell/search_text.h"

namespace {

// The keys the program asks for, gathered once: the gathering reads every pixel of the table
// screen's targets.
const InfoKey* ProgramKeys(int& count) {
    static InfoKey keys[kMaxInfoKeys];
    static int gathered = -1;
    if (gathered < 0) gathered = GatherInfoKeys(keys, kMaxInfoKeys);
    count = gathered;
    return keys;
}

bool IsProgramKey(const PString& key) {
    int count = 0;
    const InfoKey* keys = ProgramKeys(count);
    for (int i = 0; i < count; ++i)
        if (*keys[i].key == key) return true;
    return false;
}

uint8_t UpperAscii(uint8_t c) {
    return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c;
}

// The heading rule of the topic file: a-z without regard to case, every other byte exactly.
bool BeginsWith(const PString& key, const PString& text) {
    if (key.length < text.length) return false;
    for (int i = 1; i <= text.length; ++i)
        if (UpperAscii(key.At(i)) != UpperAscii(text.At(i))) return false;
    return true;
}

int FindKey(const SearchIndex& index, const PString& key) {
    for (int i = 0; i < index.count; ++i)
        if (index.keys[i].key == key) return i;
    return -1;
}

// The first key that passes the test, the program's own keys before the aliases.
template <typename Test> int FirstKey(const SearchIndex& index, Test test) {
    for (int own : {1, 0})
        for (int i = 0; i < index.count; ++i)
            if (index.programKey[i] == own && test(index.keys[i].key)) return i;
    return -1;
}

int ElementOfText(const PString& text) {
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& element = ElementByNumber(n);
        if (element.symbol == text || text.View() == kAtomicWeights[n - 1].symbol) return n;
    }
    const PString folded = CaseFolded(text);
    for (int n = 1; n <= kElementCount; ++n)
        if (CaseFolded(ElementByNumber(n).latinName) == folded) return n;
    return 0;
}

// One atom with no count is the element's own symbol, not a formula.
bool IsCompoundFormula(const PString& text, FormulaMass& mass) {
    if (!ReadFormula(text, mass)) return false;
    int64_t atoms = 0;
    for (int e = 0; e < mass.elementCount; ++e)
        atoms += mass.elements[e].count;
    const bool written = text.View().find_first_of("0123456789()") != std::string_view::npos;
    return atoms > 1 || written;
}

// Nearer than this many edits, by the text's length: one in a short word, three at most.
int NearLimit(int length) {
    const int limit = (length + 1) / 4;
    return limit < 1 ? 1 : limit > 3 ? 3 : limit;
}

void FindNear(const PString& typed, const SearchIndex& index, SearchAnswer& answer) {
    const PString plain = PlainFolded(typed);
    const int limit = NearLimit(plain.length);
    int distance[kMaxNearKeys];
    answer.nearCount = 0;
    for (int i = 0; i < index.count; ++i) {
        const int d = EditDistance(plain, PlainFolded(index.keys[i].key));
        if (d > limit) continue;
        // One key per topic: the nearer one stays.
        int slot = -1;
        for (int k = 0; k < answer.nearCount; ++k)
            if (index.keys[answer.near[k]].topic == index.keys[i].topic) slot = k;
        if (slot >= 0 && distance[slot] <= d) continue;
        if (slot < 0) {
            if (answer.nearCount < kMaxNearKeys)
                slot = answer.nearCount++;
            else if (distance[kMaxNearKeys - 1] > d)
                slot = kMaxNearKeys - 1;
            else
                continue;
        }
        // Kept sorted by distance, the earlier key first among equals.
        while (slot > 0 && distance[slot - 1] > d) {
            distance[slot] = distance[slot - 1];
            answer.near[slot] = answer.near[slot - 1];
            --slot;
        }
        distance[slot] = d;
        answer.near[slot] = i;
    }
}

SearchAnswer Found(SearchRank rank, int key) {
    SearchAnswer answer;
    answer.rank = rank;
    answer.key = key;
    return answer;
}

} // namespace

bool LoadSearchIndex(const PString& fileName, SearchIndex& index, LineBook& book) {
    const int count = ReadTopicHeadings(fileName, index.keys, kMaxSearchKeys, book);
    if (count < 0) return false;
    index.count = count;
    for (int i = 0; i < count; ++i)
        index.programKey[i] = IsProgramKey(index.keys[i].key) ? 1 : 0;
    return true;
}

SearchAnswer AnswerSearch(const PString& typed, const SearchIndex& index, FormulaMass& mass) {
    const PString text = Trimmed(typed);
    if (text.Empty()) return SearchAnswer();

    const PString folded = CaseFolded(text);
    int key = FirstKey(index, [&](const PString& k) { return CaseFolded(k) == folded; });
    if (key >= 0) return Found(SearchRank::kExactKey, key);

    if (const int element = ElementOfText(text)) {
        SearchAnswer answer = Found(SearchRank::kElement, -1);
        answer.elementName = ElementByNumber(element).name;
        answer.key = FindKey(index, answer.elementName);
        return answer;
    }
    if (IsCompoundFormula(text, mass)) return Found(SearchRank::kFormula, -1);

    key = FirstKey(index, [&](const PString& k) { return BeginsWith(k, text); });
    if (key >= 0) return Found(SearchRank::kPrefix, key);

    const PString plain = PlainFolded(text);
    key = FirstKey(index, [&](const PString& k) { return PlainFolded(k) == plain; });
    if (key < 0)
        key = FirstKey(index, [&](const PString& k) {
            return PlainFolded(k).View().substr(0, plain.length) == plain.View();
        });
    for (StemMatch wanted : {StemMatch::kAllWords, StemMatch::kFirstWords})
        if (key < 0)
            key = FirstKey(index, [&](const PString& k) { return MatchStems(text, k) == wanted; });
    if (key >= 0) return Found(SearchRank::kPlain, key);

    SearchAnswer answer;
    FindNear(text, index, answer);
    answer.rank = answer.nearCount > 0 ? SearchRank::kNear : SearchRank::kNothing;
    return answer;
}
