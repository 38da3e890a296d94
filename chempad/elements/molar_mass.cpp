// Formulas are read into a flat list of terms; closing a group multiplies the terms it holds,
// so nesting needs no copies and every sum stays a whole number.
#include "chempad/elements/molar_mass.h"

#include <string>

#include "chempad/elements/atomic_weights.h"

namespace {

// The Mazovia middle dot of hydrates, "CuSO4·5H2O".
constexpr char kMiddleDot = static_cast<char>(0xFA);
// Every symbol takes a byte, so a text holds at most this many terms.
constexpr int kMaxTerms = 255;

struct Term {
    int number;
    int32_t count;
    // Where the symbol stands in the text, as written.
    uint8_t symbolAt, symbolLength;
};

struct FormulaReader {
    const PString& text;
    int at = 0;
    Term terms[kMaxTerms] = {};
    int termCount = 0;

    bool AtEnd() const { return at >= text.length; }
    char Peek() const { return AtEnd() ? '\0' : text.chars[at]; }
};

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The element a symbol names, the table's own or today's; 0 for none.
int ElementOfSymbol(const PString& symbol) {
    for (int n = 1; n <= kElementCount; ++n)
        if (ElementByNumber(n).symbol == symbol || symbol.View() == kAtomicWeights[n - 1].symbol)
            return n;
    return 0;
}

// A count after a symbol or group, 1 when none is written; false for 0, a leading zero or a
// number above the atom limit.
bool ReadCount(FormulaReader& r, int32_t& count) {
    count = 1;
    if (!IsDigit(r.Peek())) return true;
    if (r.Peek() == '0') return false;
    count = 0;
    while (IsDigit(r.Peek())) {
        count = count * 10 + (r.Peek() - '0');
        ++r.at;
        if (count > kMaxFormulaAtoms) return false;
    }
    return true;
}

// Multiplies the terms from `first` on; false when one grows beyond the atom limit.
bool MultiplyTerms(FormulaReader& r, int first, int32_t factor) {
    for (int i = first; i < r.termCount; ++i) {
        if (static_cast<int64_t>(r.terms[i].count) * factor > kMaxFormulaAtoms) return false;
        r.terms[i].count *= factor;
    }
    return true;
}

bool ReadSymbol(FormulaReader& r, PString& symbol) {
    if (!IsCapital(r.Peek())) return false;
    symbol = PString();
    symbol.Append(r.Peek());
    ++r.at;
    while (IsSmall(r.Peek()) && symbol.length < 3) {
        symbol.Append(r.Peek());
        ++r.at;
    }
    return true;
}

bool ReadPart(FormulaReader& r);

// One symbol or parenthesised group with its count.
bool ReadItem(FormulaReader& r) {
    const int first = r.termCount;
    if (r.Peek() == '(') {
        ++r.at;
        if (!ReadPart(r) || r.Peek() != ')') return false;
        ++r.at;
    } else {
        const int at = r.at;
        PString symbol;
        if (!ReadSymbol(r, symbol)) return false;
        const int number = ElementOfSymbol(symbol);
        if (number == 0 || r.termCount == kMaxTerms) return false;
        r.terms[r.termCount++] = {number, 1, static_cast<uint8_t>(at), symbol.length};
    }
    int32_t count;
    return ReadCount(r, count) && MultiplyTerms(r, first, count);
}

// Items up to the end, a ")" or a hydrate dot; at least one.
bool ReadPart(FormulaReader& r) {
    const int first = r.termCount;
    while (!r.AtEnd() && r.Peek() != ')' && r.Peek() != '*' && r.Peek() != kMiddleDot)
        if (!ReadItem(r)) return false;
    return r.termCount > first;
}

bool ReadTerms(FormulaReader& r) {
    if (!ReadPart(r)) return false;
    while (r.Peek() == '*' || r.Peek() == kMiddleDot) {
        ++r.at;
        const int first = r.termCount;
        int32_t count;
        if (!ReadCount(r, count) || !ReadPart(r) || !MultiplyTerms(r, first, count)) return false;
    }
    // A ')' without its '(' stops the part before the end.
    return r.AtEnd();
}

int64_t Power10(int exponent) {
    int64_t p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

} // namespace

bool ReadFormula(const PString& text, FormulaMass& out) {
    out = FormulaMass();
    FormulaReader reader{text};
    if (!ReadTerms(reader)) return false;

    int64_t atoms = 0;
    for (int i = 0; i < reader.termCount; ++i) {
        const Term& term = reader.terms[i];
        atoms += term.count;
        if (atoms > kMaxFormulaAtoms) return false;
        out.scaled += kAtomicWeights[term.number - 1].scaled * term.count;
        int e = 0;
        while (e < out.elementCount && out.elements[e].number != term.number)
            ++e;
        if (e == out.elementCount) {
            out.elements[e] = {term.number, SubPString(text, term.symbolAt + 1, term.symbolLength),
                               0};
            ++out.elementCount;
        }
        out.elements[e].count += term.count;
    }
    return true;
}

PString WeightText(int64_t scaled, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 8) decimals = 8;
    const int64_t unit = kWeightScale / Power10(decimals);
    const int64_t rounded = (scaled + unit / 2) / unit;
    const int64_t places = Power10(decimals);
    std::string text = std::to_string(rounded / places);
    if (decimals > 0) {
        std::string fraction = std::to_string(rounded % places);
        text += ',' + std::string(decimals - fraction.size(), '0') + fraction;
    }
    return PString(text);
}
