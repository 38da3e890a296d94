// Pane: the kit's window record, declared by the programs and passed last to kit operations.
#pragma once

#include <cstdint>

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// A close colour that leaves the window drawn instead of filling it.
constexpr bgi::Color kLeaveDrawn = static_cast<bgi::Color>(-1);

struct Pane {
    PString dateText;
    PString dayName;
    PString monthName;
    int16_t groupX = 0, groupY = 0, groupW = 0, groupH = 0;
    int16_t x = 0, y = 0, w = 0, h = 0;
    bgi::Color frameColor = bgi::BLACK;
    int16_t scrollX = 0, scrollY = 0, scrollH = 0;
    bgi::Color labelColor = bgi::BLACK, labelBack = bgi::BLACK;
    uint8_t thumbShown = 0;
    int16_t boxX = 0, boxY = 0;
};
