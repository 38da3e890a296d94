// The table of exact sine, cosine, tangent and cotangent values for the special angles.
#pragma once

#include "mathpad/calc/calc_record.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Draws the table and waits for its OK button. An empty title means "Angels"; closeColor
// kLeaveDrawn leaves the window drawn.
void ShowSpecialAngles(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                       const PString& title, CalcRecord& record);

// The square root of radicand over a denominator, and the square root alone.
void DrawRootFraction(int x, int y, int length, const PString& radicand, const PString& denominator,
                      Pane& pane);
void DrawRootText(int x, int y, int length, const PString& radicand, Pane& pane);
// One angle label: the radian fraction (none when radDenominator is empty), a diagonal and
// the degrees with the degree sign.
void DrawAngleCell(int x, int y, const PString& radNumerator, const PString& radDenominator,
                   const PString& degrees, Pane& pane);
