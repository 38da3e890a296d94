// Text in the kit's look: styles, window-relative text, labels, hot-letter captions, time, date.
#pragma once

#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

void SetTextStyle(int font, int direction, int size, Pane& pane);
void SetTextStyleColor(int font, int direction, int size, bgi::Color color, Pane& pane);
// At absolute (x, y) in the current style and colour.
void DrawText(int x, int y, const PString& text, Pane& pane);
// At the client origin (pane.x + 12, pane.y + 34) plus (x, y); negative offsets count as 0.
void PaneText(int x, int y, const PString& text, Pane& pane);
// Colour 8 two pixels down and right, then the text in color.
void ShadowText(int x, int y, bgi::Color color, const PString& text, Pane& pane);
// Typewriter effect: one more character every 43 ms.
void TypeText(int x, int y, bgi::Color color, const PString& text, Pane& pane);

// 1-based position of the first "&"; the last position when there is none, 0 when empty.
int HotKeyPos(const PString& caption, Pane& pane);
// The caption without its "&", text at (x + 12, y - 1), the hot letter underlined in hotColor.
void HotCaption(int x, int y, bgi::Color textColor, bgi::Color hotColor, const PString& caption,
                Pane& pane);

// Text on a box in the pane's label colours.
void LabelText(int x, int y, const PString& text, Pane& pane);
// A label at the client origin plus (x, y); negative offsets count as 0.
void PaneLabel(int x, int y, const PString& text, Pane& pane);
void SetLabelColors(bgi::Color textColor, bgi::Color backColor, Pane& pane);

void YesNoText(PString& out, int flag, Pane& pane);
// HH:MM:SS.h, the hundredths unpadded (09:05:03.7).
void TimeText(PString& out, Pane& pane);
// Fills dateText (YYYY-MM-DD), dayName and monthName from the system date.
void ReadDate(Pane& pane);
void DateText(PString& out, Pane& pane);
void DayNameText(PString& out, Pane& pane);
void MonthNameText(PString& out, Pane& pane);
