// The pick menu on queued keys and clicks: hot letters, the bar, mouse rows, styles, closing.
#include <gtest/gtest.h>

#include "tests/support/trace_capture.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/pickmenu.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/trace.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

constexpr int kX = 100, kY = 50, kHeight = 200;
constexpr bgi::Color kScreenColor = bgi::MAGENTA;
constexpr bgi::Color kBarColor = bgi::CYAN;

struct MenuRun {
    int style = 0;
    int widthChars = 20;
    int height = kHeight;
    PString title = "Menu"_mz;
    int withClock = 0;
};

class PickMenuTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        FillScreen(kScreenColor);
    }

    void TearDown() override { MouseFullScreen(); }

    void SetItems(std::initializer_list<PString> items) {
        int i = 0;
        for (const PString& item : items)
            SetMenuItem(i++, item, menu);
        SetMenuColors(bgi::YELLOW, bgi::BLACK, kBarColor, menu);
    }

    MenuCode Pick(const std::string& script, const MenuRun& r = MenuRun{}) {
        QueueInput(script.c_str());
        return PickMenu(kX, kY, r.widthChars, r.height,
                        {.withClock = r.withClock, .style = r.style, .frameColor = bgi::BLACK},
                        r.title, menu);
    }

    MenuCode PickTraced(const std::string& script, const MenuRun& r,
                        std::vector<std::string>& trace) {
        MenuCode code = 0;
        trace = TraceLinesOf([&] { code = Pick(script, r); });
        return code;
    }

    // The bar inside of a row is barColor only while the row is selected.
    bool RowSelected(int row) {
        return bgi::getpixel(menu.itemX + 6, menu.itemY + 16 * row + 5) == kBarColor;
    }

    MenuBox menu;
};

std::string Text(const PString& s) {
    return std::string(s.View());
}

TEST_F(PickMenuTest, HotLetterPicksTheFirstEntryCarryingItWhereverTheBarIs) {
    const struct {
        const char* script;
        int expected;
        uint8_t lastKey;
    } cases[] = {
        {"key z\n", 0, 'Z'},
        {"key O\n", 1, 'O'},
        {"key Down\nkey z\n", 0, 'Z'},
        {"key x\nkey F1\nkey Enter\n", 0, 13}, // keys that match nothing are ignored
        {"key a\n", 2, 'A'},
    };
    for (const auto& c : cases) {
        SetItems({"&Zadania"_mz, "Wz&ory"_mz, "&Apteka"_mz, "Z&aliczenie"_mz});
        EXPECT_EQ(Pick(c.script), c.expected) << c.script;
        EXPECT_EQ(menu.lastKey, c.lastKey) << c.script;
        EXPECT_EQ(menu.choiceText, menu.items[c.expected]) << c.script;
    }
}

TEST_F(PickMenuTest, EntriesLeftFromALongerMenuAreNotMatched) {
    SetItems({"&Alfa"_mz, "&Beta"_mz, "&Gamma"_mz, "&Delta"_mz});
    EXPECT_EQ(Pick("key d\n"), 3);
    SetItems({"&Xray"_mz, "&Yank"_mz});
    EXPECT_EQ(menu.lastIndex, 1);
    EXPECT_EQ(Pick("key g\nkey d\nkey y\n"), 1);
    EXPECT_EQ(Text(menu.choiceText), "&Yank");
}

TEST_F(PickMenuTest, DigitAndLetterHotKeysWorkInOneList) {
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"key 1\n", 1}, {"key a\n", 2}, {"key B\n", 3}, {"key 0\n", 0}, {"key 9\n", 4}};
    for (const auto& c : cases) {
        SetItems(
            {"&0. Koło"_mz, "&1. Kwadrat"_mz, "&A. Trójkąt"_mz, "&B. Romb"_mz, "&9. Trapez"_mz});
        EXPECT_EQ(Pick(c.key), c.expected) << c.key;
    }
}

TEST_F(PickMenuTest, ArrowsMoveTheBarWithoutWrappingAround) {
    const struct {
        const char* script;
        int expected;
    } cases[] = {
        {"key Up\nkey Enter\n", 0},
        {"key Down\nkey Down\nkey Down\nkey Down\nkey Enter\n", 2},
        {"key Down\nkey Down\nkey Up\nkey Enter\n", 1},
        {"key Enter\n", 0},
    };
    for (const auto& c : cases) {
        SetItems({"&Pierwszy"_mz, "&Drugi"_mz, "&Trzeci"_mz});
        EXPECT_EQ(Pick(c.script), c.expected) << c.script;
        for (int row = 0; row <= 2; ++row)
            EXPECT_EQ(RowSelected(row), row == c.expected) << c.script << " row " << row;
    }
}

TEST_F(PickMenuTest, MouseRowWindowsLeaveGapsBetweenRows) {
    const struct {
        int top, bottom;
    } windows[kMenuItemCount] = {
        {6, 18},    {21, 33},   {35, 48},   {52, 64},   {68, 81},   {85, 97},
        {101, 113}, {117, 129}, {133, 145}, {149, 161}, {165, 177}, {181, 193},
        {197, 209}, {213, 225}, {229, 241}, {246, 258}, {262, 274}, {278, 290},
        {294, 306}, {310, 322}, {326, 338}, {342, 354}, {359, 371}, {375, 387},
        {391, 403}, {407, 419}, {423, 435}, {439, 451}, {455, 467},
    };
    menu.itemX = 101;
    menu.itemY = 51;
    menu.itemWidth = 20;
    menu.lastIndex = 28;
    const int x = 150;
    for (int row = 0; row < kMenuItemCount; ++row) {
        EXPECT_EQ(MenuRowAt(x, 51 + windows[row].top, menu), row);
        EXPECT_EQ(MenuRowAt(x, 51 + windows[row].bottom, menu), row);
        EXPECT_EQ(MenuRowAt(x, 51 + windows[row].top - 1, menu), -1) << row;
        EXPECT_EQ(MenuRowAt(x, 51 + windows[row].bottom + 1, menu), -1) << row;
    }
    // From itemX + 2 to itemX + 8 * itemWidth + 31.
    EXPECT_EQ(MenuRowAt(103, 60, menu), 0);
    EXPECT_EQ(MenuRowAt(102, 60, menu), -1);
    EXPECT_EQ(MenuRowAt(101 + 160 + 31, 60, menu), 0);
    EXPECT_EQ(MenuRowAt(101 + 160 + 32, 60, menu), -1);
    // Rows past the last entry do not answer, except row 1.
    menu.lastIndex = 2;
    EXPECT_EQ(MenuRowAt(x, 51 + 40, menu), 2);
    EXPECT_EQ(MenuRowAt(x, 51 + 60, menu), -1);
    menu.lastIndex = 0;
    EXPECT_EQ(MenuRowAt(x, 51 + 25, menu), 1);
}

TEST_F(PickMenuTest, LeftClickOnARowPicksIt) {
    // Style 0: the rows start at itemY = 51.
    const struct {
        std::string script;
        int expected;
    } cases[] = {
        {"click 150 60\n", 0},
        {"click 150 86\n", 2},
        {"click 150 99\n", 2},
        {"click 150 85\nkey Esc\n", 255},  // gap between rows 1 and 2
        {"click 150 70\nkey Esc\n", 255},  // gap between rows 0 and 1
        {"click 150 119\nkey Esc\n", 255}, // row 4, past the last entry
        {"rclick 150 90\nkey Esc\n", 255},
        {"move 150 90\nkey Enter\n", 0},
    };
    for (const auto& c : cases) {
        SetItems({"&Jeden"_mz, "&Dwa"_mz, "&Trzy"_mz, "&Cztery"_mz});
        EXPECT_EQ(Pick(c.script), c.expected) << c.script;
        if (c.expected != 255) {
            EXPECT_TRUE(RowSelected(c.expected)) << c.script;
        }
    }
}

TEST_F(PickMenuTest, EscReturns255AndLeavesChoiceTextEmpty) {
    SetItems({"&Tak"_mz, "&Nie"_mz});
    EXPECT_EQ(Pick("key n\n"), 1);
    EXPECT_EQ(Text(menu.choiceText), "&Nie");
    EXPECT_EQ(Pick("key Down\nkey Esc\n"), 255);
    EXPECT_TRUE(menu.choiceText.Empty());
    EXPECT_FALSE(RowSelected(0));
    EXPECT_FALSE(RowSelected(1));
}

using PickMenuDeathTest = PickMenuTest;

TEST_F(PickMenuDeathTest, CtrlQEndsTheProgram) {
    SetItems({"&Tak"_mz, "&Nie"_mz});
    EXPECT_EXIT(Pick("key Ctrl+Q\n"), testing::ExitedWithCode(0), "");
}

// Alt+W reads as scan code 17, the character code of Ctrl+Q; only Ctrl+Q ends the program.
TEST_F(PickMenuTest, AltWDoesNotEndTheProgram) {
    SetItems({"&Tak"_mz, "&Nie"_mz});
    EXPECT_EQ(Pick("key Alt+W\nkey Esc\n"), 255);
    EXPECT_EQ(menu.lastKey, 27);
}

TEST_F(PickMenuTest, StylesSetTheWidthAndWhereTheRowsStart) {
    const struct {
        int style;
        int width;
        int itemX, itemY;
    } cases[] = {
        {-1, 122, kX + 1, kY + 1}, {0, 122, kX + 1, kY + 1},  {1, 122, kX + 1, kY + 27},
        {2, 130, kX + 5, kY + 6},  {3, 143, kX + 22, kY + 2}, {7, 143, kX + 22, kY + 2},
    };
    for (const auto& c : cases) {
        SetUp();
        SetItems({"&Jeden"_mz, "&Dwa"_mz});
        QueueInput("key Enter\n");
        EXPECT_EQ(PickMenu(kX, kY, 10, kHeight, {.style = c.style, .frameColor = bgi::RED},
                           "Tytuł"_mz, menu),
                  0);
        EXPECT_EQ(menu.itemX, c.itemX) << c.style;
        EXPECT_EQ(menu.itemY, c.itemY) << c.style;
        EXPECT_EQ(menu.itemWidth, 10);
        EXPECT_EQ(bgi::getpixel(kX + c.width, kY + 150), 4) << c.style;
        EXPECT_EQ(bgi::getpixel(kX + c.width + 1, kY + 150), kScreenColor) << c.style;
        // The chosen row: black top-left corner, white bottom-right corner, barColor inside.
        EXPECT_EQ(bgi::getpixel(c.itemX + 5, c.itemY + 4), 0) << c.style;
        EXPECT_EQ(bgi::getpixel(c.itemX + 80 + 35, c.itemY + 19), 15) << c.style;
        EXPECT_EQ(bgi::getpixel(c.itemX + 80 + 28, c.itemY + 18), kBarColor) << c.style;
    }
}

TEST_F(PickMenuTest, TitlesAreCutToTheWindow) {
    const PString title = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"_mz;
    std::vector<std::string> trace;
    SetItems({"&Jeden"_mz, "&Dwa"_mz});
    PickTraced("key Enter\n", MenuRun{.style = 1, .widthChars = 10, .title = title}, trace);
    // 122 div 9 characters in the title bar.
    EXPECT_EQ(TextsAt(trace, kX + 9, kY + 11), std::vector<std::string>{"ABCDEFGHIJKLM"});

    trace.clear();
    SetItems({"&Jeden"_mz, "&Dwa"_mz});
    PickTraced("key Enter\n", MenuRun{.style = 3, .height = 100, .title = title}, trace);
    // 100 div 9 characters, reading upward in the dark side bar.
    const std::vector<std::string> side = TextsAt(trace, kX + 16, kY + 6);
    EXPECT_EQ(side, std::vector<std::string>{"ABCDEFGHIJK"});
    bool vertical = false;
    for (const std::string& line : trace)
        if (line.find("\"ABCDEFGHIJK\"") != std::string::npos)
            vertical = line.find(" dir=1 ") != std::string::npos;
    EXPECT_TRUE(vertical);
}

TEST_F(PickMenuTest, LongEntriesAreCutOnScreenButKeptWhole) {
    std::vector<std::string> trace;
    SetItems({"&Abcdefghijklmnop"_mz, "&Dwa"_mz});
    EXPECT_EQ(PickTraced("key a\n", MenuRun{.widthChars = 10}, trace), 0);
    // itemWidth + 1 characters of the entry, the "&" among them.
    const std::vector<std::string> shown = TextsAt(trace, kX + 1 + 21, kY + 1 + 7);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "Abcdefghij");
    EXPECT_EQ(Text(menu.choiceText), "&Abcdefghijklmnop");
    // The pause that shows the choice comes last.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "wait 77");
}

TEST_F(PickMenuTest, CloseFillErasesTheWindowUntilTheEntriesAreSetAgain) {
    SetItems({"&Jeden"_mz, "&Dwa"_mz});
    SetMenuCloseFill(bgi::BLUE, menu);
    EXPECT_EQ(Pick("key d\n", MenuRun{.widthChars = 10}), 1);
    EXPECT_EQ(bgi::getpixel(kX, kY), 1);
    EXPECT_EQ(bgi::getpixel(kX + 60, kY + 20), 1);
    EXPECT_EQ(bgi::getpixel(kX + 122, kY + kHeight), 1);
    EXPECT_EQ(bgi::getpixel(kX + 123, kY + kHeight), kScreenColor);

    SetItems({"&Jeden"_mz, "&Dwa"_mz});
    EXPECT_EQ(menu.closeFill, kLeaveDrawn);
    EXPECT_EQ(Pick("key d\n", MenuRun{.widthChars = 10}), 1);
    EXPECT_EQ(bgi::getpixel(kX + 1, kY + 1), 15);
    EXPECT_TRUE(RowSelected(1));
}

TEST_F(PickMenuTest, SetMenuItemKeepsIndexesWithinTheEntries) {
    SetMenuItem(40, "&Ostatni"_mz, menu);
    EXPECT_EQ(menu.lastIndex, 28);
    EXPECT_EQ(Text(menu.items[28]), "&Ostatni");
}

TEST_F(PickMenuTest, ClockShowsHoursAndMinutes) {
    menu.clockX = 400;
    menu.clockY = 20;
    menu.clockColor = bgi::WHITE;
    std::vector<std::string> trace;
    SetItems({"&Jeden"_mz, "&Dwa"_mz});
    PickTraced("key Enter\n", MenuRun{.withClock = 1}, trace);
    const std::vector<std::string> clock = TextsAt(trace, 402, 22);
    ASSERT_FALSE(clock.empty());
    EXPECT_EQ(clock.front().size(), 5u);
    EXPECT_EQ(clock.front()[2], ':');
}

} // namespace
