// The topic window: its frame and heading, the scrolling rows and the loop of its buttons.
#include "chempad/elements/topic_window.h"

#include "chempad/elements/element_table.h"
#include "chempad/elements/shells.h"
#include "chempad/elements/topic_file.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/file_warnings.h"
#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/pictures.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/progress.h"
#include "panekit/screen.h"
#include "panekit/scrollbar.h"
#include "panekit/smallboxes.h"
#include "panekit/text.h"

namespace {

constexpr int kWindowW = 499;
constexpr int kWindowH = 246;
constexpr int kRows = 12;
constexpr int kRowChars = 53;
constexpr int kThumbLast = 110;
// More lines than this (the end mark's line number) need the scroll bar.
constexpr int kLinesWithoutBar = 13;
constexpr int kFlashMs = 99;

const PString kOkCaption = "O&K"_mz;
const PString kPictureCaption = "&Obraz"_mz;

const PString kTitles[8] = {
    "Szybka informacja"_mz,
    "Informacja"_mz,
    "Informacja o grupach"_mz,
    "Informacja o okresach"_mz,
    "Informacja o pierwiastku"_mz,
    "Alfabetyczny spis pierwiastków"_mz,
    "Słowniczek"_mz,
    "Definicje i prawa"_mz,
};

// Beyond the topic's 110 lines the book may still hold list entries; they are not topic text.
const PString& TopicRow(int index, const LineBook& book) {
    static const PString empty;
    if (index < 0 || index > kTopicLines) return empty;
    return book.lines[index];
}

bool HasScrollBar(const LineBook& book) {
    return book.lineCount > kLinesWithoutBar;
}

// Scrolling state of one viewer run.
struct TopicScroll {
    int thumb = 0;
    int step = 0;
};

void StepUp(TopicScroll& scroll, LineBook& book) {
    scroll.thumb = scroll.thumb - scroll.step < 0 ? 0 : scroll.thumb - scroll.step;
    book.scrollDelta = 1;
    book.topLine = static_cast<int16_t>(book.topLine - 1);
    if (book.topLine <= 0) {
        book.topLine = 1;
        scroll.thumb = 0;
    }
}

// Stops with the last text line in the first row, or at an empty line inside the topic.
void StepDown(TopicScroll& scroll, LineBook& book) {
    scroll.thumb =
        scroll.thumb + scroll.step > kThumbLast ? kThumbLast : scroll.thumb + scroll.step;
    book.scrollDelta = -1;
    int old = book.topLine;
    book.topLine = static_cast<int16_t>(book.topLine + 1);
    if (book.topLine > 122 || TopicRow(book.topLine, book).Empty()) {
        book.topLine = static_cast<int16_t>(old);
        scroll.thumb = kThumbLast;
    }
}

// Redrawn on every pass; the cursor is lifted only when it could cover the bar, so it does
// not blink everywhere else.
void DrawThumb(int x, int thumb, LineBook& book) {
    bool overBar = CursorX + 15 >= x + 460 && CursorX <= x + 481;
    if (overBar) HideMouse();
    ScrollThumb(thumb, book.pane);
    if (overBar) ShowMouse();
}

void DrawViewerButtons(uint8_t withPicture, int x, int y, int pictureDown, LineBook& book) {
    OkButton(x + 17, y + 40, 88, 0, 0, kOkCaption, book.pane);
    if (withPicture) PictureButton(x + 109, y + 40, 88, 0, pictureDown, kPictureCaption, book.pane);
}

void ShowPicture(int x, int y, const PString& title, const PString& key, const TopicScroll& scroll,
                 LineBook& book) {
    HideMouse();
    PictureButton(x + 109, y + 40, 88, 0, 1, kPictureCaption, book.pane);
    ShowShells(x, y, key);
    HideMouse();
    DrawTopicWindow(x, y, title, key, book);
    DrawTopicLines(x, y, book);
    DrawViewerButtons(1, x, y, 0, book);
    if (HasScrollBar(book)) DrawScrollBar(scroll.thumb, 0, 0, book.pane);
    ShowMouse();
}

} // namespace

PString TopicTitle(TopicMode mode) {
    return kTitles[mode >= kTopicQuick && mode <= kTopicDefinitions ? mode : kTopicGeneral];
}

void OpenTopic(TopicMode mode, const PString& key) {
    ShowTopic(kTopicX, kTopicY, mode, "CH-INFO.PTC"_mz, key, Book);
    RestoreTable();
}

namespace {

// Where the topic is read from: the first heading for the key, or the heading at a line.
struct TopicPlace {
    const PString& key;
    int32_t line;
};

uint8_t ShowTopicFrom(int x, int y, TopicMode mode, const PString& file, const TopicPlace& place,
                      const PString& heading, LineBook& book) {
    uint8_t present = FileExists(file);
    PString title = TopicTitle(mode);
    bool shown = false;
    if (present) {
        // A folder, a pipe or a file without read permission is not a missing topic.
        const PString problem = DataFileProblem(file);
        if (!problem.Empty()) {
            HideMouse();
            ShowWarningBox(x, y + 44, bgi::BLACK, kLeaveDrawn, "Uwaga!"_mz, problem, book.pane);
            return present;
        }
        HideMouse();
        ChemWaitBox(x + 55, y + 55, book);
        const PString found =
            place.line < 0 ? ReadTopic(file, place.key, book) : ReadTopicAt(file, place.line, book);
        if (!found.Empty()) {
            DrawTopicWindow(x, y, title, heading, book);
            RunTopicViewer(mode == kTopicElement || mode == kTopicIndex ? 1 : 0, x, y, title,
                           place.key, book);
            shown = true;
        }
    } else {
        FlashElementName(22, 377, place.key, book);
    }
    if (!shown) {
        HideMouse();
        ShowWarningBox(x, y + 44, bgi::BLACK, kLeaveDrawn, "Uwaga!"_mz,
                       "Nie mogę znaleźć: "_mz + heading, book.pane);
    }
    return present;
}

} // namespace

uint8_t ShowTopic(int x, int y, TopicMode mode, const PString& file, const PString& key,
                  LineBook& book) {
    return ShowTopicFrom(x, y, mode, file, {key, -1}, key, book);
}

uint8_t ShowFoundTopic(int x, int y, const PString& file, const FoundTopic& topic, LineBook& book) {
    return ShowTopicFrom(x, y, topic.mode, file, {topic.key, topic.line}, topic.heading, book);
}

void ChemWaitBox(int x, int y, LineBook& book) {
    PleaseWaitBox(x, y, 299, bgi::BLACK, "Prosze"_mz, "czekac..."_mz, book.pane);
    // The accents over the plain letters spell the words in Polish.
    ShadowText(x + 212, y + 27, bgi::BLUE, "`"_mz, book.pane);
    ShadowText(x + 234, y + 12, bgi::BLUE, ","_mz, book.pane);
}

void FlashElementName(int x, int y, const PString& key, LineBook& book) {
    for (int n = 1; n <= kElementCount; ++n)
        ElementLine(book.lines[n], n);
    // Every line starts with the empty key: flashing all 110 names would say nothing.
    if (key.Empty()) return;
    for (int n = 1; n <= kElementCount; ++n) {
        const PString& line = book.lines[n];
        if (line.View().substr(0, key.length) != key.View()) continue;
        DrawShadowBox(x, y, 111, 33, 0, book.pane);
        SetTextStyleColor(0, 0, 1, bgi::BLACK, book.pane);
        DrawText(x + 6, y + 6, SubPString(line, 1, 12), book.pane);
        DrawText(x + 6, y + 20, SubPString(line, 20, 12), book.pane);
        dos::Delay(kFlashMs);
        FillBox(x, y, 111, 33, bgi::LIGHTGRAY, book.pane);
    }
}

void DrawTopicWindow(int x, int y, const PString& title, const PString& key, LineBook& book) {
    PlacePane(x, y, kWindowW, kWindowH, bgi::BLACK, book.pane);
    ConfineMouse(x, y, kWindowW, kWindowH);
    DrawPane(book.pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, title, book.pane);
    DrawRule(x + 5, y + 25, 489, book.pane);
    DrawWell(x + 13, y + 35, 472, 199, {.insetT = 29}, book.pane);

    if (key.length > 17) {
        SetTextStyleColor(0, 0, 2, bgi::BLUE, book.pane);
        DrawText(x + 22, y + 82, SubPString(key, 1, 26), book.pane);
    } else if (key.length <= 12) {
        SetTextStyleColor(0, 0, 4, bgi::BLUE, book.pane);
        DrawText(x + 22, y + 72, key, book.pane);
    } else {
        SetTextStyleColor(0, 0, 3, bgi::BLUE, book.pane);
        DrawText(x + 22, y + 79, key, book.pane);
    }
    bgi::setcolor(bgi::BLACK);
    bgi::line(x + 18, y + 107, x + 479, y + 107);

    PlaceScrollBar(x + 460, y + 67, 164, 1, book.pane);
    if (HasScrollBar(book)) DrawScrollBar(0, 0, 0, book.pane);
}

void DrawTopicLines(int x, int y, LineBook& book) {
    SetTextStyle(0, 0, 1, book.pane);
    for (int r = 0; r < kRows; ++r) {
        int rowY = y + 111 + 10 * r;
        bgi::setcolor(bgi::WHITE);
        DrawText(x + 22, rowY,
                 SubPString(TopicRow(book.topLine + book.scrollDelta + r, book), 1, kRowChars),
                 book.pane);
        bgi::setcolor(bgi::BLACK);
        DrawText(x + 22, rowY, SubPString(TopicRow(book.topLine + r, book), 1, kRowChars),
                 book.pane);
    }
}

namespace {

// A click on an arrow of the bar scrolls a line, the arrow shown pressed; the thumb is drawn
// on every pass (without a bar it would land in the text, so only with one).
void ClickScrollBar(int x, int y, TopicScroll& scroll, LineBook& book) {
    if (ClickedInBox(x, y, kTopicScrollUpBox)) {
        HideMouse();
        StepUp(scroll, book);
        DrawScrollBar(scroll.thumb, 1, 0, book.pane);
        DrawTopicLines(x, y, book);
        ShowMouse();
    } else if (ClickedInBox(x, y, kTopicScrollDownBox)) {
        HideMouse();
        StepDown(scroll, book);
        DrawTopicLines(x, y, book);
        DrawScrollBar(scroll.thumb, 0, 1, book.pane);
        ShowMouse();
    }
    DrawThumb(x, scroll.thumb, book);
}

void ScrollByKey(bool down, int x, int y, TopicScroll& scroll, LineBook& book) {
    HideMouse();
    if (down)
        StepDown(scroll, book);
    else
        StepUp(scroll, book);
    DrawScrollBar(scroll.thumb, 0, 0, book.pane);
    DrawTopicLines(x, y, book);
    ShowMouse();
}

} // namespace

void RunTopicViewer(uint8_t withPicture, int x, int y, const PString& title, const PString& key,
                    LineBook& book) {
    book.scrollDelta = 0;
    book.topLine = 1;
    DrawTopicLines(x, y, book);
    TopicScroll scroll;
    if (book.lineCount != 0) scroll.step = kThumbLast / book.lineCount;
    DrawViewerButtons(withPicture, x, y, 0, book);
    ShowMouse();

    const auto click = [&] {
        if (ClickedInBox(x, y, kTopicOkBox)) return LoopStep::kDone;
        if (withPicture && ClickedInBox(x, y, kTopicPictureBox))
            ShowPicture(x, y, title, key, scroll, book);
        if (HasScrollBar(book)) ClickScrollBar(x, y, scroll, book);
        return LoopStep::kWaitOn;
    };
    const auto onKey = [&](int code) {
        book.lastKey = static_cast<uint8_t>(code);
        if (code == kKeyCtrlX || code == kKeyCtrlQ) {
            HideMouse();
            ShutdownScreen();
        }
        if (withPicture && IsHotKey(kPictureCaption, code, book.pane)) {
            ShowPicture(x, y, title, key, scroll, book);
        } else if (code == kKeyEsc || code == kKeyEnter || IsHotKey(kOkCaption, code, book.pane)) {
            return LoopStep::kDone;
        } else if (HasScrollBar(book) && (code == kScanDown || code == kScanUp)) {
            ScrollByKey(code == kScanDown, x, y, scroll, book);
        }
        return LoopStep::kWaitOn;
    };
    RunModalLoop({}, NoIdleWork, click, onKey);
    HideMouse();
    OkButton(x + 17, y + 40, 88, 0, 1, kOkCaption, book.pane);
}
