// Line-oriented reads of chempad's text files: topic headings, line counts, single lines, topics.
#pragma once

#include <cstdint>

#include "chempad/elements/line_book.h"
#include "panekit/pstring.h"

// A topic occupies lines[1] to lines[kTopicLines] of the book.
constexpr int kTopicLines = 110;

// 1 when the file exists, the key is not empty and a line before the file's first empty line
// begins with the key (a-z compared without regard to case, every other byte exactly); else 0.
uint8_t FindLine(const PString& fileName, const PString& key, LineBook& book);
// Number of lines before the first empty line; -1 when the name is empty or the file missing.
int32_t CountLines(const PString& fileName, LineBook& book);
// The line with that index (from 0), or "-1" when the index is negative, the file is missing,
// or the index is at or beyond the first empty line.
PString GetLine(const PString& fileName, int32_t index, LineBook& book);
// Fills lines[1..110] with the topic under the first heading for the key and sets lineCount;
// returns the key as passed when the topic was found, an empty text otherwise.
PString ReadTopic(const PString& fileName, const PString& key, LineBook& book);

// A heading line of the file: the first line, or one right after an end mark, before the first
// empty line.
struct TopicHeading {
    PString key;
    // Its line number, from 0.
    int32_t line = 0;
    // The same for every heading whose topic has the same lines (the keys of one topic).
    uint32_t topic = 0;
};
// Fills out with the file's headings in file order; returns their count, -1 when the file does
// not open. Headings beyond max are not read.
int ReadTopicHeadings(const PString& fileName, TopicHeading* out, int max, LineBook& book);
// As ReadTopic, but for the topic under the heading at that line number (from 0); returns the
// heading line, or an empty text when the line is no heading before the first empty line.
PString ReadTopicAt(const PString& fileName, int32_t line, LineBook& book);
