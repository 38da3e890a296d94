#include "mathpad/calc/constants.h"

#include "mathpad/geometry/typesetting.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/text.h"

namespace {

struct PlacedText {
    int x, y;
    PString text;
};

// Offsets from the window corner; the degree signs stand raised after "57" and the first "1".
const PlacedText kTexts[] = {
    {41, 115, PString("PI = 3.141592653590")},
    {49, 128, PString("e = 2.718281828459")},
    {49, 148, PString("2 = 1.414213562")},
    {49, 171, PString("3 = 1.732050808")},
    {255, 115, PString("1! = 1    2! = 2    3! = 6")},
    {255, 128, PString("4! = 24   5! = 120  6! = 720")},
    {255, 140, PString("7! = 5040       8! = 40320")},
    {255, 151, PString("9! = 362880    10! = 3628800")},
    {41, 204, PString("1 rad = 57 17`44.80625``")},
    {122, 199, PString("o")},
    {41, 219, PString("1 = 0.017453292519943296 rad")},
    {49, 214, PString("o")},
};

} // namespace

void ShowConstants(int x, int y, bgi::Color frameColor, bgi::Color closeColor, const PString& title,
                   CalcRecord& record) {
    Pane& pane = record.pane;
    const PString heading = title.Empty() ? PString("Constants") : title;
    OpenPane(0, x, y, 507, 251, {.frameColor = frameColor}, heading, pane);
    ConfineMouse(x, y, 507, 251);
    DrawWell(x + 14, y + 37, 477, 202, {.insetT = 27}, pane);
    SetTextStyle(0, 0, 3, pane);
    ShadowText(x + 29, y + 74, bgi::BLUE, heading, pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    paint::Line(bgi::BLACK, x + 19, y + 104, x + 485, y + 104);
    paint::Line(bgi::BLACK, x + 244, y + 108, x + 244, y + 189);
    paint::Line(bgi::BLACK, x + 19, y + 193, x + 485, y + 193);
    DrawRootSign(x + 33, y + 148, 0, pane);
    DrawRootSign(x + 33, y + 171, 0, pane);
    for (const PlacedText& t : kTexts)
        DrawText(x + t.x, y + t.y, t.text, pane);
    WaitOk(x + 19, y + 41, PString("&OK"), pane);
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
