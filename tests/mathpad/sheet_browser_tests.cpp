// The formula-sheet browsers on queued clicks and keys: switching, end keys, menus and screens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mathpad/geometry/sheet_browser.h"
#include "panekit/mouse.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/script.h"
#include "tests/support/headless_session.h"
#include "tests/support/png_reader.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace fs = std::filesystem;

namespace {

// Where the main loop opens the browsers.
constexpr int kX = 22, kY = 2;
// Clamped into the toolbar strip; parks the cursor away from the sheet for screenshots.
const std::string kPark = "move 600 20\n";

struct Browser {
    const char* name;
    void (*run)(int x, int y, bgi::Color frameColor, bgi::Color closeFill);
    int sheetCount;
    // Left ends of the click ranges, relative to the corner.
    std::vector<int> clickLeft;
    int okLeft, okRight;
    std::vector<std::string> titles;
};

const Browser kBrowsers[] = {
    {"plane",
     PlaneSheetBrowser,
     9,
     {15, 50, 85, 120, 155, 190, 236, 281, 328},
     377,
     432,
     {"Kwadrat", "Koło", "Prostokąt", "Trójkąt", "Romb", "Równoległobok", "Trapez", "Deltoid",
      "Wycinek koła"}},
    {"solid",
     SolidSheetBrowser,
     10,
     {15, 50, 85, 120, 155, 190, 236, 281, 328, 377},
     420,
     477,
     {"Kula", "Walec", "Stożek", "Stożek ścięty", "Ostrosłup", "Prostopadłościan", "Sześcian",
      "Beczka", "Czasza kulista", "Wycinek kuli"}},
};

std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string ClickSheet(const Browser& b, int sheet) {
    return Click(kX + b.clickLeft[sheet] + 3, kY + 50);
}

// The figure menu's keys that pick entry n.
std::string MenuPick(int n) {
    std::string keys = "key K\n";
    for (int i = 0; i < n; ++i)
        keys += "key Down\n";
    return keys + "key Enter\n";
}

class SheetBrowserTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        InitMouse();
        HideMouse();
        dir_ = fs::path(testing::TempDir()) / ("sheet_browser_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        EXPECT_TRUE(platform::ScriptUsedUp()) << "a queued event was not read";
        ClearInput();
        MousePresent = 1;
        fs::remove_all(dir_);
    }

    std::string ShotPath(const std::string& name) const {
        return (dir_ / (name + ".png")).string();
    }

    // Runs the browser on the script, which must end it, and reads the shots it named.
    std::vector<PngImage> Run(const Browser& b, const std::string& script,
                              const std::vector<std::string>& shots,
                              bgi::Color closeFill = bgi::BLACK) {
        QueueInput(script.c_str());
        b.run(kX, kY, bgi::LIGHTBLUE, closeFill);
        std::vector<PngImage> images;
        for (const std::string& s : shots)
            images.push_back(ReadShot(ShotPath(s)));
        return images;
    }

    std::string Shot(const std::string& name) const { return "shot " + ShotPath(name) + "\n"; }

    fs::path dir_;
};

int DifferingPixels(const PngImage& a, const PngImage& b, int& firstX, int& firstY) {
    int n = 0;
    firstX = firstY = -1;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        if (a.pixels[i] == b.pixels[i]) continue;
        if (n++ == 0) {
            firstX = static_cast<int>(i) % a.width;
            firstY = static_cast<int>(i) / a.width;
        }
    }
    return n;
}

void ExpectSameScreen(const PngImage& expected, const PngImage& actual, const std::string& what) {
    ASSERT_EQ(expected.pixels.size(), actual.pixels.size()) << what;
    int x = 0, y = 0;
    const int n = DifferingPixels(expected, actual, x, y);
    EXPECT_EQ(n, 0) << what << ": first difference at (" << x << ", " << y << ")";
}

// Every sheet reached from every other sheet, by toolbar and by the figure menu, gives the
// screen of the same sheet clicked straight after the browser opened.
TEST_F(SheetBrowserTest, EverySwitchLeavesOnlyTheChosenSheet) {
    for (const Browser& b : kBrowsers) {
        SCOPED_TRACE(b.name);
        std::vector<PngImage> direct;
        for (int s = 0; s < b.sheetCount; ++s) {
            const std::string name = "direct_" + std::to_string(s);
            direct.push_back(
                Run(b, ClickSheet(b, s) + kPark + Shot(name) + "key Esc\n", {name})[0]);
        }
        for (int s = 1; s < b.sheetCount; ++s) {
            int x = 0, y = 0;
            EXPECT_GT(DifferingPixels(direct[0], direct[s], x, y), 0) << b.titles[s];
        }

        for (int way = 0; way < 2; ++way) {
            std::string script;
            std::vector<std::string> shots;
            for (int from = 0; from < b.sheetCount; ++from)
                for (int to = 0; to < b.sheetCount; ++to) {
                    const std::string name = (way == 0 ? "click_" : "menu_") +
                                             std::to_string(from) + "_" + std::to_string(to);
                    if (way == 0)
                        script += ClickSheet(b, from) + ClickSheet(b, to) + kPark;
                    else
                        script += MenuPick(from) + MenuPick(to) + kPark;
                    script += Shot(name);
                    shots.push_back(name);
                }
            const std::vector<PngImage> images = Run(b, script + "key Esc\n", shots);
            for (size_t i = 0; i < images.size(); ++i) {
                const int from = static_cast<int>(i) / b.sheetCount;
                const int to = static_cast<int>(i) % b.sheetCount;
                ExpectSameScreen(direct[to], images[i],
                                 std::string(way == 0 ? "toolbar " : "menu ") + b.titles[from] +
                                     " -> " + b.titles[to]);
            }
        }
    }
}

TEST_F(SheetBrowserTest, EndsOnOkEnterEscAndTheOkLetterAndFillsItsWindow) {
    for (const Browser& b : kBrowsers) {
        const std::string ends[] = {
            "key Enter\n", "key Esc\n", "key o\n", "key O\n", Click(kX + b.okLeft, kY + 41),
            Click(kX + b.okRight, kY + 71),
            // Ctrl+Q, Ctrl+X, Alt+W and Alt+O open the menu first and end after it.
            "key Ctrl+Q\nkey Esc\n", "key Ctrl+X\nkey Down\nkey Enter\n", "key Alt+W\nkey Esc\n",
            "key Alt+O\nkey Esc\n"};
        for (const std::string& end : ends) {
            SCOPED_TRACE(std::string(b.name) + " " + end);
            FillScreen(bgi::BLACK);
            Run(b, end, {}, bgi::MAGENTA);
            EXPECT_EQ(CountColor(kX, kY, kX + 588, kY + 299, 5), 589 * 300);
            EXPECT_EQ(CountColor(0, 0, 639, 479, 5), 589 * 300) << "nothing outside the window";
        }
    }
}

TEST_F(SheetBrowserTest, ClosingColourMinusOneLeavesTheWindow) {
    FillScreen(bgi::BLACK);
    Run(kBrowsers[0], "key Esc\n", {}, kLeaveDrawn);
    EXPECT_EQ(bgi::getpixel(kX + 300, kY + 200), 15) << "the white field stays";
}

TEST_F(SheetBrowserTest, OtherKeysOpenTheFigureMenuWhoseHotLettersChoose) {
    for (const Browser& b : kBrowsers) {
        SCOPED_TRACE(b.name);
        // K is not a sheet choice in the browser: it opens the menu, where Esc shows sheet 0 and
        // the hot letter n picks "Wyci&nek koła" or "Sześcia&n".
        const auto lines =
            TextLinesOf([&] { Run(b, "key K\nkey Esc\nkey F1\nkey n\nkey Esc\n", {}); });
        const std::string menuTitle = b.sheetCount == 9 ? "Geometria2D" : "Geometria3D";
        int menus = 0, firstTitles = 0, nTitles = 0;
        const std::string nTitle = b.sheetCount == 9 ? "Wycinek koła" : "Sześcian";
        for (const std::string& line : lines) {
            if (line.find("dir=1") != std::string::npos &&
                line.find("\"" + menuTitle + "\"") != std::string::npos)
                ++menus;
            if (line.find("size=3 color=1 \"" + b.titles[0] + "\"") != std::string::npos)
                ++firstTitles;
            if (line.find("size=3 color=1 \"" + nTitle + "\"") != std::string::npos) ++nTitles;
        }
        EXPECT_EQ(menus, 2) << "K and F1 each open the menu";
        EXPECT_EQ(firstTitles, 2) << "at the start and after Esc in the menu";
        EXPECT_EQ(nTitles, 1);
    }
}

TEST_F(SheetBrowserTest, ClickRangesIncludeBothEndsAndGapsChooseNothing) {
    const Browser& b = kBrowsers[0];
    const struct {
        int dx, dy;
        const char* title; // the sheet title drawn after the click, or null
    } rows[] = {
        {15, 50, "Kwadrat"},
        {48, 41, "Kwadrat"},
        {49, 50, nullptr},
        {50, 71, "Koło"},
        {233, 50, nullptr},
        {236, 50, "Trapez"},
        {372, 60, "Wycinek koła"},
        {373, 50, nullptr},
        {100, 40, nullptr},
        // The pointer is held in the toolbar strip, which ends at y + 55: lower clicks land there.
        {100, 90, "Prostokąt"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.dx) + "," + std::to_string(r.dy));
        int titles = 0;
        const auto lines =
            TextLinesOf([&] { Run(b, Click(kX + r.dx, kY + r.dy) + "key Esc\n", {}); });
        for (const std::string& line : lines)
            if (line.find("size=3 color=1") != std::string::npos) ++titles;
        EXPECT_EQ(titles, r.title ? 2 : 1);
        if (r.title) {
            EXPECT_TRUE(Drawn(lines, "text " + std::to_string(kX + 24) + " " +
                                         std::to_string(kY + 81) +
                                         " font=0 dir=0 size=3 color=1 \"" + r.title + "\""))
                << r.title;
        }
    }
}

TEST_F(SheetBrowserTest, WithoutAMouseTheKeysReachEverySheet) {
    const Browser& b = kBrowsers[1];
    MousePresent = 0;
    std::string script;
    for (int s = 0; s < b.sheetCount; ++s)
        script += MenuPick(s);
    const auto lines = TextLinesOf([&] { Run(b, script + "key Enter\n", {}); });
    for (const std::string& title : b.titles)
        EXPECT_TRUE(Drawn(lines, "text 46 83 font=0 dir=0 size=3 color=1 \"" + title + "\""))
            << title;
}

} // namespace
