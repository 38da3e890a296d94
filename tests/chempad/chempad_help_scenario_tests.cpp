// chempad's help window and information box as the pupil opens them from the table.
#include <gtest/gtest.h>

#include "panekit/platform/graphics.h"

#include <string>

#include "tests/support/chempad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace {

constexpr int kX = 99, kY = 99;
// The pages' origin.
constexpr int kPx = kX + 1, kPy = kY + 22;

// The page heading: triplex size 4 at (px + 22, py + 62).
int HeadingIndex(const RunResult& run, const std::string& heading, int from = 0) {
    for (int i = from; i < static_cast<int>(run.trace.size()); ++i) {
        const TraceRecord& r = run.trace[i];
        if (r.kind == "text" && r.text == heading && r.x == kPx + 22 && r.y == kPy + 62 &&
            r.font == 1 && r.size == 4 && r.color == 1)
            return i;
    }
    return -1;
}

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

TEST(ChempadHelp, OpenersShowTheTablePageFirst) {
    for (const char* opener : {"key F1\n", "key Backspace\n", "type ;\n", "key F10\nkey c\n"}) {
        SCOPED_TRACE(opener);
        RunResult run = RunFromTable(std::string(opener) + "key Esc\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int title = IndexOfText(run, "Pomoc!");
        ASSERT_GE(title, 0);
        EXPECT_EQ(run.trace[title].x, kX + 9);
        EXPECT_GE(HeadingIndex(run, "Tablica", title), 0);
        EXPECT_GE(IndexOfText(run, "Liczba atomowa", title), 0);
    }
}

TEST(ChempadHelp, HotKeysAndTabClicksSelectTheirPage) {
    const struct {
        std::string input;
        const char* heading;
        const char* firstText;
        int textDx, textDy;
    } cases[] = {
        {"key k\n", "Klawiszologia", "-Informacja o autorze.", 83, 113},
        {"key e\n", "Temperatura", "Jest to funckcja umożliwiająca przeliczanie", 33, 116},
        {"key S\n", "Testy", "- Program podaje polską nazwą pierwiastka a", 99, 111},
        {"key i\n", "Inne", "Program posiada również słownik podstawowych pojęć", 33, 116},
        {"key k\nkey t\n", "Tablica", "Kliknięcie na", 299, 117},
        {Click(kX + 100, kY + 65), "Klawiszologia", "-Menu główne.", 83, 179},
        {Click(kX + 230, kY + 70), "Temperatura", "K i F naleźy:", 199, 143},
        {Click(kX + 394, kY + 59), "Testy", "gracz musi napisać symbol.", 115, 145},
        {Click(kX + 452, kY + 79), "Inne", "Ctrl+Litera - to duźa polska litera.", 159, 172},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        RunResult run = RunFromTable("key F1\n" + c.input + "key Esc\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int first = HeadingIndex(run, "Tablica");
        ASSERT_GE(first, 0);
        const int page = HeadingIndex(run, c.heading, first + 1);
        ASSERT_GE(page, 0);
        const int text = IndexOfText(run, c.firstText, page);
        ASSERT_GE(text, 0);
        EXPECT_EQ(run.trace[text].x, kPx + c.textDx);
        EXPECT_EQ(run.trace[text].y, kPy + c.textDy);
    }
}

// The pointer stays within x + 9..x + 477 and y + 9..y + 63 of the window.
TEST(ChempadHelp, ClicksBesideTheTabsAndKeysWithoutATabChangeNothing) {
    for (const std::string& input :
         {Click(kX + 453, kY + 65), Click(kX + 480, kY + 70), Click(kX + 11, kY + 65),
          Click(kX + 200, kY + 56), std::string("key x\n")}) {
        SCOPED_TRACE(input);
        RunResult run = RunFromTable("key F1\n" + input + "key Esc\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int first = HeadingIndex(run, "Tablica");
        ASSERT_GE(first, 0);
        EXPECT_EQ(HeadingIndex(run, "Tablica", first + 1), -1) << "no page drawn again";
        for (const char* other : {"Klawiszologia", "Temperatura", "Testy", "Inne"})
            EXPECT_EQ(HeadingIndex(run, other), -1) << other;
    }
}

TEST(ChempadHelp, ClosesOnItsKeysAndButtonAndLeavesTheTableWhole) {
    for (const std::string& input :
         {std::string("key Esc\n"), std::string("key Space\n"), std::string("key Enter\n"),
          std::string("key o\n"), Click(kX + 50, kY + 40)}) {
        SCOPED_TRACE(input);
        RunResult run = RunFromTable("key F1\n" + input + "wait 50\nshot back.png\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        PngImage back = ReadShot(ShotNamed(run, "back.png"));
        EXPECT_EQ(PixelRgb(227, 229, back), 0x00AAAAu) << "chromium's cell is back";
    }
    RunResult quit = RunFromTable("key F1\nkey Ctrl+Q\n");
    EXPECT_EQ(quit.exitCode, 0);
}

TEST(ChempadHelp, ThePageAndTheOpenTabLookAsLaidOut) {
    // The pointer waits out of the way, at the right end of the tab row.
    RunResult run = RunFromTable("key F1\nmove 600 160\nkey e\nwait 50\nshot help.png\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    PngImage shot = ReadShot(ShotNamed(run, "help.png"));
    const struct {
        int x, y;
        uint32_t rgb;
        const char* what;
    } pixels[] = {
        {kX + 20, kY + 12, 0x555555, "title bar"},
        {kX + 470, kY + 220, 0xFFFFFF, "the white page"},
        {kX + 11, kY + 150, 0xAAAAAA, "the grey bevel around the page"},
        {kX + 224, kY + 65, 0x000000, "the open tab's left edge"},
        {kX + 250, kY + 79, 0xAAAAAA, "the open tab runs into the page"},
        {kX + 150, kY + 79, 0x000000, "a closed tab sits on the etched line"},
        {kX + 150, kY + 80, 0xFFFFFF, "the etched line's white half"},
        {kX + 499, kY + 100, 0x000000, "the window's outline"},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(PixelRgb(p.x, p.y, shot), p.rgb) << p.what;
    // The three scales in their colours, in triplex size 1 with a shadow.
    const struct {
        const char* letter;
        int dy;
        bgi::Color color;
    } scales[] = {{"C", 135, bgi::RED}, {"K", 157, bgi::BLUE}, {"F", 179, bgi::GREEN}};
    for (const auto& s : scales) {
        bool found = false;
        for (const TraceRecord& r : run.trace)
            found |= r.kind == "text" && r.text == s.letter && r.x == kPx + 22 &&
                     r.y == kPy + s.dy && r.font == 1 && r.size == 1 && r.color == s.color;
        EXPECT_TRUE(found) << s.letter;
    }
}

TEST(ChempadInformation, TabCtrlIAndTheMenuOpenTheBoxThatSparkles) {
    const struct {
        const char* opener;
        int x, y;
    } cases[] = {{"key Tab\n", 113, 99}, {"key F10\nkey i\n", 99, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        RunResult run = RunFromTable(std::string(c.opener) + "wait 2000\nkey Esc\n");
        ASSERT_EQ(run.exitCode, 3) << run.err;
        const int title = IndexOfText(run, "Informacja o programie");
        ASSERT_GE(title, 0);
        EXPECT_EQ(run.trace[title].x, c.x + 9);
        EXPECT_EQ(run.trace[title].y, c.y + 11);
        EXPECT_GE(CountWaits(111, run), 15);
        // The shadow first, two pixels down and right, then the heading itself.
        const int heading = IndexOfText(run, "ChemPad 1.0", title);
        ASSERT_GE(heading, 0);
        EXPECT_EQ(run.trace[heading].x, c.x + 44 + 2);
        EXPECT_EQ(run.trace[heading + 1].x, c.x + 44);
        EXPECT_EQ(run.trace[heading + 1].y, c.y + 24);
        EXPECT_EQ(run.trace[heading + 1].font, 1);
        EXPECT_EQ(run.trace[heading + 1].size, 4);
    }
    RunResult quit = RunFromTable("key Tab\nwait 500\nkey Ctrl+X\n");
    EXPECT_EQ(quit.exitCode, 0);
}

} // namespace
