// The calculators' one-line number input: where it stands and how it ends.
#pragma once

#include "mathpad/calc/calc_record.h"
#include "panekit/inputline.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

struct NumberField {
    int x = 0, y = 0;
    int maxLen = 11;
    bgi::Color backColor = bgi::BLUE, textColor = bgi::WHITE;
    InputMode mode = kInputNumber;
    // The OK and cancel buttons below the field.
    int okX = 0, cancelX = 0, buttonsY = 0;
};

// Reads a text into out; false when the line was left empty, cancelled or stopped, which ends
// every calculator.
bool ReadNumberText(PString& out, const NumberField& field, const PString& cancelCaption,
                    CalcRecord& record);
