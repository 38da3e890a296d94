// The tables menu, its command, and the scrolling table of one function for every whole degree
// 0-360.
#pragma once

#include "mathpad/calc/calc_record.h"
#include "panekit/click_box.h"
#include "panekit/pickmenu.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

enum TablesMenuEntry : MenuCode { kTrigTableEntry = 0, kTrigFinderEntry = 1 };

// "&Tablice Sin/Cos/Tan/Ctg..." and "&Szukaj Sin/Cos/Tan/Ctg..."; erased when it ends.
MenuCode TablesMenu(int x, int y);

// The table's click boxes, from its window's corner: OK, the two steps, and the function choices
// sine, cosine, tangent, cotangent.
constexpr ClickBox kTrigTableOkBox = {239, 127, 307, 152};
constexpr ClickBox kTrigTableBackBox = {206, 99, 274, 124};
constexpr ClickBox kTrigTableForwardBox = {274, 99, 342, 124};
constexpr ClickBox kTrigTableChoiceBoxes[4] = {
    {212, 34, 253, 52}, {269, 34, 310, 52}, {212, 67, 253, 84}, {269, 67, 310, 84}};

// Seven rows at a time, sine first; runs until OK, Esc or Ctrl+A. Empty texts mean "Table",
// "Angle" and "Value"; closeColor kLeaveDrawn leaves the window drawn.
struct TrigTableTexts {
    PString tableWord{};
    PString angleHeader{};
    PString valueHeader{};
};
void RunTrigTable(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                  const TrigTableTexts& texts, CalcRecord& record);
// The rows for the angles first ... first + 6.
void DrawTrigRows(int function, int first, CalcRecord& record);
// The four radio buttons, sine, cosine, tangent and cotangent; 1 or less marks the first, 4 or
// more the last.
void DrawFunctionChoice(int x, int y, int selected, const PString (&captions)[4],
                        CalcRecord& record);

// "&Tablica Sin...": the menu, then the table or the finder beside the redrawn sidebar.
void RunTablesCommand(const PString (&sidebarCaptions)[8]);
