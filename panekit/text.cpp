// Text in the kit's look: styles, window-relative text, labels, hot-letter captions, time, date.
#include "panekit/text.h"

#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"

namespace {

constexpr PString kDayNames[7] = {
    PString("Sunday"),   PString("Monday"), PString("Tuesday"),  PString("Wednesday"),
    PString("Thursday"), PString("Friday"), PString("Saturday"),
};
constexpr PString kMonthNames[12] = {
    PString("January"),   PString("February"), PString("March"),    PString("April"),
    PString("May"),       PString("June"),     PString("July"),     PString("August"),
    PString("September"), PString("October"),  PString("November"), PString("December"),
};

// Decimal digits of a non-negative value; two digits at least when padded.
void AppendNumber(PString& out, int value, bool pad_to_two) {
    if (value < 0) value = 0;
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (pad_to_two && n < 2) out.Append('0');
    while (n > 0)
        out.Append(digits[--n]);
}

void Draw(int x, int y, const PString& text) {
    bgi::outtextxy(x, y, text.View());
}

} // namespace

void SetTextStyle(int font, int direction, int size, Pane&) {
    bgi::settextstyle(font, direction, size);
}

void SetTextStyleColor(int font, int direction, int size, bgi::Color color, Pane&) {
    bgi::settextstyle(font, direction, size);
    bgi::setcolor(color);
}

void DrawText(int x, int y, const PString& text, Pane&) {
    Draw(x, y, text);
}

void PaneText(int x, int y, const PString& text, Pane& pane) {
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    Draw(x + pane.x + 12, y + pane.y + 34, text);
}

void ShadowText(int x, int y, bgi::Color color, const PString& text, Pane&) {
    bgi::setcolor(bgi::DARKGRAY);
    Draw(x + 2, y + 2, text);
    bgi::setcolor(color);
    Draw(x, y, text);
}

void TypeText(int x, int y, bgi::Color color, const PString& text, Pane&) {
    bgi::setcolor(color);
    for (int i = 1; i <= text.length; ++i) {
        bgi::outtextxy(x, y, text.View().substr(0, i));
        dos::Delay(43);
    }
}

int HotKeyPos(const PString& caption, Pane&) {
    for (int p = 1; p <= caption.length; ++p)
        if (caption.At(p) == '&') return p;
    return caption.length;
}

void HotCaption(int x, int y, bgi::Color textColor, bgi::Color hotColor, const PString& caption,
                Pane& pane) {
    if (caption.Empty()) return;
    int p = HotKeyPos(caption, pane);
    PString shown = SubPString(caption, 1, p - 1);
    shown.Append(SubPString(caption, p + 1, 66));
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(textColor);
    Draw(x + 12, y - 1, shown);
    bgi::outtextxy(x + 8 * p + 2, y + 5, "-");
    bgi::outtextxy(x + 8 * p + 4, y + 5, "-");
    // Without an "&" the scan ends past the shown text, so there is no letter to mark.
    if (p > shown.length) return;
    bgi::setcolor(hotColor);
    bgi::outtextxy(x + 8 * p + 4, y - 1, shown.View().substr(p - 1, 1));
}

void LabelText(int x, int y, const PString& text, Pane& pane) {
    bgi::setfillstyle(bgi::SOLID_FILL, pane.labelBack);
    bgi::bar(x, y, x + 8 * text.length + 4, y + 11);
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(pane.labelColor);
    Draw(x + 2, y + 2, text);
}

void PaneLabel(int x, int y, const PString& text, Pane& pane) {
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    LabelText(pane.x + x + 10, pane.y + y + 32, text, pane);
}

void SetLabelColors(bgi::Color textColor, bgi::Color backColor, Pane& pane) {
    pane.labelColor = textColor;
    pane.labelBack = backColor;
}

void YesNoText(PString& out, int flag, Pane&) {
    out = PString(flag != 0 ? "Yes" : "No");
}

void TimeText(PString& out, Pane&) {
    dos::Time t = dos::GetTime();
    out = PString();
    AppendNumber(out, t.hour, true);
    out.Append(':');
    AppendNumber(out, t.minute, true);
    out.Append(':');
    AppendNumber(out, t.second, true);
    out.Append('.');
    AppendNumber(out, t.hundredths, false);
}

void ReadDate(Pane& pane) {
    dos::Date d = dos::GetDate();
    pane.dateText = PString();
    AppendNumber(pane.dateText, d.year, false);
    pane.dateText.Append('-');
    AppendNumber(pane.dateText, d.month, true);
    pane.dateText.Append('-');
    AppendNumber(pane.dateText, d.day, true);
    pane.dayName = d.dayOfWeek >= 0 && d.dayOfWeek < 7 ? kDayNames[d.dayOfWeek] : PString();
    pane.monthName = d.month >= 1 && d.month <= 12 ? kMonthNames[d.month - 1] : PString();
}

void DateText(PString& out, Pane& pane) {
    out = pane.dateText;
}

void DayNameText(PString& out, Pane& pane) {
    out = pane.dayName;
}

void MonthNameText(PString& out, Pane& pane) {
    out = pane.monthName;
}
