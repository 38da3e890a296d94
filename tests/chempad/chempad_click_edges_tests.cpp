// Every click rectangle of chempad's screens, clicked on each of its edges and one pixel outside:
// the table's cells and labels, the legend and close box, the topic window's buttons and the
// list viewer's close box, arrows and rows, the bonds window's buttons, the help window's button
// and tabs and the information box's button. The boxes are the screens' own click data; the
// probes run the real screens and hit tests on them.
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

void AddTableScreen(std::vector<ClickCase>& cases) {
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = ElementByNumber(n);
        const std::string name = mazovia::ToUtf8(e.name.View());
        AddClickCase(cases, RectOf("cell " + name, ElementCellBox(e)),
                     TableOpens(kTopicElement, name));
    }
    for (const TableHitBox& period : kPeriodBoxes) {
        const std::string key = mazovia::ToUtf8(period.key.View());
        AddClickCase(cases, RectOf(key, period.box), TableOpens(kTopicPeriod, key));
    }
    int label = 0;
    for (const TableHitBox& group : kGroupBoxes) {
        const std::string key = mazovia::ToUtf8(group.key.View());
        std::vector<ClickRect> others;
        for (const TableHitBox& other : kGroupBoxes)
            if (&other != &group && other.key == group.key)
                others.push_back(RectOf(key, other.box));
        AddClickCase(cases, RectOf("label " + std::to_string(++label) + " " + key, group.box),
                     TableOpens(kTopicGroup, key, others));
    }
    for (const TableHitBox& row : kLegendBoxes)
        AddClickCase(cases, RectOf("legend " + mazovia::ToUtf8(row.key.View()), row.box),
                     [key = row.key](int x, int y) {
                         const PString* found = LegendKeyAt(x, y);
                         return found && *found == key;
                     });
    AddClickCase(cases, RectOf("close box of the table", kTableCloseBox),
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
        cases, RectOf("topic window O&K", kTopicOkBox, x, y),
        [](int cx, int cy) {
            // Closed by the click: every spare key is left.
            return After(Click(cx, cy), ShowRadon, [](int left) { return left == kSpareKeys; });
        },
        reach);
    AddClickCase(
        cases, RectOf("topic window &Obraz", kTopicPictureBox, x, y),
        [](int cx, int cy) {
            // The picture takes the first Esc, the window the second.
            return After(Click(cx, cy), ShowRadon, [](int left) { return left == kSpareKeys - 2; });
        },
        reach);
    AddClickCase(
        cases, RectOf("topic window scroll up", kTopicScrollUpBox, x, y),
        [](int cx, int cy) {
            return After("key Down\n" + Click(cx, cy), ShowRadon,
                         [](int) { return book.topLine == 1; });
        },
        reach);
    AddClickCase(
        cases, RectOf("topic window scroll down", kTopicScrollDownBox, x, y),
        [](int cx, int cy) {
            return After(Click(cx, cy), ShowRadon, [](int) { return book.topLine == 2; });
        },
        reach);
}

MenuCode listResult = 0;

// Six entries, 20 characters wide, at (143, 143).
void PlaceSixEntries() {
    for (int i = 0; i < 6; ++i)
        SetListItem(i, PString("entry " + std::to_string(i)), book);
    SetListColors(bgi::BLACK, bgi::BLUE, bgi::WHITE, bgi::BLACK, bgi::CYAN, book);
    PlaceList(143, 143, 20, kLeaveDrawn, book);
}

void RunSixEntries() {
    PlaceSixEntries();
    listResult = RunList(0, PString(), PString(), book);
}

void AddListViewer(std::vector<ClickCase>& cases) {
    const int x = 143, y = 143;
    const ClickReach reach = ConfinedReach(x, y, 20 * 8 + 57, 106);
    PlaceSixEntries();
    const ListClickBoxes boxes = ListBoxes(book);
    AddClickCase(
        cases, RectOf("list close box", boxes.close),
        [](int cx, int cy) {
            return After(Click(cx, cy), RunSixEntries, [](int left) { return left == kSpareKeys; });
        },
        reach);
    AddClickCase(
        cases, RectOf("list up arrow", boxes.up),
        [](int cx, int cy) {
            return After("key Down\n" + Click(cx, cy) + "key Enter\n", RunSixEntries,
                         [](int) { return listResult == 0; });
        },
        reach);
    AddClickCase(
        cases, RectOf("list down arrow", boxes.down),
        [](int cx, int cy) {
            return After(Click(cx, cy) + "key Enter\n", RunSixEntries,
                         [](int) { return listResult == 1; });
        },
        reach);
    for (int row = 0; row < 3; ++row)
        AddClickCase(
            cases, RectOf("list row " + std::to_string(row), boxes.rows[row]),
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
        cases, RectOf("bonds <", kBondsBackBox, x, y),
        [=](int cx, int cy) {
            return TimesDrawn("key Right\n" + Click(cx, cy), run, title + "Jonowe") == 2;
        },
        reach);
    cases.push_back(
        {RectOf("bonds >", kBondsForwardBox, x, y),
         [=](int cx, int cy) { return TimesDrawn(Click(cx, cy), run, title + "Kowalencyjne") > 0; },
         reach});
    AddClickCase(
        cases, RectOf("bonds OK", kBondsOkBox, x, y),
        [=](int cx, int cy) {
            return After(Click(cx, cy), run, [](int left) { return left == kSpareKeys; });
        },
        reach);
    const ClickRect topicButtons[] = {RectOf("bonds &Wiązanie", kBondsPageTopicBox, x, y),
                                      RectOf("bonds &Inne wiązania", kBondsAllBondsBox, x, y)};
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
        cases, RectOf("help OK", kHelpOkBox, x, y),
        [=](int cx, int cy) {
            return After(Click(cx, cy), help, [](int left) { return left == kSpareKeys; });
        },
        helpReach);
    // Each tab by a text of its page; the first page is open at the start, so its tab is
    // clicked from the second.
    const char* const pageTexts[] = {"Liczba atomowa", "-Informacja o autorze.",
                                     "temperatur miedzy:", "- Oznacza ilość pytań (wskaźnik).",
                                     "alfabetyczny spis pierwiastków."};
    for (int t = 0; t < 5; ++t) {
        const ClickRect tab = RectOf("help tab " + std::to_string(t + 1), HelpTabBox(t), x, y);
        const std::string first = t == 0 ? "key K\n" : "";
        const std::string pageText = pageTexts[t];
        const int times = t == 0 ? 2 : 1;
        AddClickCase(
            cases, tab,
            [=](int cx, int cy) {
                return TimesDrawn(first + Click(cx, cy), help, pageText) == times;
            },
            helpReach);
    }
    AddClickCase(
        cases, RectOf("information box OK", kInformationOkBox, x, y),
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
