// Buttons, hot-letter captions, the OK and OK/No waits and the caret, on queued input.
#include <gtest/gtest.h>

#include "tests/support/trace_capture.h"

#include <string>
#include <vector>

#include "panekit/buttons.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/text.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

class ButtonsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A colour no button uses, so the outline and untouched pixels show.
        FillScreen(bgi::MAGENTA);
    }

    Pane pane;
};

TEST_F(ButtonsTest, CaptionDropsTheAmpersandAndMarksTheHotLetter) {
    struct {
        const char* caption;
        std::vector<std::string> drawn;
    } rows[] = {
        {"&OK!",
         {"text 112 99 font=0 dir=0 size=1 color=0 \"OK!\"",
          "text 110 105 font=0 dir=0 size=1 color=0 \"-\"",
          "text 112 105 font=0 dir=0 size=1 color=0 \"-\"",
          "text 112 99 font=0 dir=0 size=1 color=14 \"O\""}},
        {"Ct&g",
         {"text 112 99 font=0 dir=0 size=1 color=0 \"Ctg\"",
          "text 126 105 font=0 dir=0 size=1 color=0 \"-\"",
          "text 128 105 font=0 dir=0 size=1 color=0 \"-\"",
          "text 128 99 font=0 dir=0 size=1 color=14 \"g\""}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(TraceLinesOf([&] {
                      HotCaption(100, 100, bgi::BLACK, bgi::YELLOW, PString(r.caption), pane);
                  }),
                  r.drawn);
    }
}

TEST_F(ButtonsTest, HotLetterIsYellowOnScreen) {
    FillBox(0, 0, 639, 479, bgi::LIGHTGRAY, pane);
    HotCaption(100, 100, bgi::BLACK, bgi::YELLOW, PString("O&K"), pane);
    int yellow = CountColor(120, 99, 127, 106, 14); // the K's cell
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(CountColor(0, 0, 639, 479, 14), yellow);
    EXPECT_GT(CountColor(112, 99, 119, 106, 0), 0) << "the O in the text colour";
    EXPECT_GT(CountColor(118, 107, 127, 112, 0), 0) << "underline below the K";
}

TEST_F(ButtonsTest, CaptionKeepsAtMostSixtySixCharactersAfterTheAmpersand) {
    PString caption("Ab&");
    for (int i = 0; i < 80; ++i)
        caption.Append('H');
    auto drawn = TraceLinesOf([&] { HotCaption(0, 100, bgi::BLACK, bgi::YELLOW, caption, pane); });
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0],
              "text 12 99 font=0 dir=0 size=1 color=0 \"Ab" + std::string(66, 'H') + "\"");
}

TEST_F(ButtonsTest, ButtonCaptionStarts29PixelsRightOfTheButton) {
    auto drawn = TraceLinesOf([&] { OkButton(100, 100, 68, 0, 0, PString("&OK!"), pane); });
    std::vector<std::string> expected = {"wait 44",
                                         "text 129 108 font=0 dir=0 size=1 color=0 \"OK!\"",
                                         "text 127 114 font=0 dir=0 size=1 color=0 \"-\"",
                                         "text 129 114 font=0 dir=0 size=1 color=0 \"-\"",
                                         "text 129 108 font=0 dir=0 size=1 color=14 \"O\""};
    EXPECT_EQ(drawn, expected);
}

TEST_F(ButtonsTest, EmptyCaptionDrawsNothing) {
    EXPECT_TRUE(TraceLinesOf([&] {
                    HotCaption(100, 100, bgi::BLACK, bgi::YELLOW, PString(), pane);
                }).empty());
}

TEST_F(ButtonsTest, ButtonFlashesFor44MillisecondsAndShowsFocusDots) {
    auto before = VirtualMs();
    OkButton(100, 100, 68, 1, 0, PString("&OK!"), pane);
    EXPECT_EQ(VirtualMs() - before, 44) << "also when not pressed";
    // Dots of DrawFocusDots(104, 104, 64, 23): every other pixel, bottom row at 120.
    EXPECT_EQ(bgi::getpixel(106, 104), 0);
    EXPECT_EQ(bgi::getpixel(107, 104), 7);
    EXPECT_EQ(bgi::getpixel(164, 120), 0);
    EXPECT_EQ(bgi::getpixel(104, 120), 0);
    OkButton(100, 100, 68, 0, 1, PString("&OK!"), pane);
    EXPECT_EQ(bgi::getpixel(106, 104), 7) << "unfocused erases the dots";
    EXPECT_EQ(bgi::getpixel(101, 101), 15) << "a pressed button ends raised";
}

TEST_F(ButtonsTest, IconsSitLeftOfTheCaption) {
    struct {
        const char* what;
        void (*draw)(Pane&);
        int x, y;
        bgi::Color color;
    } rows[] = {
        {"tick", [](Pane& p) { OkButton(100, 100, 68, 0, 0, PString("&OK!"), p); }, 108, 112,
         bgi::GREEN},
        {"cross", [](Pane& p) { CancelButton(100, 100, 68, 0, 0, PString("&No"), p); }, 109, 106,
         bgi::RED},
        {"slashed ring", [](Pane& p) { NoButton(100, 100, 68, 0, 0, PString("&No"), p); }, 114, 111,
         bgi::RED},
        {"letter ring",
         [](Pane& p) {
             LetterButton(100, 100, 68, bgi::BLUE, {}, PString("?"), PString("&Help"), p);
         },
         121, 111, bgi::BLUE},
        {"picture ring", [](Pane& p) { PictureButton(100, 100, 68, 0, 0, PString("&Obraz"), p); },
         121, 112, bgi::BLUE},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        FillBox(0, 0, 639, 479, bgi::MAGENTA, pane);
        r.draw(pane);
        EXPECT_EQ(bgi::getpixel(r.x, r.y), r.color);
    }
}

TEST_F(ButtonsTest, RadioButtonMarksTheCheckedOne) {
    RadioColors colors;
    SetRadioColors(bgi::YELLOW, bgi::BLACK, colors);
    EXPECT_EQ(DrawRadio(100, 100, 0, PString("&Sin"), colors), 0);
    EXPECT_EQ(bgi::getpixel(100, 100), 15);
    EXPECT_GT(CountColor(112, 96, 119, 103, 14), 0) << "hot letter from (x + 12, y - 4)";
    EXPECT_EQ(DrawRadio(100, 100, 1, PString("&Sin"), colors), 1);
    EXPECT_EQ(bgi::getpixel(100, 100), 0);
    EXPECT_EQ(bgi::getpixel(104, 100), 15) << "the black mark has radius 2";
}

// A finished wait took every queued event, no more and no fewer.
void ExpectInputTaken() {
    EXPECT_TRUE(platform::ScriptUsedUp());
}

TEST_F(ButtonsTest, WaitOkDefaultButtonIs68WideAndClosesOnItsKeys) {
    const char* scripts[] = {"key o",
                             "key O",
                             "key Ctrl+Q",
                             "key Esc",
                             "key Enter",
                             "key Space",
                             "key x\nkey Tab\nkey Enter",
                             "click 95 110",
                             "click 164 124",
                             "click 94 110\nclick 100 125\nkey o"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        FillBox(0, 0, 639, 479, bgi::MAGENTA, pane);
        QueueInput(script);
        EXPECT_EQ(WaitOk(100, 100, PString(), pane), 1);
        ExpectInputTaken();
        EXPECT_EQ(bgi::getpixel(168, 110), 0) << "right edge at x + 68";
        EXPECT_EQ(bgi::getpixel(169, 110), 5);
    }
}

TEST_F(ButtonsTest, WaitOkUsesTheCaptionsHotLetterAndWidth) {
    QueueInput("key o\nkey K");
    EXPECT_EQ(WaitOk(100, 100, PString("O&K"), pane), 1);
    ExpectInputTaken();
    EXPECT_EQ(bgi::getpixel(160, 110), 0) << "3 characters: 60 wide";
}

TEST_F(ButtonsTest, AskOkNoAnswersByKeyAndClick) {
    struct {
        const char* script;
        int expected;
    } rows[] = {
        {"key Enter", 1},
        {"key Space", 1},
        {"key Tab\nkey Enter", 2},
        {"key Tab\nkey Tab\nkey Enter", 1},
        {"key Tab\nkey Space", 2},
        {"key o", 1},
        {"key n", 2},
        {"key N", 2},
        {"key Esc", 2},
        {"key Tab\nkey o", 1},
        {"key Ctrl+Q", 0},
        {"key x\nkey F1\nkey Enter", 1},
        {"click 95 310", 1},  // 5 pixels left of OK
        {"click 164 324", 1}, // its last column and row
        {"click 195 300", 2},
        {"click 94 310\nkey Esc", 2},
        {"click 165 310\nkey Esc", 2},
        {"click 100 325\nkey Esc", 2}, // more than 24 below the top
        {"click 200 325\nkey Enter", 1},
        {"rclick 100 310\nkey Esc", 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.script);
        QueueInput(r.script);
        EXPECT_EQ(AskOkNo(100, 200, 300, PString("&OK!"), PString("&Nie"), pane), r.expected);
        ExpectInputTaken();
    }
}

TEST_F(ButtonsTest, AskOkNoButtonsShareTheLongerCaptionsWidth) {
    struct {
        const char *ok, *no;
        int width;
    } rows[] = {
        {"&OK!", "&Nie", 68}, {"", "", 68}, {"&Tak", "&Anuluj", 92}, {"&Zgoda!", "&No", 92}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        FillBox(0, 0, 639, 479, bgi::MAGENTA, pane);
        QueueInput("key Esc");
        AskOkNo(100, 300, 200, PString(r.ok), PString(r.no), pane);
        for (int x : {100, 300}) {
            EXPECT_EQ(bgi::getpixel(x + r.width, 210), 0);
            EXPECT_EQ(bgi::getpixel(x + r.width + 1, 210), 5);
        }
    }
}

TEST_F(ButtonsTest, AskOkNoDefaultsToTheNoHotLetterN) {
    QueueInput("key n");
    EXPECT_EQ(AskOkNo(100, 200, 300, PString(), PString(), pane), 2);
}

TEST_F(ButtonsTest, CaretBlinksWithTheFirstHundredthsDigit) {
    int dayOfWeek = 0;
    const platform::CivilTime saved = platform::CivilTimeAt(platform::ClockNowMs(), dayOfWeek);
    struct {
        int hundredths;
        bgi::Color color;
    } rows[] = {{95, bgi::LIGHTRED}, {17, bgi::LIGHTRED}, {40, bgi::BLUE}, {3, bgi::BLUE},
                {9, bgi::LIGHTRED},  {49, bgi::BLUE},     {4, bgi::BLUE},  {55, bgi::BLUE}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hundredths);
        platform::StartClock({2024, 3, 15, 10, 30, 0, r.hundredths});
        BlinkCaret(100, 100, bgi::BLUE, bgi::LIGHTRED, 16, pane);
        // Two columns at x + dx, 12 rows from y.
        EXPECT_EQ(CountColor(116, 100, 117, 111, r.color), 24);
        EXPECT_EQ(bgi::getpixel(116, 112), 5);
        EXPECT_EQ(bgi::getpixel(118, 100), 5);
    }
    platform::StartClock(saved);
}

} // namespace
