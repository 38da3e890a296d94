// Windows and boxes: raised panes with title bars, bevels, etched groups, wells, status lines.
#pragma once

#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Sets the window rectangle and outline colour; draws nothing.
void PlacePane(int x, int y, int w, int h, bgi::Color frameColor, Pane& pane);
// The raised grey window on the placed rectangle.
void DrawPane(Pane& pane);
// The same window, growing from its middle row.
void UnfoldPane(Pane& pane);
void PaneTitle(bgi::Color barColor, bgi::Color textColor, const PString& title, Pane& pane);
// The colours of a window's title bar, title and outline; the defaults are the common ones.
struct PaneLook {
    bgi::Color barColor = bgi::DARKGRAY;
    bgi::Color titleColor = bgi::WHITE;
    bgi::Color frameColor = bgi::BLUE;
};
// Style 1 unfolds, any other style draws at once; the title is cut to w div 8 - 2 characters.
void OpenPane(int style, int x, int y, int w, int h, const PaneLook& look, const PString& title,
              Pane& pane);
// Erases the last placed window.
void FillPane(bgi::Color color, Pane& pane);
// A solid bar from (x, y) to (x + w, y + h), both corners included.
void FillBox(int x, int y, int w, int h, bgi::Color color, Pane& pane);
// An etched horizontal line: black over white.
void DrawRule(int x, int y, int w, Pane& pane);
// h = 0 means 22; a sunken box is not filled.
void DrawBevel(int x, int y, int w, int h, int outlined, int raised, Pane& pane);
void PlaceGroup(int x, int y, int w, int h, Pane& pane);
void DrawGroup(Pane& pane);
// Cuts a grey gap into the group's top edge and writes the text in it.
void GroupTitle(const PString& text, Pane& pane);
// The black ring and the fill of a well, moved inwards from each edge; the defaults are the
// common white field.
struct WellOptions {
    int insetL = 0, insetT = 0, insetR = 0, insetB = 0;
    bgi::Color fillColor = bgi::WHITE;
};
void DrawWell(int x, int y, int w, int h, const WellOptions& options, Pane& pane);
// A sunken status field along the window's bottom.
void PaneStatusLine(const PString& text, Pane& pane);
