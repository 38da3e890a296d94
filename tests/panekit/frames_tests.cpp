// Windows, boxes, window text, the progress box and the scroll bar, read back as pixels.
#include <gtest/gtest.h>

#include "tests/support/trace_capture.h"

#include <string>
#include <vector>

#include "panekit/frames.h"
#include "panekit/pictures.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/progress.h"
#include "panekit/scrollbar.h"
#include "panekit/text.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

struct PixelRow {
    int x, y, color;
};

class FramesTest : public testing::Test {
  protected:
    void SetUp() override {
        bgi::setviewport(0, 0, 639, 479, 1);
        bgi::cleardevice();
        bgi::settextstyle(0, 0, 1);
    }

    void ExpectPixels(std::initializer_list<PixelRow> rows) {
        for (const PixelRow& r : rows)
            EXPECT_EQ(bgi::getpixel(r.x, r.y), r.color) << "at (" << r.x << ", " << r.y << ")";
    }

    // Paints a colour no kit frame uses, so untouched pixels show.
    void Backdrop() { FillScreen(bgi::MAGENTA); }

    Pane pane;
};

TEST_F(FramesTest, RaisedWindowHasFrameLightAndDarkEdgesAndGreyFace) {
    PlacePane(100, 100, 200, 100, bgi::RED, pane); // right edge 300, bottom 200
    DrawPane(pane);
    ExpectPixels({{100, 150, 4}, {300, 150, 4}, {200, 100, 4}, {200, 200, 4}}); // outline
    ExpectPixels(
        {{101, 150, 15}, {102, 150, 15}, {200, 101, 15}, {200, 102, 15}}); // light top and left
    ExpectPixels(
        {{298, 150, 8}, {299, 150, 8}, {200, 198, 8}, {200, 199, 8}}); // dark bottom and right
    ExpectPixels(
        {{299, 101, 8}, {298, 102, 8}, {101, 199, 8}, {102, 198, 8}}); // dark wins the corners
    ExpectPixels({{103, 103, 7}, {200, 150, 7}, {297, 197, 7}});       // face
    ExpectPixels({{99, 150, 0}, {301, 150, 0}, {200, 99, 0}, {200, 201, 0}}); // nothing outside
}

TEST_F(FramesTest, UnfoldedWindowEndsLikeTheDrawnOneButForThreeLightCorners) {
    Backdrop();
    PlacePane(40, 30, 150, 120, bgi::LIGHTBLUE, pane); // right edge 190, bottom 150
    DrawPane(pane);
    PlacePane(340, 30, 150, 120, bgi::LIGHTBLUE, pane);
    UnfoldPane(pane);
    // The last step's light points land where the drawn window has its dark ends.
    const PixelRow light[] = {{189, 31, bgi::WHITE}, {42, 148, bgi::WHITE}, {41, 149, bgi::WHITE}};
    for (int y = 28; y <= 152; ++y)
        for (int x = 38; x <= 192; ++x) {
            bool corner = false;
            for (const PixelRow& c : light)
                corner |= c.x == x && c.y == y;
            if (corner)
                EXPECT_EQ(bgi::getpixel(x + 300, y), 15) << x << ", " << y;
            else
                ASSERT_EQ(bgi::getpixel(x + 300, y), bgi::getpixel(x, y)) << x << ", " << y;
        }
}

TEST_F(FramesTest, UnfoldWithNegativeHeightDrawsNothing) {
    PlacePane(40, 30, 150, -4, bgi::LIGHTBLUE, pane);
    UnfoldPane(pane);
    EXPECT_EQ(CountColor(0, 0, 639, 479, 0), 640 * 480);
}

TEST_F(FramesTest, WellHasDarkAndLightEdgesBlackRingAndFill) {
    Backdrop();
    DrawWell(50, 50, 100, 40, {}, pane); // right edge 150, bottom 90
    ExpectPixels({{51, 70, 8}, {52, 70, 8}, {100, 51, 8}, {100, 52, 8}}); // dark top and left
    ExpectPixels(
        {{148, 70, 15}, {149, 70, 15}, {100, 88, 15}, {100, 89, 15}});     // light bottom and right
    ExpectPixels({{149, 51, 15}});                                         // light wins top right
    ExpectPixels({{53, 53, 0}, {147, 87, 0}, {53, 70, 0}, {100, 53, 0}});  // black ring
    ExpectPixels({{54, 54, 15}, {146, 86, 15}, {100, 70, 15}});            // fill
    ExpectPixels({{50, 70, 5}, {150, 70, 5}, {100, 50, 5}, {100, 90, 5}}); // no outline
}

TEST_F(FramesTest, WellInsetsMoveTheRingAndFillInwards) {
    Backdrop();
    DrawWell(50, 50, 100, 40,
             {.insetL = 10, .insetT = 5, .insetR = 20, .insetB = 8, .fillColor = bgi::YELLOW},
             pane);
    ExpectPixels({{63, 58, 0}, {127, 79, 0}, {64, 58, 0}, {127, 78, 0}}); // black ring
    ExpectPixels({{64, 59, 14}, {126, 78, 14}});                          // fill
    // What the insets leave stays as it was.
    ExpectPixels({{62, 70, 5}, {128, 70, 5}, {100, 57, 5}, {100, 80, 5}});
}

TEST_F(FramesTest, BevelRaisedOutlinedAndFilled) {
    Backdrop();
    DrawBevel(50, 50, 60, 0, 1, 1, pane);                                // height 0 means 22
    ExpectPixels({{50, 60, 0}, {110, 60, 0}, {80, 50, 0}, {80, 72, 0}}); // outline
    ExpectPixels({{51, 60, 15}, {80, 51, 15}});                          // light
    ExpectPixels({{109, 60, 8}, {80, 71, 8}});                           // dark
    ExpectPixels({{52, 52, 7}, {108, 70, 7}});                           // face
    ExpectPixels({{80, 73, 5}});
}

TEST_F(FramesTest, BevelSunkenIsNeitherOutlinedNorFilled) {
    Backdrop();
    DrawBevel(50, 50, 60, 30, 0, 0, pane);
    ExpectPixels({{50, 60, 5}, {80, 50, 5}});    // no outline
    ExpectPixels({{51, 60, 8}, {80, 51, 8}});    // dark top and left
    ExpectPixels({{109, 60, 15}, {80, 79, 15}}); // light bottom and right
    ExpectPixels({{60, 60, 5}, {100, 70, 5}});   // inside untouched
}

TEST_F(FramesTest, GroupFrameIsEtchedAndItsTitleCutsAGap) {
    Backdrop();
    PlaceGroup(100, 100, 200, 80, pane); // right edge 300, bottom 180
    DrawGroup(pane);
    ExpectPixels({{100, 140, 0}, {300, 140, 0}, {200, 100, 0}, {200, 180, 0}});     // black inside
    ExpectPixels({{101, 140, 15}, {301, 140, 15}, {200, 101, 15}, {200, 181, 15}}); // white outside
    ExpectPixels({{300, 101, 0}, {101, 180, 0}}); // black wins the inner corners
    ExpectPixels({{103, 103, 7}, {297, 177, 7}, {102, 140, 5}});
    GroupTitle(PString("Ab"), pane); // gap 105..127 over rows 100..109
    ExpectPixels({{105, 100, 7}, {127, 100, 7}, {106, 101, 7}, {104, 100, 0}, {128, 100, 0}});
    EXPECT_GT(CountColor(109, 101, 124, 104, 0), 0) << "the title is black on the gap";
}

TEST_F(FramesTest, StatusLineAlongTheWindowBottom) {
    PlacePane(100, 100, 300, 150, bgi::BLACK, pane); // right edge 400, bottom 250
    DrawPane(pane);
    PaneStatusLine(PString("Ok"), pane);
    ExpectPixels({{103, 226, 0}, {200, 226, 0}, {396, 226, 0}, {397, 226, 7}}); // separator
    ExpectPixels({{200, 229, 8}, {107, 240, 8}, {392, 229, 8}});                // dark top and left
    ExpectPixels({{200, 244, 15}, {392, 240, 15}}); // light bottom and right
    ExpectPixels({{110, 231, 7}, {391, 242, 7}});   // field
    EXPECT_GT(CountColor(112, 233, 127, 240, 15), 0) << "white text at (x + 12, bottom - 17)";
}

TEST_F(FramesTest, FillBoxIncludesBothCorners) {
    FillBox(10, 20, 5, 3, bgi::LIGHTRED, pane);
    ExpectPixels({{10, 20, 12}, {15, 23, 12}, {15, 20, 12}, {10, 23, 12}});
    ExpectPixels({{16, 23, 0}, {15, 24, 0}, {9, 20, 0}, {10, 19, 0}});
    PlacePane(10, 20, 5, 3, bgi::BLACK, pane);
    FillPane(bgi::CYAN, pane);
    ExpectPixels({{10, 20, 3}, {15, 23, 3}, {16, 23, 0}});
}

TEST_F(FramesTest, PaneTextClampsNegativeOffsetsToTheClientOrigin) {
    PlacePane(200, 100, 300, 200, bgi::BLACK, pane); // client origin (212, 134)
    struct {
        int x, y, cellX, cellY;
    } rows[] = {{-5, -9, 212, 134}, {0, 0, 212, 134}, {-1, 3, 212, 137}, {8, -2, 220, 134}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        bgi::cleardevice();
        bgi::setcolor(bgi::WHITE);
        PaneText(r.x, r.y, PString("W"), pane);
        int inCell = CountColor(r.cellX, r.cellY, r.cellX + 7, r.cellY + 7, 15);
        EXPECT_GT(inCell, 0);
        EXPECT_EQ(CountColor(0, 0, 639, 479, 15), inCell);
    }
}

TEST_F(FramesTest, PaneLabelClampsNegativeOffsetsAndBoxesTheText) {
    PlacePane(200, 100, 300, 200, bgi::BLACK, pane);
    SetLabelColors(bgi::WHITE, bgi::BLUE, pane);
    PaneLabel(-3, -3, PString("ab"), pane); // box (210, 132)-(230, 143)
    ExpectPixels({{210, 132, 1}, {230, 143, 1}, {209, 132, 0}, {231, 143, 0}, {210, 144, 0}});
    EXPECT_GT(CountColor(212, 134, 227, 141, 15), 0);
    EXPECT_EQ(CountColor(0, 0, 639, 479, 15), CountColor(212, 134, 227, 141, 15));
}

TEST_F(FramesTest, OpenPaneCutsTheTitleToTheWidth) {
    // w div 8 - 2 characters: 10 for 100 pixels, 0 for 16.
    struct {
        int w;
        const char* shown;
    } rows[] = {{100, "ABCDEFGHIJ"}, {103, "ABCDEFGHIJ"}, {104, "ABCDEFGHIJK"}, {16, ""}};
    for (const auto& r : rows) {
        auto drawn = TraceLinesOf([&] {
            OpenPane(0, 50, 50, r.w, 80, {.barColor = bgi::BLUE, .frameColor = bgi::BLACK},
                     PString("ABCDEFGHIJKLMNOP"), pane);
        });
        EXPECT_EQ(drawn, std::vector<std::string>{"text 59 61 font=0 dir=0 size=1 color=15 \"" +
                                                  std::string(r.shown) + "\""});
    }
    ExpectPixels({{55, 54, 1}, {55, 75, 0}, {61, 76, 15}}); // bar and rule of the last one
}

TEST_F(FramesTest, TypeTextGrowsTheTextEvery43MsAndIsSilentWhenEmpty) {
    EXPECT_TRUE(TraceLinesOf([&] { TypeText(100, 100, bgi::YELLOW, PString(), pane); }).empty());
    std::vector<std::string> expected = {
        "text 100 100 font=0 dir=0 size=1 color=14 \"a\"",   "wait 43",
        "text 100 100 font=0 dir=0 size=1 color=14 \"ab\"",  "wait 43",
        "text 100 100 font=0 dir=0 size=1 color=14 \"abc\"", "wait 43"};
    EXPECT_EQ(TraceLinesOf([&] { TypeText(100, 100, bgi::YELLOW, PString("abc"), pane); }),
              expected);
}

TEST_F(FramesTest, ProgressBarIsThreePixelsAPercentClampedAndNeverShrinks) {
    struct {
        std::initializer_list<int> percents;
        int whitePixels;
    } rows[] = {{{150}, 300}, {{100}, 300}, {{50}, 150}, {{-5}, 0}, {{0}, 0}, {{80, 50}, 240}};
    for (const auto& r : rows) {
        bgi::cleardevice();
        OpenProgressBox(100, 100, bgi::BLACK, PString(), pane);
        for (int p : r.percents)
            ProgressPercent(p, pane);
        // The tube's middle row is white; inside the bevel's light right edge at x 415.
        EXPECT_EQ(CountColor(113, 150, 414, 150, 15), r.whitePixels) << *r.percents.begin();
    }
}

TEST_F(FramesTest, ProgressMessageReplacesTheOldTextWithinThirtyEightCharacters) {
    OpenProgressBox(100, 100, bgi::BLACK, PString("T"), pane);
    ProgressMessage(PString("0123456789012345678901234567890123456789WXYZ"), pane);
    // Label from the client origin: text at (112, 136); 38 characters end at x 415.
    EXPECT_GT(CountColor(408, 136, 415, 143, 0), 0);
    EXPECT_EQ(CountColor(416, 136, 423, 143, 0), 0);
    ProgressMessage(PString(), pane);
    EXPECT_EQ(CountColor(230, 136, 415, 143, 0), 0) << "the blanks wiped the longer text";
    EXPECT_GT(CountColor(112, 136, 223, 143, 0), 0) << "Please wait...";
}

TEST_F(FramesTest, PleaseWaitBoxShadowsItsTwoLinesBesideTheDiskette) {
    auto drawn = TraceLinesOf(
        [&] { PleaseWaitBox(100, 100, 299, bgi::RED, PString(), PString("Go"), pane); });
    std::vector<std::string> expected = {"text 160 151 font=0 dir=1 size=1 color=0 \"CD\"",
                                         "text 224 109 font=1 dir=0 size=4 color=8 \"Please\"",
                                         "text 222 107 font=1 dir=0 size=4 color=1 \"Please\"",
                                         "text 246 137 font=1 dir=0 size=4 color=8 \"Go\"",
                                         "text 244 135 font=1 dir=0 size=4 color=1 \"Go\""};
    EXPECT_EQ(drawn, expected);
    ExpectPixels({{100, 150, 4}, {399, 150, 4}, {109, 150, 0}, {110, 150, 15}}); // window, group
}

TEST_F(FramesTest, TubeRowsAndLength) {
    DrawTube(10, 10, 20, bgi::BLUE, bgi::LIGHTGRAY, pane);
    const int colors[7] = {7, 1, 9, 15, 9, 1, 7};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(bgi::getpixel(10, 10 + r), colors[r]) << r;
        EXPECT_EQ(bgi::getpixel(29, 10 + r), colors[r]) << r;
        EXPECT_EQ(bgi::getpixel(30, 10 + r), 0) << r;
    }
}

TEST_F(FramesTest, ScrollThumbIsClampedToTheTrack) {
    PlaceScrollBar(300, 100, 164, 1, pane); // track between the arrows: 118..246
    struct {
        int pos, top;
    } rows[] = {{1000, 228}, {110, 228}, {50, 168}, {0, 118}, {-20, 118}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pos);
        Backdrop();
        ScrollThumb(r.pos, pane);
        ExpectPixels({{310, r.top - 1, 5},
                      {310, r.top, 0},
                      {310, r.top + 9, 7},
                      {310, r.top + 18, 0},
                      {310, r.top + 19, 5}});
    }
}

TEST_F(FramesTest, PressedUpArrowHidesTheDownArrow) {
    PlaceScrollBar(300, 100, 164, 0, pane);
    Backdrop();
    DrawScrollBar(0, 1, 0, pane);
    ExpectPixels({{300, 255, 0}, {321, 255, 0}}); // side lines run the full height
    ExpectPixels({{310, 100, 0}, {310, 200, 7}}); // up arrow and the grey track
    ExpectPixels({{310, 255, 5}});                // no down arrow
    EXPECT_GT(CountColor(307, 105, 314, 112, 0), 0) << "the up triangle";
}

class PaneClockTest : public FramesTest {
  protected:
    void SetUp() override {
        FramesTest::SetUp();
        int dayOfWeek = 0;
        saved = platform::CivilTimeAt(platform::ClockNowMs(), dayOfWeek);
    }
    void TearDown() override { platform::StartClock(saved); }
    platform::CivilTime saved{};
};

TEST_F(PaneClockTest, TimeTextPadsAllButTheHundredths) {
    struct {
        platform::CivilTime at;
        const char* expected;
    } rows[] = {
        {{2024, 3, 3, 9, 5, 3, 7}, "09:05:03.7"},
        {{2024, 3, 3, 12, 30, 45, 50}, "12:30:45.50"},
        {{2024, 3, 3, 0, 0, 0, 0}, "00:00:00.0"},
        {{2024, 3, 3, 23, 59, 59, 99}, "23:59:59.99"},
    };
    for (const auto& r : rows) {
        platform::StartClock(r.at);
        PString out;
        TimeText(out, pane);
        EXPECT_EQ(out.View(), r.expected);
    }
}

TEST_F(PaneClockTest, ReadDateFillsTheDateAndEnglishNames) {
    struct {
        platform::CivilTime at;
        const char *date, *day, *month;
    } rows[] = {
        {{2024, 3, 3, 10, 0, 0, 0}, "2024-03-03", "Sunday", "March"},
        {{2023, 12, 25, 10, 0, 0, 0}, "2023-12-25", "Monday", "December"},
        {{2024, 2, 29, 10, 0, 0, 0}, "2024-02-29", "Thursday", "February"},
        {{2025, 11, 1, 10, 0, 0, 0}, "2025-11-01", "Saturday", "November"},
    };
    for (const auto& r : rows) {
        platform::StartClock(r.at);
        ReadDate(pane);
        PString date, day, month;
        DateText(date, pane);
        DayNameText(day, pane);
        MonthNameText(month, pane);
        EXPECT_EQ(date.View(), r.date);
        EXPECT_EQ(day.View(), r.day);
        EXPECT_EQ(month.View(), r.month);
    }
}

} // namespace
