// Gauges: a percentage as two shaded tubes with its number and unit on a grey box beside them.
#include "panekit/gauge.h"

#include "panekit/numtext.h"
#include "panekit/paint.h"
#include "panekit/platform/graphics.h"

namespace {

using paint::Line;

// Bar length in pixels of a percentage already read as a signed byte.
int BarLength(int percent, const Gauge& gauge) {
    int len = percent * gauge.unit;
    if (len < 0) return 0;
    return len > gauge.length ? gauge.length : len;
}

void PercentText(PString& out, int percent, const PString& suffix) {
    IntText(out, percent);
    out.Append(suffix);
}

void UseDefaultColor(Gauge& gauge) {
    if (gauge.barColor == 0) gauge.barColor = bgi::BLUE;
}

} // namespace

int GaugeInit(int x, int y, int length, bgi::Color backColor, Gauge& gauge) {
    gauge.unit = static_cast<int16_t>(length / 100);
    gauge.barColor = bgi::BLACK;
    if (x <= 0 || y <= 0 || length <= 0) return 0;
    gauge.x = static_cast<int16_t>(x);
    gauge.y = static_cast<int16_t>(y);
    gauge.length = static_cast<int16_t>(gauge.unit * 100);
    gauge.backColor = backColor;
    return 1;
}

void GaugeSetColor(bgi::Color color, Gauge& gauge) {
    gauge.barColor = color;
}

void GaugeFrameV(Gauge& gauge) {
    DrawGaugeWell(gauge.x, gauge.y - gauge.length, 11, gauge.length + 4, gauge.backColor);
}

void GaugeShowH(int percent, const PString& suffix, Gauge& gauge) {
    percent = static_cast<int8_t>(percent);
    UseDefaultColor(gauge);
    int len = BarLength(percent, gauge);
    DrawBarH(gauge.x + 2, gauge.y + 2, len, gauge.barColor);
    DrawBarH(gauge.x + 2, gauge.y + 8, len, gauge.barColor);
    PString text;
    PercentText(text, percent, suffix);
    GaugeTextH(gauge.x + gauge.length / 2, gauge.y + 18, bgi::BLACK, text);
}

void GaugeShowV(int percent, const PString& suffix, Gauge& gauge) {
    percent = static_cast<int8_t>(percent);
    UseDefaultColor(gauge);
    int len = BarLength(percent, gauge);
    DrawBarV(gauge.x + 2, gauge.y + 2, -len, gauge.barColor);
    DrawBarV(gauge.x + 9, gauge.y + 2, -len, gauge.barColor);
    PString text;
    PercentText(text, percent, suffix);
    GaugeTextV(gauge.x - 14, gauge.y - gauge.length / 2, bgi::BLACK, text);
}

void DrawGaugeWell(int x, int y, int w, int h, bgi::Color fillColor) {
    int x2 = x + w + 5, y2 = y + h;
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
    bgi::bar(x, y, x2, y2);
    Line(bgi::DARKGRAY, x, y, x2, y);
    Line(bgi::DARKGRAY, x, y, x, y2);
    Line(bgi::WHITE, x, y2, x2, y2);
    Line(bgi::WHITE, x2, y, x2, y2);
    bgi::setfillstyle(bgi::SOLID_FILL, fillColor);
    bgi::bar(x + 2, y + 2, x + w + 2, y2 - 2);
}

// An empty bar draws nothing: a one-pixel stub would read as a little progress.
void DrawBarH(int x, int y, int len, bgi::Color color) {
    if (len == 0) return;
    int x2 = x + len;
    Line(color, x, y, x2, y);
    Line(color, x, y + 4, x2, y + 4);
    Line(paint::Brighter(color), x, y + 1, x2, y + 1);
    Line(paint::Brighter(color), x, y + 3, x2, y + 3);
    Line(bgi::WHITE, x, y + 2, x2, y + 2);
}

void DrawBarV(int x, int y, int len, bgi::Color color) {
    if (len == 0) return;
    int y1 = y + len;
    Line(color, x, y1, x, y);
    Line(color, x + 4, y1, x + 4, y);
    Line(paint::Brighter(color), x + 1, y1, x + 1, y);
    Line(paint::Brighter(color), x + 3, y1, x + 3, y);
    Line(bgi::WHITE, x + 2, y1, x + 2, y);
}

void GaugeTextH(int x, int y, bgi::Color color, const PString& text) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
    bgi::bar(x, y, x + 8 * text.length, y + 11);
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(color);
    bgi::outtextxy(x, y, text.View());
}

void GaugeTextV(int x, int y, bgi::Color color, const PString& text) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
    bgi::bar(x, y, x + 11, y + 8 * text.length);
    bgi::settextstyle(bgi::DEFAULT_FONT, 1, 1);
    bgi::setcolor(color);
    bgi::outtextxy(x + 11, y, text.View());
}
