#include "mathpad/calc/calc_window.h"

#include "panekit/frames.h"
#include "panekit/text.h"

CalcRecord CalcWindow;

void CalcGroup(int x, int y, int w, int h, const PString& caption, Pane& pane) {
    PlaceGroup(x, y, w, h, pane);
    DrawGroup(pane);
    if (!caption.Empty()) GroupTitle(caption, pane);
}

void CalcWell(int x, int y, int w, int h, Pane& pane) {
    DrawWell(x, y, w, h, {}, pane);
}

void CalcText(int x, int y, bgi::Color color, const PString& text, Pane& pane) {
    SetTextStyleColor(0, 0, 1, color, pane);
    DrawText(x, y, text, pane);
}

PString LabelOf(const PString& label, int count) {
    PString out = SubPString(label, 1, count);
    out.Append(':');
    return out;
}

PString OrDefault(const PString& text, const char* fallback) {
    return text.Empty() ? PString(fallback) : text;
}

NumberField CalcField(int windowX, int fieldX, int fieldY, int maxLen, int buttonsY) {
    NumberField field;
    field.x = fieldX;
    field.y = fieldY;
    field.maxLen = maxLen;
    field.okX = windowX + 33;
    field.cancelX = windowX + 133;
    field.buttonsY = buttonsY;
    return field;
}
