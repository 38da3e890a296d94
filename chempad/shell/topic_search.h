// Where a text typed into the search box leads: a topic, an element, a molar mass, or a short
// list of the keys nearest to it. The keys are the headings of the topic file.
#pragma once

#include <cstdint>

#include "chempad/elements/line_book.h"
#include "chempad/elements/molar_mass.h"
#include "chempad/elements/topic_file.h"
#include "panekit/pstring.h"

// More headings than the topic file holds (every topic once per key).
constexpr int kMaxSearchKeys = 2048;
// The most keys the "Czy chodziło o:" list offers.
constexpr int kMaxNearKeys = 8;

struct SearchIndex {
    int count = 0;
    TopicHeading keys[kMaxSearchKeys];
    // 1 for a key the program itself asks for (a cell, a label, a list entry), 0 for an alias.
    uint8_t programKey[kMaxSearchKeys] = {};
};

// Fills the index with the file's headings; false when the file does not open.
bool LoadSearchIndex(const PString& fileName, SearchIndex& index, LineBook& book);

// In the order they are tried.
enum class SearchRank : uint8_t {
    kExactKey, // a key or alias, every letter case-folded
    kElement,  // an element symbol with its case, or an element's Latin name
    kFormula,  // a formula of more than one atom, or with a count or a bracket
    kPrefix,   // a key that begins with the text (a-z case-folded), the program's keys first
    kPlain,    // the same with Polish letters folded, then with word endings forgiven
    kNear,     // none of those: the nearest keys by edit distance
    kNothing,  // nothing near either
};

struct SearchAnswer {
    SearchRank rank = SearchRank::kNothing;
    // The found key's place in the index; -1 for an element whose topic the file lacks.
    int key = -1;
    // kElement: the element's name, its topic's key.
    PString elementName;
    // kNear: index places, nearest first, one key per topic.
    int nearCount = 0;
    int near[kMaxNearKeys] = {};
};

// The typed text is taken without blanks at its ends; `mass` is filled for kFormula.
SearchAnswer AnswerSearch(const PString& typed, const SearchIndex& index, FormulaMass& mass);
