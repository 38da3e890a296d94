// The sine and cosine graph: two periods of each curve on labelled axes.
#include "mathpad/trig/sincos_graph.h"

#include <cmath>

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

using paint::Line;

// 2 pi / 150: one period over 150 pixels.
constexpr long double kRadiansPerPixel = 0.04188790204786391L;
constexpr int kWaveColumns = 300;
constexpr long double kWaveHeight = 0.7L * 50;
constexpr bgi::Color kSineColor = bgi::GREEN, kCosineColor = bgi::RED;

Pane graphPane;

void DrawAxes(int x, int y) {
    Line(bgi::BLACK, x + 22, y + 149, x + 399, y + 149);
    Line(bgi::BLACK, x + 122, y + 99, x + 122, y + 199);
    for (int k = 0; k <= 3; ++k)
        Line(bgi::BLACK, x + 160 + 38 * k, y + 142, x + 160 + 38 * k, y + 157);
    DrawArrowRight(x + 396, y + 141);
    DrawArrowUp(x + 122, y + 97);
}

void DrawAxisLabels() {
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, graphPane);
    PaneText(99, 59, PString("y"), graphPane);
    PaneText(403, 111, PString("x"), graphPane);
    DrawPiLabel(139, 128, "Pi2");
    DrawPiLabel(179, 128, "Pi");
    DrawPiLabel(219, 128, "32Pi");
    PaneText(255, 128, PString("2Pi"), graphPane);
}

// A fraction bar of "-" characters, one pixel apart, from x to x + last.
void DashBar(int x, int y, int last) {
    for (int i = 0; i <= last; ++i)
        PaneText(x + i, y, PString("-"), graphPane);
}

} // namespace

void PlotWave(int x0, int y0, WaveKind kind) {
    const bgi::Color color = kind == WaveKind::Sine ? kSineColor : kCosineColor;
    for (int i = 0; i <= kWaveColumns; ++i) {
        const long double t = i * kRadiansPerPixel;
        const long double f = kind == WaveKind::Sine ? std::sin(t) : std::cos(t);
        const int v = static_cast<int>(std::lround(f * kWaveHeight));
        bgi::putpixel(x0 + i, y0 + 50 + v, color);
    }
}

void DrawArrowRight(int x, int y) {
    for (int i = 0; i <= 5; ++i)
        Line(bgi::BLACK, x + 10 + i, y + 3 + i, x + 10 + i, y + 13 - i);
    Line(bgi::BLACK, x, y + 8, x + 11, y + 8);
}

void DrawArrowUp(int x, int y) {
    for (int i = 0; i <= 5; ++i)
        Line(bgi::BLACK, x - i, y + i, x + i, y + i);
    Line(bgi::BLACK, x, y + 5, x, y + 16);
}

void DrawPiLabel(int x, int y, const char* code) {
    const PString text(code);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, graphPane);
    switch (text.length) {
    case 2:
        PaneText(x, y, text, graphPane);
        break;
    case 3:
        PaneText(x + 4, y, SubPString(text, 1, 2), graphPane);
        DashBar(x, y + 5, 16);
        PaneText(x + 7, y + 10, SubPString(text, 3, 1), graphPane);
        break;
    case 4:
        PaneText(x + 4, y, SubPString(text, 1, 1), graphPane);
        DashBar(x, y + 5, 7);
        PaneText(x + 4, y + 10, SubPString(text, 2, 1), graphPane);
        PaneText(x + 16, y + 5, SubPString(text, 3, 2), graphPane);
        break;
    default:
        break;
    }
}

void ShowSinCosGraph(int x, int y, bgi::Color closeColor) {
    Pane& pane = graphPane;
    OpenPane(0, x, y, 466, 271, {}, PString("Wykres -SIN/COS"), pane);
    ConfineMouse(x, y, 466, 271);
    DrawRule(x + 9, y + 232, 449, pane);
    DrawWell(x + 10, y + 33, 444, 188, {}, pane);
    // The heading's colours are the curves' legend.
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 4, pane);
    ShadowText(x + 122, y + 32, kSineColor, PString("SIN"), pane);
    ShadowText(x + 188, y + 32, bgi::BLUE, PString("i"), pane);
    ShadowText(x + 215, y + 32, kCosineColor, PString("COS"), pane);
    DrawAxes(x, y);
    DrawAxisLabels();
    PlotWave(x + 47, y + 99, WaveKind::Sine);
    PlotWave(x + 47, y + 99, WaveKind::Cosine);
    WaitOk(x + 199, y + 239, PString("&OK"), pane);
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
