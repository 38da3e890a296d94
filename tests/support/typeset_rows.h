// Expected trace lines of a screen written as rows of its texts and typeset pieces, so a table
// test can carry a screen's texts as the screen's description lists them.
#pragma once

#include <string>
#include <vector>

// One row a line, fields apart by blanks, texts in double quotes (a quote or backslash inside
// one escaped by a backslash):
//   text X Y "A"                 the default font at size 1
//   heading X Y "A"              the same in the heading colour
//   label FONT SIZE X Y "A"      a stroked or bitmap label at its font and size
//   power X Y "A" "P"            A, then its power 8 pixels a character on and 4 higher
//   fraction X Y N "A" "B" ["AP" "BP"]   a stacked fraction with bar length N
//   root X Y N                   a root sign whose bar covers N pixels
//   colour C                     the rows after it in colour C instead of the text colour
// X and Y are offsets from the origin given to ExpandRows; an empty text draws nothing.
struct RowColours {
    int text = 0;
    int heading = 1;
};
std::vector<std::string> ExpandRows(const std::string& rows, int originX, int originY,
                                    RowColours colours = {});

// Drawing an empty text leaves a trace line but no pixel; the rows never list one.
std::vector<std::string> WithoutEmptyTexts(std::vector<std::string> lines);

// The lines of `expected` missing from `actual` and those of `actual` not expected, each
// counted as often as it occurs; empty when the two hold the same lines.
std::string CompareLines(std::vector<std::string> expected, std::vector<std::string> actual);
