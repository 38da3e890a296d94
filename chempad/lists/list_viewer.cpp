#include "chempad/lists/list_viewer.h"

#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/paint.h"
#include "panekit/platform/system.h"
#include "panekit/scrollbar.h"
#include "panekit/text.h"

namespace {

constexpr int kWindowH = 106;
constexpr int kRowCount = 3;
constexpr int kRowPitch = 17;
constexpr int kCloseBoxPressMs = 33;
// The arrows of the default font.
constexpr char kArrowUp = '\x18';
constexpr char kArrowDown = '\x19';
// Room the title keeps for its position counter.
constexpr int kCounterChars = 16;

// The viewer's state during one run.
struct ListCursor {
    int row = 0;
    int top = 0;
    int current = 0;
};

PString DefaultStatus() {
    PString status;
    status.Append(kArrowUp);
    status.Append(kArrowDown);
    status.Append(" - Move   Esc - Exit   Enter - Accept");
    return status;
}

// The title cut to leave room for "   003 z 123".
PString TitleLine(const PString& title, int current, const LineBook& book) {
    PString number;
    IntText(number, current);
    PString last;
    IntText(last, book.lastIndex);
    return SubPString(title, 1, book.width - kCounterChars) + "   "_mz + ThreeDigits(number) +
           " z "_mz + last;
}

// The right edge of the entry columns; arrows and close box lie beyond it.
int RightOf(const LineBook& book) {
    return book.x + book.width * 8;
}

void DrawCloseBox(int raised, LineBook& book) {
    int r = RightOf(book);
    DrawBevel(r + 32, book.y + 4, 20, 19, 1, raised, book.pane);
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(bgi::BLACK);
    bgi::outtextxy(r + 39, book.y + 10, "X");
}

void DrawListWindow(uint8_t unfold, const PString& titleLine, const PString& status,
                    LineBook& book) {
    const int w = book.width * 8 + 57;
    PlacePane(book.x, book.y, w, kWindowH, book.frameColor, book.pane);
    ConfineMouse(book.x, book.y, w, kWindowH);
    if (unfold == 1)
        UnfoldPane(book.pane);
    else
        DrawPane(book.pane);
    PaneTitle(book.titleBarColor, book.titleTextColor, titleLine, book.pane);
    PaneStatusLine(SubPString(status, 1, book.width), book.pane);
    DrawRule(book.x + 5, book.y + 25, book.width * 8 + 47, book.pane);
    // The thumb only marks the bar; it never moves.
    PlaceScrollBar(RightOf(book) + 32, book.y + 28, 54, 1, book.pane);
    DrawScrollBar(0, 0, 0, book.pane);
    DrawCloseBox(1, book);
}

void StepDown(ListCursor& cursor, LineBook& book) {
    ++cursor.row;
    if (cursor.current < book.lastIndex) ++cursor.current;
    if (cursor.row > kRowCount - 1) {
        cursor.row = kRowCount - 1;
        if (cursor.top < book.lastIndex - 2) ++cursor.top;
    }
    ShowListRows(cursor.row, cursor.top, book);
}

void StepUp(ListCursor& cursor, LineBook& book) {
    --cursor.row;
    if (cursor.current > 0) --cursor.current;
    if (cursor.row < 0) {
        cursor.row = 0;
        if (cursor.top > 0) --cursor.top;
    }
    ShowListRows(cursor.row, cursor.top, book);
}

// The row under a click, or -1. The rows answer at a pitch of 18 pixels although they are
// drawn at 17, so the third row's area reaches a little below its bar.
int RowClicked(LineBook& book) {
    const ListClickBoxes boxes = ListBoxes(book);
    for (int row = 0; row < kRowCount; ++row)
        if (ClickedInBox(0, 0, boxes.rows[row])) return row;
    return -1;
}

// The result a click gives (an entry, or Esc on the close box), or -1; an arrow scrolls and marks
// the title for redrawing.
int ListClick(ListCursor& cursor, bool& moved, LineBook& book) {
    const ListClickBoxes boxes = ListBoxes(book);
    int row = -1;
    if (ClickedInBox(0, 0, boxes.close)) {
        HideMouse();
        DrawCloseBox(0, book);
        dos::Delay(kCloseBoxPressMs);
        return kMenuEscaped;
    }
    if (ClickedInBox(0, 0, boxes.up)) {
        HideMouse();
        DrawScrollBar(0, 1, 0, book.pane);
        StepUp(cursor, book);
        ShowMouse();
        moved = true;
    } else if (ClickedInBox(0, 0, boxes.down)) {
        HideMouse();
        DrawScrollBar(0, 0, 1, book.pane);
        StepDown(cursor, book);
        ShowMouse();
        moved = true;
    } else if ((row = RowClicked(book)) >= 0) {
        HideMouse();
        ShowListRows(row, cursor.top, book);
        return cursor.top + row;
    }
    return -1;
}

// The same for the key in book.lastKey.
int ListKey(ListCursor& cursor, bool& moved, LineBook& book) {
    switch (book.lastKey) {
    case kKeyEnter:
        return cursor.current;
    case kKeyEsc:
        return kMenuEscaped;
    case kKeyCtrlQ:
        return 0;
    // Bare scan codes, which the capitals H and P share.
    case kScanDown:
    case kScanUp:
        HideMouse();
        if (book.lastKey == kScanDown)
            StepDown(cursor, book);
        else
            StepUp(cursor, book);
        ShowMouse();
        moved = true;
        return -1;
    default:
        return -1;
    }
}

} // namespace

ListClickBoxes ListBoxes(const LineBook& book) {
    const int r = RightOf(book), y = book.y;
    ListClickBoxes boxes = {{r + 27, y + 4, r + 52, y + 24},
                            {r + 32, y + 28, r + 52, y + 46},
                            {r + 32, y + 64, r + 52, y + 82},
                            {}};
    constexpr int kClickTops[kRowCount] = {29, 47, 65};
    for (int row = 0; row < kRowCount; ++row)
        boxes.rows[row] = {book.x + 9, y + kClickTops[row], r + 25, y + kClickTops[row] + 16};
    return boxes;
}

void SetListItem(int index, const PString& text, LineBook& book) {
    if (index > kBookLines - 1) index = kBookLines - 1;
    if (index < 0) index = 0;
    book.lines[index] = text;
    book.lastIndex = static_cast<uint8_t>(index);
}

void SetListColors(bgi::Color frameColor, bgi::Color titleBarColor, bgi::Color titleTextColor,
                   bgi::Color textColor, bgi::Color barColor, LineBook& book) {
    book.frameColor = frameColor;
    book.titleBarColor = titleBarColor;
    book.titleTextColor = titleTextColor;
    book.textColor = textColor;
    book.barColor = barColor;
}

void PlaceList(int x, int y, int width, bgi::Color closeFill, LineBook& book) {
    book.x = static_cast<int16_t>(x);
    book.y = static_cast<int16_t>(y);
    book.width = static_cast<int16_t>(width);
    book.closeFill = closeFill;
}

PString PolishListStatus() {
    PString status;
    status.Append(kArrowDown);
    status.Append(kArrowUp);
    status.Append(" -Poruszanie  Esc -Wyjście"_mz);
    return status;
}

PString ThreeDigits(const PString& text) {
    PString out;
    for (int i = text.length; i < 3; ++i)
        out.Append('0');
    out.Append(text);
    return out;
}

void ShowListRows(int row, int top, LineBook& book) {
    const int left = book.x + 5, right = RightOf(book) + 28;
    for (int r = 0; r < kRowCount; ++r) {
        const int barY = book.y + 29 + kRowPitch * r;
        paint::Bar(r == row ? book.barColor : bgi::LIGHTGRAY, left, barY, right, barY + 15);
    }
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::setcolor(book.textColor);
    for (int r = 0; r < kRowCount; ++r) {
        const int entry = top + r;
        if (entry >= kBookLines) break;
        DrawText(book.x + 12, book.y + 34 + kRowPitch * r,
                 SubPString(book.lines[entry], 1, book.width), book.pane);
    }
}

MenuCode RunList(uint8_t unfold, const PString& givenTitle, const PString& givenStatus,
                 LineBook& book) {
    if (book.lastIndex < 2) {
        book.chosenText = book.lines[0];
        return 0;
    }
    const PString status = givenStatus.Empty() ? DefaultStatus() : givenStatus;
    const PString title = givenTitle.Empty() ? "List(s)"_mz : givenTitle;

    HideMouse();
    ListCursor cursor;
    DrawListWindow(unfold, TitleLine(title, 0, book), status, book);
    ShowListRows(0, 0, book);
    ShowMouse();

    int result = -1;
    bool moved = false;
    const auto retitle = [&] {
        if (moved) {
            HideMouse();
            SetLabelColors(book.titleTextColor, book.titleBarColor, book.pane);
            LabelText(book.x + 7, book.y + 9, TitleLine(title, cursor.current, book), book.pane);
            ShowMouse();
            moved = false;
        }
        return LoopStep::kWaitOn;
    };
    const auto click = [&] {
        result = ListClick(cursor, moved, book);
        return result >= 0 ? LoopStep::kDone : LoopStep::kWaitOn;
    };
    const auto key = [&](int k) {
        book.lastKey = static_cast<uint8_t>(k);
        result = ListKey(cursor, moved, book);
        return result >= 0 ? LoopStep::kDone : LoopStep::kWaitOn;
    };
    RunModalLoop({}, retitle, click, key);
    HideMouse();
    book.chosenText = result == kMenuEscaped ? PString() : book.lines[result];
    if (book.closeFill != kLeaveDrawn) FillPane(book.closeFill, book.pane);
    return static_cast<MenuCode>(result);
}
