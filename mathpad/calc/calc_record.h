// CalcRecord: the record the extra calculators and the trigonometry tables draw in.
#pragma once

#include <cstdint>

#include "panekit/buttons.h"
#include "panekit/inputline.h"
#include "panekit/pane.h"
#include "panekit/pstring.h"

// The trigonometric functions, as the tables number them.
enum TrigFunction : uint8_t { kSine = 1, kCosine = 2, kTangent = 3, kCotangent = 4 };

struct CalcRecord {
    Pane pane;
    // Every input line and button of these windows.
    InputPane inputPane;
    PString overflowText;
    // Kept while the scrolling table is open.
    uint8_t selectedFunction = kSine;
    RadioColors radio;
};

// The one record all these windows share.
extern CalcRecord CalcWindow;
