// The Date & Time box: segment shapes, digits, pairs, and the dialog's keys and clock.
#include <gtest/gtest.h>

#include <string>

#include "panekit/clockbox.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/text.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

constexpr bgi::Color kOff = bgi::DARKGRAY, kOn = bgi::YELLOW;

class ClockBoxTest : public QueuedInputTest {
  protected:
    void SetUp() override {
        QueuedInputTest::SetUp();
        SetClockColors(kOff, kOn, record);
        SetClockPlacement(99, 44, bgi::BLUE, kLeaveDrawn, record);
    }
    ClockRecord record;
};

// One pixel in the middle of each segment of the digit at (x, y), in the order a..g.
struct Probe {
    char name;
    int dx, dy;
};
constexpr Probe kProbes[7] = {{'a', 16, 4}, {'b', 33, 21}, {'c', 33, 54}, {'d', 16, 70},
                              {'e', 0, 54}, {'f', 0, 21},  {'g', 16, 37}};

// The lit segments' letters; "?" for a segment in neither colour.
std::string LitSegments(int x, int y) {
    std::string lit;
    for (const Probe& p : kProbes) {
        int c = bgi::getpixel(x + p.dx, y + p.dy);
        if (c == kOn)
            lit += p.name;
        else if (c != kOff)
            lit += '?';
    }
    return lit;
}

TEST_F(ClockBoxTest, EachDigitLightsItsSegments) {
    const char* expected[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        FillScreen(bgi::LIGHTGRAY);
        DrawSegmentDigit(100, 100, digit, record);
        EXPECT_EQ(LitSegments(100, 100), expected[digit]);
    }
    for (int dark : {255, 10, -1}) {
        DrawSegmentDigit(100, 100, 8, record);
        DrawSegmentDigit(100, 100, dark, record);
        EXPECT_EQ(LitSegments(100, 100), "") << dark;
    }
}

TEST_F(ClockBoxTest, SegmentsArePointedBarsOfTheirSize) {
    DrawSegmentH(100, 100, bgi::YELLOW);
    // Rows 102..106, 34 pixels in the middle row, two fewer per row outwards.
    EXPECT_EQ(CountColor(90, 90, 150, 120, 14), 34 + 2 * 32 + 2 * 30);
    EXPECT_EQ(CountColor(100, 104, 133, 104, 14), 34);
    EXPECT_EQ(CountColor(90, 102, 150, 102, 14), 30);
    EXPECT_EQ(CountColor(90, 107, 150, 107, 14), 0);
    FillScreen(bgi::BLACK);
    DrawSegmentV(200, 100, bgi::YELLOW);
    // Columns 198..202, 30 pixels in the middle column.
    EXPECT_EQ(CountColor(190, 90, 210, 140, 14), 30 + 2 * 28 + 2 * 26);
    EXPECT_EQ(CountColor(200, 100, 200, 129, 14), 30);
    EXPECT_EQ(CountColor(203, 90, 203, 140, 14), 0);
}

TEST_F(ClockBoxTest, TwoDigitsHaveNoLeadingZero) {
    const struct {
        int value;
        const char* first;
        const char* second;
    } cases[] = {{5, "", "acdfg"},         {12, "bc", "abdeg"}, {0, "", "abcdef"},
                 {99, "abcdfg", "abcdfg"}, {100, "", ""},       {-3, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        DrawTwoDigits(100, 100, 88, record);
        DrawTwoDigits(100, 100, c.value, record);
        EXPECT_EQ(LitSegments(100, 100), c.first);
        EXPECT_EQ(LitSegments(144, 100), c.second);
    }
}

TEST_F(ClockBoxTest, PairsShowTheirSeparator) {
    FillScreen(bgi::LIGHTGRAY);
    DrawClockPair(100, 100, PString("09:07"), record);
    EXPECT_EQ(LitSegments(100, 100), "");
    EXPECT_EQ(LitSegments(144, 100), "abcdfg");
    EXPECT_EQ(LitSegments(222, 100), "");
    EXPECT_EQ(LitSegments(266, 100), "abc");
    EXPECT_EQ(bgi::getpixel(199, 121), kOn);
    EXPECT_EQ(bgi::getpixel(199, 151), kOn);
    EXPECT_EQ(bgi::getpixel(198, 137), 7); // no dash

    FillScreen(bgi::LIGHTGRAY);
    DrawClockPair(100, 100, PString("11-12"), record);
    EXPECT_EQ(LitSegments(100, 100), "bc");
    EXPECT_EQ(LitSegments(144, 100), "bc");
    EXPECT_EQ(LitSegments(222, 100), "bc");
    EXPECT_EQ(LitSegments(266, 100), "abdeg");
    EXPECT_EQ(bgi::getpixel(198, 137), kOn);
    EXPECT_EQ(bgi::getpixel(199, 121), 7); // no dots

    // Anything but two digits on either side stays dark rather than showing a wrong number.
    FillScreen(bgi::LIGHTGRAY);
    DrawClockPair(100, 100, PString("7:5x"), record);
    EXPECT_EQ(LitSegments(144, 100) + LitSegments(266, 100), "");
}

// Space and other keys leave the box open: the key after them must still be read.
TEST_F(ClockBoxTest, OnlyOEscAndEnterCloseIt) {
    for (const char* script :
         {"key Space\nkey x\nkey o\n", "key Tab\nkey O\n", "key Esc\n", "key Space\nkey Enter\n"}) {
        SCOPED_TRACE(script);
        QueueInput(script);
        RunDateTimeDialog(PString(), PString(), PString(), PString(), PString(), record);
    }
}

TEST_F(ClockBoxTest, AClickOnItsButtonClosesIt) {
    InitMouse();
    HideMouse();
    // The button takes clicks from (X + 206, Y + 179) to (X + 274, Y + 203); a click beside
    // it is ignored, so the Enter after it must still be read.
    for (const char* script : {"click 305 223\n", "click 373 233\n", "click 304 230\nkey Enter\n",
                               "click 374 230\nkey Enter\n", "click 340 222\nkey Enter\n"}) {
        SCOPED_TRACE(script);
        QueueInput(script);
        RunDateTimeDialog(PString(), PString(), PString(), PString(), PString(), record);
    }
    MousePresent = 0;
}

TEST_F(ClockBoxTest, DefaultTextsAndTheCloseColour) {
    QueueInput("key Enter\n");
    auto lines = TextLinesOf(
        [&] { RunDateTimeDialog(PString(), PString(), PString(), PString(), PString(), record); });
    // The session's clock starts on Friday, 15 March.
    EXPECT_TRUE(Drawn(lines, TextLine(111, 192, 0, "Day: Friday")));
    EXPECT_TRUE(Drawn(lines, TextLine(310, 192, 0, "Month: March")));
    EXPECT_EQ(LitSegments(125, 95), "");
    EXPECT_EQ(LitSegments(169, 95), "abcdg");
    EXPECT_EQ(LitSegments(247, 95), "bc");
    EXPECT_EQ(LitSegments(291, 95), "acdfg");
    EXPECT_EQ(bgi::getpixel(300, 60), 8); // the title bar stays: closeColor -1

    SetClockPlacement(99, 44, bgi::BLUE, bgi::BLACK, record);
    QueueInput("key Enter\n");
    lines = TextLinesOf([&] {
        RunDateTimeDialog(PString("Zegar"), PString("Dzień:"), PString("Czas:"), PString("A"),
                          PString("B"), record);
    });
    EXPECT_TRUE(Drawn(lines, TextLine(111, 192, 0, "A")));
    EXPECT_TRUE(Drawn(lines, TextLine(310, 192, 0, "B")));
    EXPECT_EQ(CountColor(99, 44, 603, 255, 0), 505 * 212);
}

TEST_F(ClockBoxTest, TheTimeFollowsANewMinute) {
    const dos::Time start = dos::GetTime();
    QueueInput("wait 61000\nkey Enter\n");
    RunDateTimeDialog(PString(), PString(), PString(), PString(), PString(), record);
    const dos::Time now = dos::GetTime();
    ASSERT_NE(now.minute, start.minute);
    // Minutes at (375 + 122, 95): two places 44 pixels apart.
    const int minutes[2] = {now.minute / 10, now.minute % 10};
    const char* lit[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                           "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    EXPECT_EQ(LitSegments(497, 95), minutes[0] == 0 ? "" : lit[minutes[0]]);
    EXPECT_EQ(LitSegments(541, 95), lit[minutes[1]]);
}

} // namespace
