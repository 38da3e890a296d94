// LineBook: chempad's record for line-oriented texts (topics, lists, the extra menu, tests).
#pragma once

#include <cstdint>

#include "panekit/pane.h"
#include "panekit/platform/files.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

constexpr int kBookLines = 127;

struct LineBook {
    uint8_t lastKey = 0;
    Pane pane;
    // File scratch of FindLine, CountLines and GetLine.
    dos::TextFile file;
    PString lineBuffer;
    // Highest list entry, at most 126.
    uint8_t lastIndex = 0;
    // The entry chosen by the last list run; empty when none.
    PString chosenText;
    PString lines[kBookLines];
    // List settings.
    bgi::Color frameColor = bgi::BLACK, titleBarColor = bgi::BLACK, titleTextColor = bgi::BLACK,
               textColor = bgi::BLACK, barColor = bgi::BLACK;
    int16_t x = 0, y = 0;
    bgi::Color closeFill = kLeaveDrawn;
    int16_t width = 0;
    // Topic state.
    int16_t topLine = 0;
    uint8_t lineCount = 0;
    int8_t scrollDelta = 0;
};

// The program's one book.
extern LineBook Book;
