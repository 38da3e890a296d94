// Windows and boxes: raised panes with title bars, bevels, etched groups, wells, status lines.
#include "panekit/frames.h"

#include "panekit/paint.h"
#include "panekit/platform/graphics.h"

namespace {

using paint::Bar;
using paint::Line;

void Edges(bgi::Color color, int x, int y, int x2, int y2) {
    Line(color, x, y, x2, y);
    Line(color, x, y, x, y2);
    Line(color, x, y2, x2, y2);
    Line(color, x2, y, x2, y2);
}

} // namespace

void PlacePane(int x, int y, int w, int h, bgi::Color frameColor, Pane& pane) {
    pane.x = static_cast<int16_t>(x);
    pane.y = static_cast<int16_t>(y);
    pane.w = static_cast<int16_t>(w);
    pane.h = static_cast<int16_t>(h);
    pane.frameColor = frameColor;
}

void DrawPane(Pane& pane) {
    int x = pane.x, y = pane.y, x2 = pane.x + pane.w, y2 = pane.y + pane.h;
    Edges(pane.frameColor, x, y, x2, y2);
    Line(bgi::WHITE, x + 1, y + 1, x2 - 1, y + 1);
    Line(bgi::WHITE, x + 1, y + 2, x2 - 2, y + 2);
    Line(bgi::WHITE, x + 1, y + 1, x + 1, y2 - 1);
    Line(bgi::WHITE, x + 2, y + 1, x + 2, y2 - 2);
    Line(bgi::DARKGRAY, x2 - 2, y + 2, x2 - 2, y2 - 1);
    Line(bgi::DARKGRAY, x2 - 1, y + 1, x2 - 1, y2 - 1);
    Line(bgi::DARKGRAY, x + 2, y2 - 2, x2 - 2, y2 - 2);
    Line(bgi::DARKGRAY, x + 1, y2 - 1, x2 - 2, y2 - 1);
    Bar(bgi::LIGHTGRAY, x + 3, y + 3, x2 - 3, y2 - 3);
}

void UnfoldPane(Pane& pane) {
    if (pane.h < 0) return;
    int x = pane.x, x2 = pane.x + pane.w;
    int m = pane.h / 2, mid = pane.y + m;
    // Each step overdraws the last one's frame rows but their ends, which build the sides.
    for (int i = 0; i <= m; ++i) {
        Line(pane.frameColor, x, mid - i, x2, mid - i);
        Line(pane.frameColor, x, mid + i, x2, mid + i);
        Line(bgi::DARKGRAY, x + 2, mid + i - 2, x2 - 2, mid + i - 2);
        Line(bgi::DARKGRAY, x + 1, mid + i - 1, x2 - 2, mid + i - 1);
        Line(bgi::DARKGRAY, x2 - 2, mid + 2, x2 - 2, mid + 2 - i);
        Line(bgi::DARKGRAY, x2 - 1, mid + 1, x2 - 1, mid + 1 - i);
        bgi::putpixel(x2 - 2, mid + i - 1, bgi::DARKGRAY);
        bgi::putpixel(x2 - 1, mid + i - 1, bgi::DARKGRAY);
        Line(bgi::WHITE, x + 1, mid - i + 1, x2 - 1, mid - i + 1);
        Line(bgi::WHITE, x + 1, mid - i + 2, x2 - 3, mid - i + 2);
        bgi::putpixel(x + 1, mid - i + 1, bgi::WHITE);
        bgi::putpixel(x + 2, mid - i + 1, bgi::WHITE);
        bgi::putpixel(x + 1, mid + i - 1, bgi::WHITE);
        bgi::putpixel(x + 2, mid + i - 2, bgi::WHITE);
        Line(bgi::LIGHTGRAY, x + 3, mid - i + 3, x2 - 3, mid - i + 3);
        Line(bgi::LIGHTGRAY, x + 3, mid + i - 3, x2 - 3, mid + i - 3);
    }
}

void PaneTitle(bgi::Color barColor, bgi::Color textColor, const PString& title, Pane& pane) {
    Bar(barColor, pane.x + 5, pane.y + 4, pane.x + pane.w - 5, pane.y + 23);
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(textColor);
    bgi::outtextxy(pane.x + 9, pane.y + 11, title.View());
}

void OpenPane(int style, int x, int y, int w, int h, const PaneLook& look, const PString& title,
              Pane& pane) {
    PlacePane(x, y, w, h, look.frameColor, pane);
    if (style == 1)
        UnfoldPane(pane);
    else
        DrawPane(pane);
    DrawRule(x + 5, y + 25, w - 10, pane);
    PaneTitle(look.barColor, look.titleColor, SubPString(title, 1, w / 8 - 2), pane);
}

void FillPane(bgi::Color color, Pane& pane) {
    Bar(color, pane.x, pane.y, pane.x + pane.w, pane.y + pane.h);
}

void FillBox(int x, int y, int w, int h, bgi::Color color, Pane&) {
    Bar(color, x, y, x + w, y + h);
}

void DrawRule(int x, int y, int w, Pane&) {
    Line(bgi::BLACK, x, y, x + w, y);
    Line(bgi::WHITE, x, y + 1, x + w, y + 1);
}

void DrawBevel(int x, int y, int w, int h, int outlined, int raised, Pane&) {
    int x2 = x + w, y2 = y + (h == 0 ? 22 : h);
    if (outlined == 1) Edges(bgi::BLACK, x, y, x2, y2);
    bgi::Color light = raised ? bgi::WHITE : bgi::DARKGRAY,
               dark = raised ? bgi::DARKGRAY : bgi::WHITE;
    Line(light, x + 1, y + 1, x2 - 1, y + 1);
    Line(light, x + 1, y + 1, x + 1, y2 - 1);
    Line(dark, x + 2, y2 - 1, x2 - 1, y2 - 1);
    Line(dark, x2 - 1, y + 1, x2 - 1, y2 - 1);
    if (raised) Bar(bgi::LIGHTGRAY, x + 2, y + 2, x2 - 2, y2 - 2);
}

void PlaceGroup(int x, int y, int w, int h, Pane& pane) {
    pane.groupX = static_cast<int16_t>(x);
    pane.groupY = static_cast<int16_t>(y);
    pane.groupW = static_cast<int16_t>(w);
    pane.groupH = static_cast<int16_t>(h);
}

void DrawGroup(Pane& pane) {
    int gx = pane.groupX, gy = pane.groupY;
    int gx2 = pane.groupX + pane.groupW, gy2 = pane.groupY + pane.groupH;
    Line(bgi::WHITE, gx + 1, gy + 1, gx2, gy + 1);
    Line(bgi::WHITE, gx + 1, gy + 1, gx + 1, gy2);
    Line(bgi::WHITE, gx, gy2 + 1, gx2 + 1, gy2 + 1);
    Line(bgi::WHITE, gx2 + 1, gy, gx2 + 1, gy2 + 1);
    Line(bgi::BLACK, gx, gy, gx2, gy);
    Line(bgi::BLACK, gx, gy, gx, gy2);
    Line(bgi::BLACK, gx + 1, gy2, gx2, gy2);
    Line(bgi::BLACK, gx2, gy + 1, gx2, gy2);
    Bar(bgi::LIGHTGRAY, gx + 3, gy + 3, gx2 - 3, gy2 - 3);
}

void GroupTitle(const PString& text, Pane& pane) {
    Bar(bgi::LIGHTGRAY, pane.groupX + 5, pane.groupY, pane.groupX + 8 * text.length + 11,
        pane.groupY + 9);
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(bgi::BLACK);
    bgi::outtextxy(pane.groupX + 9, pane.groupY - 3, text.View());
}

void DrawWell(int x, int y, int w, int h, const WellOptions& options, Pane&) {
    const auto& [insetL, insetT, insetR, insetB, fillColor] = options;
    int x2 = x + w, y2 = y + h;
    Line(bgi::DARKGRAY, x + 1, y + 1, x2 - 1, y + 1);
    Line(bgi::DARKGRAY, x + 1, y + 2, x2 - 2, y + 2);
    Line(bgi::DARKGRAY, x + 1, y + 1, x + 1, y2 - 1);
    Line(bgi::DARKGRAY, x + 2, y + 1, x + 2, y2 - 2);
    Line(bgi::WHITE, x2 - 2, y + 2, x2 - 2, y2 - 2);
    Line(bgi::WHITE, x2 - 1, y + 1, x2 - 1, y2 - 2);
    Line(bgi::WHITE, x + 2, y2 - 2, x2 - 2, y2 - 2);
    Line(bgi::WHITE, x + 1, y2 - 1, x2 - 1, y2 - 1);
    Bar(bgi::BLACK, x + insetL + 3, y + insetT + 3, x2 - insetR - 3, y2 - insetB - 3);
    Bar(fillColor, x + insetL + 4, y + insetT + 4, x2 - insetR - 4, y2 - insetB - 4);
}

void PaneStatusLine(const PString& text, Pane& pane) {
    int x = pane.x, x2 = pane.x + pane.w, y2 = pane.y + pane.h;
    Line(bgi::BLACK, x + 3, y2 - 24, x2 - 4, y2 - 24);
    Line(bgi::DARKGRAY, x + 7, y2 - 21, x2 - 8, y2 - 21);
    Line(bgi::DARKGRAY, x + 7, y2 - 21, x + 7, y2 - 6);
    Line(bgi::WHITE, x + 7, y2 - 6, x2 - 8, y2 - 6);
    Line(bgi::WHITE, x2 - 8, y2 - 20, x2 - 8, y2 - 6);
    Bar(bgi::LIGHTGRAY, x + 9, y2 - 19, x2 - 9, y2 - 8);
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(bgi::WHITE);
    bgi::outtextxy(x + 12, y2 - 17, text.View());
}
