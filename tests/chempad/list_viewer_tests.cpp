// The list viewer on queued input: the position in the title, the three rows, keys, clicks and
// the lists too short to show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chempad/elements/line_book.h"
#include "chempad/lists/list_viewer.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/mazovia.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

constexpr int kX = 143, kY = 143, kWidth = 29;
// Right edge of the entry columns: arrows and the close box lie beyond it.
constexpr int kRight = kX + kWidth * 8;

std::string Repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line + "\n";
    return out;
}

std::string EntryText(int i) {
    return "Entry " + std::to_string(i);
}

class ListViewerTest : public ScreenTest {
  protected:
    // A list of `count` entries "Entry 0", "Entry 1", ...
    void Fill(int count) {
        for (int i = 0; i < count; ++i)
            SetListItem(i, PString(EntryText(i)), book);
        SetListColors(bgi::BLACK, bgi::DARKGRAY, bgi::WHITE, bgi::WHITE, bgi::BLUE, book);
        PlaceList(kX, kY, kWidth, closeFill, book);
    }

    MenuCode Run(const std::string& script) {
        QueueInput(script.c_str());
        MenuCode code = 0;
        trace = TraceLinesOf([&] { code = RunList(1, PString("Lista"), PString("Status"), book); });
        EXPECT_TRUE(platform::ScriptUsedUp()) << "a queued event was not read";
        return code;
    }

    // The last title drawn (the label over the title bar, or the bar itself).
    std::string LastTitle() const {
        std::vector<std::string> titles = TextsAt(trace, kX + 9, kY + 11);
        return titles.empty() ? "" : titles.back();
    }

    // Colour of the bar of row r, at a point no text reaches.
    int RowColor(int r) const { return bgi::getpixel(kX + 7, kY + 30 + 17 * r); }

    LineBook book;
    bgi::Color closeFill = kLeaveDrawn;
    std::vector<std::string> trace;
};

TEST(ThreeDigits, PadsShortNumbersWithZeros) {
    const struct {
        const char* in;
        const char* out;
    } rows[] = {{"7", "007"}, {"42", "042"}, {"123", "123"}, {"", "000"}, {"1234", "1234"}};
    for (const auto& r : rows)
        EXPECT_EQ(std::string(ThreeDigits(PString(r.in)).View()), r.out) << r.in;
}

TEST(SetListItem, SetsTheLastIndexAndKeepsTheLastLineForLargerIndexes) {
    LineBook book;
    SetListItem(5, PString("five"), book);
    EXPECT_EQ(book.lastIndex, 5);
    SetListItem(127, PString("past"), book);
    EXPECT_EQ(book.lastIndex, 126);
    EXPECT_EQ(std::string(book.lines[126].View()), "past");
}

TEST_F(ListViewerTest, KeysMoveTheHighlightAndChooseAnEntry) {
    const struct {
        const char* what;
        int entries;
        std::string script;
        MenuCode result;
        const char* title;
        int highlightedRow;
        int firstShown;
    } cases[] = {
        {"three downs scroll by one", 124, Repeat("key Down", 3) + "key Enter\n", 3,
         "Lista   003 z 123", 2, 1},
        {"up from the top stays", 124, "key Up\nkey Enter\n", 0, "Lista   000 z 123", 0, 0},
        {"down past the end stops at the last entry", 26, Repeat("key Down", 30) + "key Enter\n",
         25, "Lista   025 z 25", 2, 23},
        {"capital P and H are Down and Up", 124, "type PPPH\nkey Enter\n", 2, "Lista   002 z 123",
         1, 1},
        {"small p is upper-cased too", 124, "type pp\nkey Enter\n", 2, "Lista   002 z 123", 2, 0},
        {"Ctrl+Q takes the first entry", 124, Repeat("key Down", 4) + "key Ctrl+Q\n", 0,
         "Lista   004 z 123", 2, 2},
        {"three entries", 3, Repeat("key Down", 5) + "key Enter\n", 2, "Lista   002 z 2", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        book = LineBook();
        Fill(c.entries);
        EXPECT_EQ(Run(c.script), c.result);
        EXPECT_EQ(std::string(book.chosenText.View()), EntryText(c.result));
        EXPECT_EQ(LastTitle(), c.title);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(RowColor(r), r == c.highlightedRow ? 1 : 7) << "row " << r;
        std::vector<std::string> first = TextsAt(trace, kX + 12, kY + 34);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.back(), EntryText(c.firstShown));
    }
}

TEST_F(ListViewerTest, EscAndTheCloseBoxLeaveWithNothingChosen) {
    for (const std::string& script :
         {std::string("key Esc\n"),
          "click " + std::to_string(kRight + 40) + " " + std::to_string(kY + 10) + "\n"}) {
        SCOPED_TRACE(script);
        book = LineBook();
        Fill(124);
        EXPECT_EQ(Run(script), kMenuEscaped);
        EXPECT_TRUE(book.chosenText.Empty());
    }
}

TEST_F(ListViewerTest, ClickingTheSecondRowChoosesTheEntryShownThere) {
    Fill(124);
    // Three downs: row 2 holds entry 3, so row 1 shows entry 2.
    EXPECT_EQ(Run(Repeat("key Down", 3) + "click 200 " + std::to_string(kY + 55) + "\n"), 2);
    EXPECT_EQ(std::string(book.chosenText.View()), EntryText(2));
    EXPECT_EQ(RowColor(1), 1);
    EXPECT_EQ(RowColor(2), 7);
}

TEST_F(ListViewerTest, ArrowButtonsStepLikeTheKeys) {
    Fill(124);
    const std::string down = "click " + std::to_string(kRight + 40) + " " + std::to_string(kY + 70);
    const std::string up = "click " + std::to_string(kRight + 40) + " " + std::to_string(kY + 35);
    // The title catches up on the pass after a step; the pressed arrow flashes for 88 ms
    // first, so Enter is held back longer than that.
    EXPECT_EQ(Run(Repeat(down, 4) + up + "\nwait 200\nkey Enter\n"), 3);
    EXPECT_EQ(LastTitle(), "Lista   003 z 123");
}

TEST_F(ListViewerTest, WindowTitleStatusAndCloseBoxLieWhereTheWidthPutsThem) {
    Fill(124);
    Run("key Esc\n");
    const int w = kWidth * 8 + 57;
    EXPECT_TRUE(Drawn(trace, TextLine(kX + 9, kY + 11, 15, "Lista   000 z 123")));
    EXPECT_TRUE(Drawn(trace, TextLine(kRight + 39, kY + 10, 0, "X")));
    EXPECT_TRUE(Drawn(trace, TextLine(kX + 12, kY + 106 - 17, 15, "Status")));
    EXPECT_EQ(bgi::getpixel(kX + w, kY + 50), 0) << "the window's outline";
    EXPECT_EQ(bgi::getpixel(kX + 20, kY + 12), 8) << "the title bar";
    EXPECT_EQ(bgi::getpixel(kRight + 29, kY + 40), 7) << "beyond the rows";
}

TEST_F(ListViewerTest, EmptyTitleAndStatusTakeTheViewersOwnCutToTheWidth) {
    Fill(124);
    QueueInput("key Esc\n");
    trace = TraceLinesOf([&] { RunList(0, PString(), PString(), book); });
    EXPECT_TRUE(Drawn(trace, TextLine(kX + 9, kY + 11, 15, "List(s)   000 z 123")));
    EXPECT_TRUE(Drawn(
        trace, TextLine(kX + 12, kY + 106 - 17, 15, "\u2191\u2193 - Move   Esc - Exit   Ente")));
}

TEST_F(ListViewerTest, EntriesAreCutToTheWidth) {
    Fill(3);
    book.lines[0] = PString(std::string(60, 'a'));
    Run("key Esc\n");
    EXPECT_TRUE(Drawn(trace, TextLine(kX + 12, kY + 34, 15, std::string(kWidth, 'a'))));
}

TEST_F(ListViewerTest, ListsOfOneOrTwoEntriesGiveTheFirstWithoutAWindow) {
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        book = LineBook();
        Fill(count);
        FillScreen(bgi::MAGENTA);
        EXPECT_EQ(Run(""), 0);
        EXPECT_EQ(std::string(book.chosenText.View()), EntryText(0));
        EXPECT_TRUE(trace.empty());
        EXPECT_EQ(CountColor(0, 0, 639, 479, 5), 640 * 480) << "nothing drawn";
    }
}

TEST_F(ListViewerTest, ClosingFillErasesTheWindowUnlessItIsMinusOne) {
    closeFill = bgi::CYAN;
    Fill(124);
    Run("key Enter\n");
    const int w = kWidth * 8 + 57;
    EXPECT_EQ(CountColor(kX, kY, kX + w, kY + 106, 3), (w + 1) * 107);
}

} // namespace
