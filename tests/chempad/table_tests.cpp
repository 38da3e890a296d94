// The periodic-table screen: element data, the drawing read back from trace and pixels, the hit
// test's rectangles and the saved screen area.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chempad/elements/element_table.h"
#include "chempad/elements/table_hits.h"
#include "chempad/elements/table_screen.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "tests/support/headless_session.h"
#include "tests/support/trace_capture.h"

namespace {

std::string TextLine(int x, int y, int font, int size, int color, const std::string& text) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " font=" + std::to_string(font) +
           " dir=0 size=" + std::to_string(size) + " color=" + std::to_string(color) + " \"" +
           text + "\"";
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int CellX(const Element& e) {
    return 30 + 33 * (e.column - 1);
}

int CellY(const Element& e) {
    if (e.row == kRowLanthanides) return 380;
    if (e.row == kRowActinides) return 425;
    return 50 + 45 * (e.row - 1);
}

std::string Ascii(const PString& text) {
    return std::string(text.View());
}

class TableScreenTest : public testing::Test {
  protected:
    void SetUp() override {
        bgi::setviewport(0, 0, 639, 479, 1);
        bgi::cleardevice();
        SetTableOrigin(0, 0, Table);
        SetTableColors({}, Table);
    }
};

} // namespace

TEST(ElementTableTest, ElementLinePadsNameAndSymbol) {
    struct Row {
        int number;
        PString line;
    } rows[] = {
        {5, "Bor           B    Borum"_mz},
        {1, "Wodór         H    Hydrogenium"_mz},
        {104, "Unnilquadium  Unq  Unnilquadium"_mz},
        {59, "Prazeodym     Pr   Praseodymium"_mz},
    };
    for (const Row& r : rows) {
        PString line;
        ElementLine(line, r.number);
        EXPECT_EQ(line.View(), r.line.View()) << r.number;
    }
    for (int n = 1; n <= kElementCount; ++n) {
        PString line;
        ElementLine(line, n);
        EXPECT_LE(line.length, 31) << n;
        EXPECT_EQ(line.At(15), static_cast<uint8_t>(ElementByNumber(n).symbol.At(1))) << n;
    }
}

TEST(ElementTableTest, EveryElementHasItsNumberAndACellOfItsOwn) {
    std::set<std::pair<int, int>> cells;
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = ElementByNumber(n);
        EXPECT_EQ(e.number, n);
        EXPECT_TRUE(cells.insert({e.column, e.row}).second) << "cell shared by " << n;
        EXPECT_EQ(e.symbol.length == 3, n >= 104) << n;
    }
    EXPECT_EQ(ElementByNumber(7).mass.View(), "14,01");
    EXPECT_EQ(ElementByNumber(59).mass.View(), "140,9");
}

TEST_F(TableScreenTest, EverySymbolSitsInItsCellInTriplexSizeOne) {
    const auto texts = TextLinesOf([] { DrawTableScreen("Tytul"_mz, Table); });
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = ElementByNumber(n);
        const int x = CellX(e), y = CellY(e);
        if (e.symbol.length < 3) {
            EXPECT_TRUE(Contains(texts, TextLine(x + 1, y + 11, 1, 1, 0, Ascii(e.symbol)))) << n;
        } else {
            const int dx[3] = {1, 11, 22};
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(Contains(
                    texts, TextLine(x + dx[i], y + 11, 1, 1, 0, std::string(1, e.symbol.chars[i]))))
                    << n << " letter " << i;
            // Whole, it would run past the cell.
            EXPECT_FALSE(Contains(texts, TextLine(x + 1, y + 11, 1, 1, 0, Ascii(e.symbol)))) << n;
        }
        EXPECT_TRUE(Contains(texts, TextLine(x + 3, y + 2, 2, 4, 0, std::to_string(n)))) << n;
        EXPECT_TRUE(Contains(texts, TextLine(x + 2, y + 32, 2, 4, 0, Ascii(e.mass)))) << n;
    }
    // Praseodymium, first row below the table proper, column 6.
    EXPECT_TRUE(Contains(texts, TextLine(197, 412, 2, 4, 0, "140,9")));
}

TEST_F(TableScreenTest, CellsAreFilledInTheColourOfTheirCategory) {
    SetTableColors({.metal = bgi::GREEN,
                    .nonmetal = bgi::RED,
                    .metalloid = bgi::BROWN,
                    .gas = bgi::LIGHTMAGENTA},
                   Table);
    DrawTableScreen("Tytul"_mz, Table);
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = ElementByNumber(n);
        const int expected[] = {2, 4, 6, 13};
        const int x = CellX(e), y = CellY(e);
        EXPECT_EQ(bgi::getpixel(x + 1, y + 44), expected[static_cast<int>(e.category)]) << n;
        EXPECT_EQ(bgi::getpixel(x + 32, y + 1), expected[static_cast<int>(e.category)]) << n;
        EXPECT_EQ(bgi::getpixel(x, y + 20), 0) << n;
        EXPECT_EQ(bgi::getpixel(x + 33, y + 45), 0) << n;
    }
}

TEST_F(TableScreenTest, TitleBarLabelsAndPeriodNumbers) {
    const auto texts = TextLinesOf([] { DrawTableScreen("Tytul"_mz, Table); });
    const std::string expected[] = {
        TextLine(14, 7, 0, 1, 8, "X"),        TextLine(12, 5, 0, 1, 4, "X"),
        TextLine(44, 6, 0, 1, 15, "Tytul"),   TextLine(34, 33, 2, 4, 0, "IA"),
        TextLine(294, 164, 2, 4, 0, "VIIIB"), TextLine(595, 33, 2, 4, 0, "VIIIA"),
        TextLine(19, 61, 1, 1, 0, "1"),       TextLine(19, 331, 1, 1, 0, "7"),
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(Contains(texts, line)) << line;
    EXPECT_EQ(bgi::getpixel(200, 10), 1); // title bar
    EXPECT_EQ(bgi::getpixel(2, 17), 7);   // close box
    EXPECT_EQ(bgi::getpixel(34, 10), 0);
    EXPECT_EQ(bgi::getpixel(300, 19), 0);
    EXPECT_EQ(bgi::getpixel(270, 184), 14); // inside VIIIB
    EXPECT_EQ(bgi::getpixel(500, 475), 7);  // background below the actinides
}

TEST_F(TableScreenTest, LegendShowsSwatchesInTheTableColours) {
    SetTableColors({.metal = bgi::GREEN,
                    .nonmetal = bgi::RED,
                    .metalloid = bgi::BROWN,
                    .gas = bgi::LIGHTMAGENTA},
                   Table);
    const auto texts = TextLinesOf([] { DrawLegend(162, 35, Table); });
    const std::vector<std::string> expected = {
        TextLine(222, 38, 0, 1, 15, "Legenda"),  TextLine(238, 49, 1, 1, 0, "Metale"),
        TextLine(238, 68, 1, 1, 0, "Niemetale"), TextLine(238, 87, 1, 1, 0, "Metaloidy"),
        TextLine(238, 106, 1, 1, 0, "Gazy"),
    };
    EXPECT_EQ(texts, expected);
    const int swatchTop[] = {54, 73, 92, 111}, color[] = {2, 4, 6, 13};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bgi::getpixel(202, swatchTop[i] + 7), color[i]) << i;
        EXPECT_EQ(bgi::getpixel(187, swatchTop[i] + 7), 0) << i;
    }
    EXPECT_EQ(bgi::getpixel(170, 40), 1);
    EXPECT_EQ(bgi::getpixel(170, 48), 0);
    EXPECT_EQ(bgi::getpixel(170, 120), 15);
}

TEST_F(TableScreenTest, RibbonSpellsFreewareAlongTheBand) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTBLUE);
    bgi::bar(0, 0, 639, 479);
    const auto texts = TextLinesOf([] { DrawRibbon(Table); });
    const std::vector<std::string> expected = {
        TextLine(6, 410, 0, 1, 0, "F"),  TextLine(13, 416, 0, 1, 0, "R"),
        TextLine(21, 425, 0, 1, 0, "E"), TextLine(30, 434, 0, 1, 0, "E"),
        TextLine(38, 443, 0, 1, 0, "W"), TextLine(47, 450, 0, 1, 0, "A"),
        TextLine(56, 459, 0, 1, 0, "R"), TextLine(64, 468, 0, 1, 0, "E"),
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(bgi::getpixel(30, 442), 15); // the band
    EXPECT_EQ(bgi::getpixel(7, 399), 0);   // its corner edge
    EXPECT_EQ(bgi::getpixel(60, 400), 9);  // untouched beside it
}

TEST_F(TableScreenTest, OriginShiftsEverythingDrawn) {
    SetTableOrigin(5, 7, Table);
    const auto texts = TextLinesOf([] {
        DrawElementCell(30, 50, 0, bgi::CYAN,
                        {.number = "1"_mz, .symbol = "H"_mz, .mass = "1,008"_mz}, Table);
    });
    const std::vector<std::string> expected = {TextLine(38, 59, 2, 4, 0, "1"),
                                               TextLine(37, 89, 2, 4, 0, "1,008"),
                                               TextLine(36, 68, 1, 1, 0, "H")};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(bgi::getpixel(35, 57), 0);
    EXPECT_EQ(bgi::getpixel(36, 101), 3);
}

TEST_F(TableScreenTest, SavedAreaPutsBackEveryPixel) {
    ShowTableScreen("Tytul"_mz, Table);
    std::vector<int> before;
    for (int y = 99; y <= 354; ++y)
        for (int x = 99; x <= 598; ++x)
            before.push_back(bgi::getpixel(x, y));
    SaveTableArea(99, 99, 499, 255, Table);

    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTBLUE);
    bgi::bar(0, 0, 639, 479);
    PutTableArea(99, 99, Table);

    std::vector<int> after;
    for (int y = 99; y <= 354; ++y)
        for (int x = 99; x <= 598; ++x)
            after.push_back(bgi::getpixel(x, y));
    EXPECT_TRUE(before == after);
    const int outside[][2] = {{98, 200}, {599, 200}, {300, 98}, {300, 355}};
    for (const auto& p : outside)
        EXPECT_EQ(bgi::getpixel(p[0], p[1]), 9) << p[0] << "," << p[1];
}

TEST_F(TableScreenTest, RectangleBeyondTheReservedSizeKeepsNothing) {
    SaveTableArea(99, 99, 499, 255, Table);
    SaveTableArea(0, 0, 639, 479, Table);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTBLUE);
    bgi::bar(0, 0, 639, 479);
    PutTableArea(99, 99, Table);
    EXPECT_EQ(bgi::getpixel(300, 200), 9);
}

namespace {

struct Hit {
    int mode;
    PString key;
};

std::vector<std::pair<int, std::string>> TargetsAt(int x, int y, int max = kMaxTableTargets) {
    TableTarget targets[kMaxTableTargets];
    const int n = TableTargetsAt(x, y, targets, max);
    std::vector<std::pair<int, std::string>> out;
    for (int i = 0; i < n; ++i)
        out.push_back({targets[i].mode, Ascii(*targets[i].key)});
    return out;
}

std::vector<std::pair<int, std::string>> Expect(std::initializer_list<Hit> hits) {
    std::vector<std::pair<int, std::string>> out;
    for (const Hit& h : hits)
        out.push_back({h.mode, Ascii(h.key)});
    return out;
}

} // namespace

TEST(TableHitsTest, BariumCellFromBorderToBorderOpensBarium) {
    // Drawn at x 63..96, y 275..320; the mouse lies 4 pixels left of the fingertip.
    for (int y = 276; y <= 319; ++y)
        for (int x = 60; x <= 91; ++x)
            ASSERT_EQ(TargetsAt(x, y), Expect({{4, "Bar"_mz}})) << x << "," << y;
    // Its border lines are shared with the neighbours: both open, in atomic-number order.
    EXPECT_EQ(TargetsAt(59, 300), Expect({{4, "Cez"_mz}, {4, "Bar"_mz}}));
    EXPECT_EQ(TargetsAt(92, 300), Expect({{4, "Bar"_mz}, {4, "Lantan"_mz}}));
    EXPECT_EQ(TargetsAt(75, 275), Expect({{4, "Stront"_mz}, {4, "Bar"_mz}}));
    EXPECT_EQ(TargetsAt(75, 320), Expect({{4, "Bar"_mz}, {4, "Rad"_mz}}));
}

TEST(TableHitsTest, TargetsUnderPoints) {
    struct Row {
        int x, y;
        std::vector<std::pair<int, std::string>> expected;
    } rows[] = {
        // The fingertip offset: hydrogen's drawn borders are x 30 and 63.
        {27, 60, Expect({{4, "Wodór"_mz}})},
        {59, 60, Expect({{4, "Wodór"_mz}})},
        {60, 60, Expect({})},
        {26, 60, Expect({{4, "Wodór"_mz}, {3, "Okres 1"_mz}})},
        // A corner: four rectangles, cells before labels.
        {59, 95, Expect({{4, "Wodór"_mz}, {4, "Lit"_mz}, {4, "Beryl"_mz}, {2, "Berylowce"_mz}})},
        {15, 60, Expect({{3, "Okres 1"_mz}})},
        {11, 95, Expect({{3, "Okres 1"_mz}, {3, "Okres 2"_mz}})},
        {20, 340, Expect({{3, "Okres 7"_mz}})},
        {10, 340, Expect({})},
        {26, 230, Expect({{4, "Potas"_mz}, {4, "Rubin"_mz}, {3, "Okres 4"_mz}, {3, "Okres 5"_mz}})},
        {300, 170, Expect({{2, "Przejściowe"_mz}})},
        {300, 159, Expect({{2, "Przejściowe"_mz}})},
        {370, 170, Expect({{2, "Przejściowe"_mz}})},
        {356, 170, Expect({{2, "Przejściowe"_mz}, {2, "Przejściowe"_mz}})},
        {100, 163, Expect({})},
        {40, 30, Expect({{2, "Litowce"_mz}})},
        {600, 30, Expect({{2, "Gazy szlachetne"_mz}})},
        {480, 80, Expect({{2, "Węglowce"_mz}})},
        {170, 400, Expect({{4, "Cer"_mz}})},
        {170, 440, Expect({{4, "Tor"_mz}})},
        {125, 400, Expect({})},
        {300, 340, Expect({{4, "Unnilenium"_mz}})},
        {5, 5, Expect({})},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TargetsAt(r.x, r.y), r.expected) << r.x << "," << r.y;
}

TEST(TableHitsTest, ListStopsAtTheRoomGiven) {
    EXPECT_EQ(TargetsAt(59, 95, 2), Expect({{4, "Wodór"_mz}, {4, "Lit"_mz}}));
}

TEST(TableHitsTest, OnlyALeftClickOpensAnything) {
    ClearInput();
    const uint16_t buttons[] = {0, 2, 3};
    for (uint16_t b : buttons) {
        MouseX = 75;
        MouseY = 300;
        MouseButtons = b;
        EXPECT_TRUE(TraceLinesOf([] { TableHitTest(); }).empty()) << b;
    }
    MouseButtons = 0;
}

TEST(TableHitsTest, LeftClickOnASharedBorderOpensBothTopicsInOrder) {
    // Without a topic file each topic opens as the warning that names its key.
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path empty =
        testing::TempDir() + "table_hits_" + std::to_string(getpid());
    std::filesystem::create_directories(empty);
    std::filesystem::current_path(empty);
    QueueInput("key Esc\nkey Esc\n");
    MouseX = 59;
    MouseY = 300;
    MouseButtons = 1;
    const auto texts = TextLinesOf([] { TableHitTest(); });
    std::filesystem::current_path(home);
    std::filesystem::remove_all(empty);
    ClearInput();

    std::vector<std::string> warnings;
    for (const std::string& line : texts)
        if (line.find("\"Nie mogę znaleźć: ") != std::string::npos) warnings.push_back(line);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"Nie mogę znaleźć: Cez\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"Nie mogę znaleźć: Bar\""), std::string::npos) << warnings[1];
}
