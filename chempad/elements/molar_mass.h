// Chemical formulas read as a search text, and their molar masses as exact decimals.
#pragma once

#include <cstdint>

#include "chempad/elements/element_table.h"
#include "panekit/pstring.h"

// More atoms than this in one formula are not read as one.
constexpr int32_t kMaxFormulaAtoms = 99999;

struct FormulaElement {
    int number;
    // As first written in the formula ("J" or "I").
    PString symbol;
    int32_t count;
};

struct FormulaMass {
    // Elements in the order of their first appearance.
    int elementCount = 0;
    FormulaElement elements[kElementCount] = {};
    // The molar mass times kWeightScale.
    int64_t scaled = 0;
};

// Reads formula := part { ("*" | "·") [count] part }, part := item { item },
// item := (symbol | "(" part ")") [count], count := a whole number without leading zero,
// symbol := a capital and up to two small letters, as the table writes it or as written today.
// False for anything else: an unknown symbol, unbalanced parentheses, a count of 0, an empty
// part, more than kMaxFormulaAtoms atoms.
bool ReadFormula(const PString& text, FormulaMass& out);
// A scaled weight with `decimals` places (rounded half up) and a decimal comma: "98,08".
PString WeightText(int64_t scaled, int decimals);
