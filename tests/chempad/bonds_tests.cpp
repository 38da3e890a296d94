// The bond diagrams and the bonds window: drawing and erasing, paging, topics and buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chempad/extras/bond_diagrams.h"
#include "chempad/extras/bonds_browser.h"
#include "chempad/extras/chem_constants.h"
#include "chempad/shell/chem_shell.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/headless/headless_backend.h"
#include "panekit/platform/internal/trace.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kX = 99, kY = 99;
constexpr int kW = 499, kH = 255;

using DiagramDrawing = void (*)(PString&, int, int, uint8_t);

struct PageRow {
    DiagramDrawing drawing;
    int dx, dy;
    const char* name;
};

const PageRow kPageRows[3] = {
    {DrawIonicBond, 18, 47, "Jonowe"},
    {DrawCovalentBond, 0, -12, "Kowalencyjne"},
    {DrawMetallicBond, 33, 55, "Metaliczne"},
};

int CountNotColor(int x1, int y1, int x2, int y2, int color) {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - CountColor(x1, y1, x2, y2, color);
}

class BondDiagrams : public ScreenTest {};

TEST_F(BondDiagrams, EachDiagramErasesToThePlainGreyItWasDrawnOn) {
    for (const PageRow& page : kPageRows) {
        FillScreen(bgi::LIGHTGRAY);
        PString name;
        page.drawing(name, kX + page.dx, kY + page.dy, 1);
        EXPECT_EQ(std::string(name.View()), page.name);
        EXPECT_GT(CountNotColor(0, 0, 639, 479, 7), 1500) << page.name;
        // Nothing drawn outside the window's client area under its title bar.
        EXPECT_EQ(CountNotColor(0, 0, 639, kY + 26, 7), 0) << page.name;
        EXPECT_EQ(CountNotColor(0, kY + kH - 3, 639, 479, 7), 0) << page.name;
        EXPECT_EQ(CountNotColor(0, 0, kX + 2, 479, 7), 0) << page.name;
        page.drawing(name, kX + page.dx, kY + page.dy, 0);
        EXPECT_EQ(CountNotColor(0, 0, 639, 479, 7), 0) << page.name;
    }
}

TEST_F(BondDiagrams, DiagramsUseTheirColours) {
    const struct {
        int page;
        int color;
    } cases[] = {
        {0, 4},  {0, 2}, {0, 0}, // sodium, chloride, ink
        {1, 15}, {1, 0},         // carbon's electrons, ink
        {2, 0},
    };
    for (const auto& c : cases) {
        FillScreen(bgi::LIGHTGRAY);
        PString name;
        const PageRow& page = kPageRows[c.page];
        page.drawing(name, kX + page.dx, kY + page.dy, 1);
        EXPECT_GT(CountColor(0, 0, 639, 479, c.color), 0) << page.name << " " << c.color;
    }
}

TEST_F(BondDiagrams, ForceArrowsHaveTheirHeadsAndShafts) {
    const struct {
        bool upright;
        int pixels;
        int on[8][2];
        int off[4][2];
    } cases[] = {
        {false,
         93,
         {{100, 100},
          {105, 95},
          {105, 105},
          {116, 100},
          {115, 108},
          {110, 103},
          {110, 113},
          {100, 108}},
         {{117, 100}, {106, 94}, {99, 108}, {116, 108}}},
        {true,
         94,
         {{100, 100},
          {95, 105},
          {105, 105},
          {100, 116},
          {109, 116},
          {104, 111},
          {114, 111},
          {109, 100}},
         {{100, 117}, {94, 106}, {109, 99}, {109, 117}}},
    };
    for (const auto& c : cases) {
        FillScreen(bgi::BLACK);
        if (c.upright)
            ForceArrowV(100, 100, bgi::WHITE);
        else
            ForceArrowH(100, 100, bgi::WHITE);
        for (const auto& p : c.on)
            EXPECT_EQ(bgi::getpixel(p[0], p[1]), 15) << c.upright << " " << p[0] << "," << p[1];
        for (const auto& p : c.off)
            EXPECT_EQ(bgi::getpixel(p[0], p[1]), 0) << c.upright << " " << p[0] << "," << p[1];
        // Two heads of 1 + 3 + ... + 11 pixels and the shafts outside them.
        EXPECT_EQ(CountColor(0, 0, 639, 479, 15), c.pixels) << c.upright;
    }
}

TEST_F(BondDiagrams, ChemTextPutsItsIndicesAfterTheBase) {
    bgi::setcolor(bgi::BLACK);
    const std::vector<std::string> lines =
        TextLinesOf([] { DrawChemText(200, 100, "Na"_mz, "+"_mz, "2"_mz); });
    EXPECT_TRUE(Drawn(lines, TextLine(200, 100, 0, "Na")));
    EXPECT_TRUE(Drawn(lines, TextLine(216, 96, 0, "+")));
    EXPECT_TRUE(Drawn(lines, TextLine(216, 103, 0, "2")));
}

// ---- the browser, driven one step at a time ----

// What the browser showed each time it waited for input.
struct BrowserRun {
    std::vector<std::string> steps;
    size_t next = 0;
    // The page whose fresh drawing equals the window (0: none), per wait.
    std::vector<int> pages;
    std::vector<std::vector<uint8_t>> references;
    bool active = false;
} browser;

bool UnderCursor(int x, int y) {
    return x >= CursorX && x < CursorX + 16 && y >= CursorY && y < CursorY + 16;
}

// The window's pixels, those under the mouse cursor as 255.
std::vector<uint8_t> WindowPixels() {
    std::vector<uint8_t> pixels;
    for (int y = kY; y < kY + kH; ++y)
        for (int x = kX; x < kX + kW; ++x)
            pixels.push_back(UnderCursor(x, y) ? 255 : static_cast<uint8_t>(bgi::getpixel(x, y)));
    return pixels;
}

// The same pixels of a reference with the cursor's place taken out as now.
bool SamePixels(const std::vector<uint8_t>& now, std::vector<uint8_t> reference) {
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] == 255) reference[i] = 255;
    return now == reference;
}

void NextStep() {
    if (!browser.active || browser.next >= browser.steps.size()) {
        std::fprintf(stderr, "\n*** The browser waits for more input than the test has.\n");
        std::abort();
    }
    int shown = 0;
    const std::vector<uint8_t> now = WindowPixels();
    for (int p = 0; p < 3; ++p)
        if (SamePixels(now, browser.references[p])) shown = p + 1;
    browser.pages.push_back(shown);
    QueueInput(browser.steps[browser.next++].c_str());
}

class BondsBrowserRun : public ScreenTest {
  protected:
    static void SetUpTestSuite() {
        ScreenTest::SetUpTestSuite();
        // Each page as a freshly drawn window shows it.
        for (const PageRow& page : kPageRows) {
            DrawBondsWindow(kX, kY);
            PString name;
            page.drawing(name, kX + page.dx, kY + page.dy, 1);
            PaneTitle(bgi::DARKGRAY, bgi::WHITE, "Schematy wiązań między atomami: "_mz + name,
                      MainPane);
            browser.references.push_back(WindowPixels());
        }
        platform::SetOutOfInputHandler(NextStep);
    }
    static void TearDownTestSuite() { platform::SetOutOfInputHandler(nullptr); }

    void SetUp() override {
        ScreenTest::SetUp();
        if (home.empty()) home = fs::current_path();
        dir = fs::path(testing::TempDir()) /
              ("bonds_" + std::to_string(getpid()) + "_" + std::to_string(++runs));
        fs::create_directories(dir);
        fs::current_path(dir);
        tracePath = (dir / "trace.txt").string();
    }

    void TearDown() override {
        browser.active = false;
        ClearInput();
        fs::current_path(home);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // Runs the browser through the steps; returns its trace.
    std::vector<std::string> Run(const std::vector<std::string>& steps) {
        browser.steps = steps;
        browser.next = 0;
        browser.pages.clear();
        browser.active = true;
        EXPECT_TRUE(platform::OpenTrace(tracePath.c_str()));
        BondsBrowser(kX, kY);
        platform::CloseTrace();
        browser.active = false;
        EXPECT_EQ(browser.next, steps.size()) << "every step was taken";
        std::vector<std::string> trace;
        std::ifstream in(tracePath);
        for (std::string line; std::getline(in, line);)
            trace.push_back(line);
        return trace;
    }

    static void WithInfoFile() { fs::copy_file(INFO_FILE, "CH-INFO.PTC"); }

    static inline fs::path home;
    static inline int runs = 0;
    fs::path dir;
    std::string tracePath;
};

TEST_F(BondsBrowserRun, KeysPageForwardAndBackAndStopAtTheEnds) {
    Run({"key Right\n", "key Right\n", "key Right\n", "key Left\n", "key Left\n", "key Left\n",
         "type >\n", "type M\n", "type <\n", "key Right\n", "type m\n", "type K\n", "type k\n",
         "type x\n", "key Esc\n"});
    EXPECT_EQ(browser.pages, (std::vector<int>{1, 2, 3, 3, 2, 1, 1, 2, 3, 2, 3, 3, 2, 1, 1}));
    // On closing the window's area is grey.
    EXPECT_EQ(CountNotColor(kX, kY, kX + kW, kY + kH, 7), 0);
}

TEST_F(BondsBrowserRun, OkAndItsHotKeyCloseTheWindow) {
    // OK spans x + 303..394, y + 60..85.
    for (const char* close :
         {"type o\n", "type O\n", "key End\n", "click 402 160\n", "click 493 184\n"}) {
        SetUp();
        Run({"key Right\n", close});
        EXPECT_EQ(browser.pages, (std::vector<int>{1, 2})) << close;
        TearDown();
    }
}

TEST_F(BondsBrowserRun, ButtonsTurnThePagesByTheirClickRectangles) {
    // "<" spans x + 303..394 and ">" x + 395..483, both y + 33..58.
    Run({"click 494 132\n", "click 582 157\n", "click 582 157\n", "click 583 140\n",
         "click 493 132\n", "click 402 157\n", "click 401 140\n", "click 402 132\n", "key Esc\n"});
    EXPECT_EQ(browser.pages, (std::vector<int>{1, 2, 3, 3, 3, 2, 1, 1, 1}));
}

// The topic texts come from the shipped CH-INFO.PTC; "Esc" closes each topic window.
TEST_F(BondsBrowserRun, TopicKeysOpenTheirTopicsInTheDictionaryWindow) {
    WithInfoFile();
    const std::vector<std::string> trace =
        Run({"key Right\n", "type w\n", "key Esc\n", "type I\n", "key Esc\n", "key Left\n",
             "type W\n", "key Esc\n", "key Right\n", "key Right\n", "click 540 170\n", "key Esc\n",
             "click 450 200\n", "key Esc\n", "key Esc\n"});
    // After each topic the browser is back on the same page.
    EXPECT_EQ(browser.pages, (std::vector<int>{1, 2, 0, 2, 0, 2, 1, 0, 1, 2, 3, 0, 3, 0, 3}));
    const std::vector<std::string> opened = {"Wiązanie atomowe", "Wiązania", "Wiązanie jonowe",
                                             "Wiązanie metaliczne", "Wiązania"};
    std::vector<std::string> keys;
    int titles = 0;
    for (const std::string& line : trace) {
        if (line.find("\"Słowniczek\"") != std::string::npos) ++titles;
        // The topic window's heading is its key, in a size by its length.
        if (line.rfind("text 121 ", 0) == 0 && line.find("dir=0 size=1") == std::string::npos)
            keys.push_back(line.substr(line.find('"') + 1, line.size() - line.find('"') - 2));
    }
    EXPECT_EQ(keys, opened);
    EXPECT_EQ(titles, 5);
    for (const std::string& line : trace)
        EXPECT_EQ(line.find("Nie mogę znaleźć"), std::string::npos) << line;
}

TEST_F(BondsBrowserRun, WithoutTheInfoFileTheTopicButtonsWarn) {
    const std::vector<std::string> trace =
        Run({"type W\n", "key Enter\n", "click 584 211\n", "key Enter\n", "key Esc\n"});
    int warnings = 0;
    for (const std::string& line : trace)
        warnings += line.find("\"Brakuje pliku: CH-INFO.PTC\"") != std::string::npos;
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(browser.pages, (std::vector<int>{1, 0, 1, 0, 1}));
}

// ---- constants ----

TEST_F(BondDiagrams, ConstantsShowTheirLinesAndIndexedSymbols) {
    QueueInput("key Enter\n");
    const std::vector<std::string> lines = TextLinesOf([] { ShowChemConstants(kX, kY); });
    const struct {
        int x, y;
        bgi::Color color;
        const char* text;
    } cases[] = {
        {kX + 18, kY + 42, bgi::BLACK, "Liczba Avogadra  (  ) = 6.022137 * 10^23    mol^-1"},
        {kX + 42, kY + 52, bgi::BLACK, "Stała gazowa  (R)  = 8.31447             J / mol * K^-1"},
        {kX + 18, kY + 81, bgi::BLACK, "Ładunek elektronu  (e)  = 1.6021773 * 10^-19   C"},
        {kX + 57, kY + 101, bgi::BLACK, "Masa protonu  (  ) = 1.672623 * 10^-27    kg"},
        {kX + 18, kY + 144, bgi::BLACK, "Prędkość światła w próżni  (c) = 299792458   m/s"},
        {kX + 162, kY + 42, bgi::BLACK, "N"},
        {kX + 170, kY + 45, bgi::BLACK, "A"},
        {kX + 178, kY + 90, bgi::BLACK, "m"},
        {kX + 186, kY + 93, bgi::BLACK, "e"},
        {kX + 186, kY + 113, bgi::BLACK, "n"},
        {kX + 24, kY + 179, bgi::BLACK, "^ - oznacza potęgę."},
        {kX + 18, kY + 169, bgi::BLUE, "Legenda:"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Drawn(lines, TextLine(c.x, c.y, c.color, c.text))) << c.text;
    // The window is gone afterwards.
    EXPECT_EQ(CountNotColor(kX, kY, kX + kW, kY + 244, 7), 0);
}

} // namespace
