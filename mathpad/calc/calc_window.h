// Pieces every calculator window is built from: groups with captions, wells, fitted texts.
#pragma once

#include "mathpad/calc/number_input.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// An etched group at (x, y), its caption cut into the top edge unless it is empty.
void CalcGroup(int x, int y, int w, int h, const PString& caption, Pane& pane);
// A white well with no insets.
void CalcWell(int x, int y, int w, int h, Pane& pane);
// Text in colour (font 0, size 1) at absolute (x, y).
void CalcText(int x, int y, bgi::Color color, const PString& text, Pane& pane);
// The first count characters of label followed by ":".
PString LabelOf(const PString& label, int count);
// text, or fallback when it is empty.
PString OrDefault(const PString& text, const char* fallback);
// A field of the calculators at (x, y): blue with white digits, buttons at x + 33 and x + 133
// of the window.
NumberField CalcField(int windowX, int fieldX, int fieldY, int maxLen, int buttonsY);
