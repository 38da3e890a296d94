// Gauges: a percentage as two shaded tubes with its number and unit on a grey box beside them.
#pragma once

#include <cstdint>

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// A percentage bar. Horizontal gauges are anchored at their top-left corner, vertical ones at
// the bottom-left of their bar. It does not remember what it last drew.
struct Gauge {
    int16_t x = 0, y = 0;
    int16_t length = 0; // pixels at 100 %, a multiple of 100
    bgi::Color backColor = bgi::BLACK;
    int16_t unit = 0;                 // pixels per percent
    bgi::Color barColor = bgi::BLACK; // 0: not set yet, blue at the first drawing
};

// unit := length div 100 and barColor := 0 always; returns 0 and changes nothing else when
// x, y or length is 0 or less, otherwise places the gauge and returns 1.
int GaugeInit(int x, int y, int length, bgi::Color backColor, Gauge& gauge);
void GaugeSetColor(bgi::Color color, Gauge& gauge);
// The sunken frame of a vertical gauge; drawing it again clears an earlier longer bar.
void GaugeFrameV(Gauge& gauge);
// percent is read as a signed byte (150 is -106); the bar is limited to 0..length pixels.
void GaugeShowH(int percent, const PString& suffix, Gauge& gauge);
void GaugeShowV(int percent, const PString& suffix, Gauge& gauge);

void DrawGaugeWell(int x, int y, int w, int h, bgi::Color fillColor);
// One tube from x to x + len (DrawBarV: from y + len to y); nothing when len is 0.
void DrawBarH(int x, int y, int len, bgi::Color color);
void DrawBarV(int x, int y, int len, bgi::Color color);
// The text in font 0 on a grey box exactly as long as the text.
void GaugeTextH(int x, int y, bgi::Color color, const PString& text);
void GaugeTextV(int x, int y, bgi::Color color, const PString& text);
