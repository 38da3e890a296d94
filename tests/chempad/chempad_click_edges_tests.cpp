// Every click rectangle of chempad's screens, clicked on each of its edges and one pixel outside:
// the table's cells and labels, the legend and close box, the topic window's buttons and the
// list viewer's close box, arrows and rows, the bonds window's buttons, the help window's button
// and tabs and the information box's button. The ranges are written out here as the screens
// define them, apart from the program's own tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chempad/elements/element_table.h"
#include "chempad/elements/line_book.h"
#include "chempad/elements/table_hits.h"
#include "chempad/elements/topic_window.h"
#include "chempad/extras/bonds_browser.h"
#include "chempad/lists/list_viewer.h"
#include "chempad/shell/help.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/mazovia.h"
#include "tests/support/click_edges.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

const PString kFixture = PString(INFO_FIXTURE);

LineBook book;

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Every probe's script ends with these Escs: a window that opens in place of the target (a
// neighbour's) takes its keys from them, and the run always ends.
constexpr int kSpareKeys = 3;

// The keys the run left unread.
int KeysLeft() {
    int keys = 0;
    for (; platform::ScriptKeyWaiting(); ++keys)
        platform::TakeScriptKeyByte();
    return keys;
}

// Runs the screen on the script and the spare keys; the probe reads what the run left behind.
bool After(const std::string& script, const std::function<void()>& run,
           const std::function<bool(int keysLeft)>& reached) {
    std::string all = script;
    for (int i = 0; i < kSpareKeys; ++i)
        all += "key Esc\n";
    QueueInput(all.c_str());
    run();
    const bool answer = reached(KeysLeft());
    ClearInput();
    return answer;
}

bool Holds(const ClickRect& rect, int x, int y) {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

// The hit test opens the key at (x, y) more often than the other rectangles of the same key
// that hold the point account for: neighbouring labels share both a border and a key.
ClickProbe TableOpens(int mode, const std::string& utf8Key, std::vector<ClickRect> others = {}) {
    return [=](int x, int y) {
        TableTarget targets[kMaxTableTargets];
        const int count = TableTargetsAt(x, y, targets, kMaxTableTargets);
        int opened = 0, byOthers = 0;
        for (int i = 0; i < count; ++i)
            if (targets[i].mode == mode && mazovia::ToUtf8(targets[i].key->View()) == utf8Key)
                ++opened;
        for (const ClickRect& other : others)
            if (Holds(other, x, y)) ++byOthers;
        return opened > byOthers;
    };
}

int CellY(const Element& element) {
    if (element.row == kRowLanthanides) return 380;
    if (element.row == kRowActinides) return 425;
    return 50 + 45 * (element.row - 1);
}

void AddTableScreen(std::vector<ClickCase>& cases) {
    // Cells and labels answer 4 pixels left of their drawing: the cursor's fingertip.
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = ElementByNumber(n);
        const int cellX = 30 + 33 * (e.column - 1), cellY = CellY(e);
        const std::string name = mazovia::ToUtf8(e.name.View());
        AddClickCase(cases, {"cell " + name, cellX - 4, cellY, cellX + 29, cellY + 45},
                     TableOpens(kTopicElement, name));
    }
    for (int p = 1; p <= 7; ++p) {
        const std::string key = "Okres " + std::to_string(p);
        AddClickCase(cases,
                     {"period " + std::to_string(p), 11, 50 + 45 * (p - 1), 26, 95 + 45 * (p - 1)},
                     TableOpens(kTopicPeriod, key));
    }
    const struct {
        const char* label;
        int boxX, top, bottom;
        const char* key;
    } labels[] = {
        {"IA", 30, 28, 50, "Litowce"},
        {"IIA", 63, 73, 95, "Berylowce"},
        {"IIIB", 96, 164, 185, "Przejściowe"},
        {"IVB", 129, 164, 185, "Przejściowe"},
        {"VB", 162, 164, 185, "Przejściowe"},
        {"VIB", 195, 164, 185, "Przejściowe"},
        {"VIIB", 228, 164, 185, "Przejściowe"},
        {"IB", 360, 164, 185, "Przejściowe"},
        {"IIB", 393, 164, 185, "Przejściowe"},
        {"IIIA", 426, 73, 95, "Borowce"},
        {"IVA", 459, 73, 95, "Węglowce"},
        {"VA", 492, 73, 95, "Azotowce"},
        {"VIA", 525, 73, 95, "Tlenowce"},
        {"VIIA", 558, 73, 95, "Fluorowce"},
        {"VIIIA", 591, 28, 50, "Gazy szlachetne"},
    };
    std::vector<ClickRect> rects;
    for (const auto& l : labels)
        rects.push_back(
            {std::string("label ") + l.label, l.boxX - 4, l.top, l.boxX + 29, l.bottom});
    rects.push_back({"label VIIIB", 257, 159, 356, 185});
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const std::string key = i < std::size(labels) ? labels[i].key : "Przejściowe";
        std::vector<ClickRect> others;
        for (std::size_t j = 0; j < rects.size(); ++j) {
            const std::string otherKey = j < std::size(labels) ? labels[j].key : "Przejściowe";
            if (j != i && otherKey == key) others.push_back(rects[j]);
        }
        AddClickCase(cases, rects[i], TableOpens(kTopicGroup, key, others));
    }

    const struct {
        int top, bottom;
        const char* key;
    } legend[] = {
        {54, 69, "Metale"}, {73, 88, "Niemetale"}, {91, 107, "Metaloidy"}, {110, 124, "Gazy"}};
    for (const auto& row : legend)
        AddClickCase(cases, {std::string("legend ") + row.key, 159, row.top, 357, row.bottom},
                     [key = std::string(row.key)](int x, int y) {
                         const PString* found = LegendKeyAt(x, y);
                         return found && mazovia::ToUtf8(found->View()) == key;
                     });
    AddClickCase(cases, {"close box of the table", 0, 0, 33, 20},
                 [](int x, int y) { return InCloseBox(x, y) == 1; });
}

// An element's topic of 13 lines, so the window has its picture button and scroll bar.
void ShowRadon() {
    ShowTopic(99, 99, kTopicElement, kFixture, "Radon"_mz, book);
}

void AddTopicWindow(std::vector<ClickCase>& cases) {
    const int x = 99, y = 99;
    const ClickReach reach = ConfinedReach(x, y, 499, 246);
    AddClickCase(
        cases, {"topic window O&K", x + 12, y + 40, x + 102, y + 65},
        [](int cx, int cy) {
            // Closed by the click: every spare key is left.
            return After(Click(cx, cy), ShowRadon, [](int left) { return left == kSpareKeys; });
        },
        reach);
    AddClickCase(
        cases, {"topic window &Obraz", x + 105, y + 40, x + 193, y + 65},
        [](int cx, int cy) {
            // The picture takes the first Esc, the window the second.
            return After(Click(cx, cy), ShowRadon, [](int left) { return left == kSpareKeys - 2; });
        },
        reach);
    AddClickCase(
        cases, {"topic window scroll up", x + 456, y + 67, x + 478, y + 85},
        [](int cx, int cy) {
            return After("key Down\n" + Click(cx, cy), ShowRadon,
                         [](int) { return book.topLine == 1; });
        },
        reach);
    AddClickCase(
        cases, {"topic window scroll down", x + 456, y + 213, x + 478, y + 231},
        [](int cx, int cy) {
            return After(Click(cx, cy), ShowRadon, [](int) { return book.topLine == 2; });
        },
        reach);
}

MenuCode listResult = 0;

// Six entries, 20 characters wide, at (143, 143).
void RunSixEntries() {
    for (int i = 0; i < 6; ++i)
        SetListItem(i, PString("entry " + std::to_string(i)), book);
    SetListColors(bgi::BLACK, bgi::BLUE, bgi::WHITE, bgi::BLACK, bgi::CYAN, book);
    PlaceList(143, 143, 20, kLeaveDrawn, book);
    listResult = RunList(0, PString(), PString(), book);
}

void AddListViewer(std::vector<ClickCase>& cases) {
    const int x = 143, y = 143, r = 143 + 20 * 8;
    const ClickReach reach = ConfinedReach(x, y, 20 * 8 + 57, 106);
    AddClickCase(
        cases, {"list close box", r + 27, y + 4, r + 52, y + 24},
        [](int cx, int cy) {
            return After(Click(cx, cy), RunSixEntries, [](int left) { return left == kSpareKeys; });
        },
        reach);
    AddClickCase(
        cases, {"list up arrow", r + 32, y + 28, r + 52, y + 46},
        [](int cx, int cy) {
            return After("key Down\n" + Click(cx, cy) + "key Enter\n", RunSixEntries,
                         [](int) { return listResult == 0; });
        },
        reach);
    AddClickCase(
        cases, {"list down arrow", r + 32, y + 64, r + 52, y + 82},
        [](int cx, int cy) {
            return After(Click(cx, cy) + "key Enter\n", RunSixEntries,
                         [](int) { return listResult == 1; });
        },
        reach);
    const int rowTops[3] = {29, 47, 65};
    for (int row = 0; row < 3; ++row)
        AddClickCase(
            cases,
            {"list row " + std::to_string(row), x + 9, y + rowTops[row], r + 25,
             y + rowTops[row] + 16},
            [row](int cx, int cy) {
                return After(Click(cx, cy), RunSixEntries,
                             [row](int) { return listResult == row; });
            },
            reach);
}

// How many times the run drew exactly `text`.
int TimesDrawn(const std::string& script, const std::function<void()>& run,
               const std::string& text) {
    int times = 0;
    std::string all = script;
    for (int i = 0; i < kSpareKeys; ++i)
        all += "key Esc\n";
    QueueInput(all.c_str());
    for (const std::string& line : TraceLinesOf(run))
        if (line.find("\"" + text + "\"") != std::string::npos) ++times;
    ClearInput();
    return times;
}

// Without CH-INFO.PTC beside the test, a topic button shows the missing-file warning, which
// takes a key of its own.
void AddBondsWindow(std::vector<ClickCase>& cases) {
    const int x = 99, y = 99;
    const ClickReach reach = ConfinedReach(x, y, 499, 255);
    const auto run = [] { BondsBrowser(99, 99); };
    static const std::string title = "Schematy wiązań między atomami: ";
    AddClickCase(
        cases, {"bonds <", x + 303, y + 33, x + 394, y + 58},
        [=](int cx, int cy) {
            return TimesDrawn("key Right\n" + Click(cx, cy), run, title + "Jonowe") == 2;
        },
        reach);
    cases.push_back(
        {{"bonds >", x + 395, y + 33, x + 483, y + 58},
         [=](int cx, int cy) { return TimesDrawn(Click(cx, cy), run, title + "Kowalencyjne") > 0; },
         reach});
    AddClickCase(
        cases, {"bonds OK", x + 303, y + 60, x + 394, y + 85},
        [=](int cx, int cy) {
            return After(Click(cx, cy), run, [](int left) { return left == kSpareKeys; });
        },
        reach);
    const ClickRect topicButtons[] = {{"bonds &Wiązanie", x + 395, y + 60, x + 483, y + 85},
                                      {"bonds &Inne wiązania", x + 303, y + 87, x + 485, y + 112}};
    for (const ClickRect& rect : topicButtons)
        AddClickCase(
            cases, rect,
            [=](int cx, int cy) {
                return After(Click(cx, cy), run, [](int left) { return left == kSpareKeys - 2; });
            },
            reach);
}

void AddHelpAndInformation(std::vector<ClickCase>& cases) {
    const int x = 99, y = 99;
    const auto help = [] { ShowHelp(99, 99); };
    // Only the button and the tab row lie within the pointer's reach.
    const ClickReach helpReach = ConfinedReach(x, y, 499, 85);
    AddClickCase(
        cases, {"help OK", x + 12, y + 28, x + 102, y + 53},
        [=](int cx, int cy) {
            return After(Click(cx, cy), help, [](int left) { return left == kSpareKeys; });
        },
        helpReach);
    // Each tab by a text of its page; the first page is open at the start, so its tab is
    // clicked from the second.
    const struct {
        int left, right;
        const char* pageText;
    } tabs[] = {{12, 92, "Liczba atomowa"},
                {94, 222, "-Informacja o autorze."},
                {224, 336, "temperatur miedzy:"},
                {338, 394, "- Oznacza ilość pytań (wskaźnik)."},
                {396, 452, "alfabetyczny spis pierwiastków."}};
    for (int t = 0; t < 5; ++t) {
        const ClickRect tab = {"help tab " + std::to_string(t + 1), x + tabs[t].left, y + 59,
                               x + tabs[t].right, y + 79};
        const std::string first = t == 0 ? "key K\n" : "";
        const std::string pageText = tabs[t].pageText;
        const int times = t == 0 ? 2 : 1;
        AddClickCase(
            cases, tab,
            [=](int cx, int cy) {
                return TimesDrawn(first + Click(cx, cy), help, pageText) == times;
            },
            helpReach);
    }
    AddClickCase(
        cases, {"information box OK", x + 293, y + 44, x + 362, y + 69},
        [=](int cx, int cy) {
            return After(
                Click(cx, cy), [] { ShowInformation(99, 99); },
                [](int left) { return left == kSpareKeys; });
        },
        ConfinedReach(x, y, 399, 255));
}

class ClickEdges : public ScreenTest {};

TEST_F(ClickEdges, EveryRectangleOfChempadsScreensAnswersOnItsEdgesAndNotBeyond) {
    std::vector<ClickCase> cases;
    AddTableScreen(cases);
    AddTopicWindow(cases);
    AddListViewer(cases);
    AddBondsWindow(cases);
    AddHelpAndInformation(cases);
    for (const ClickCase& c : cases)
        ExpectClickEdges(c.rect, c.reaches, c.reach);
}

} // namespace
