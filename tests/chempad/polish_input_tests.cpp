// chempad's Polish input line and date box on queued keys, clicks and the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chempad/extras/polish_date.h"
#include "chempad/extras/polish_input.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/clock.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

constexpr int kX = 100, kY = 100;
constexpr int kOkX = 100, kCancelX = 250, kButtonsY = 140;
// 8 times "&Porzucić" plus 32.
constexpr int kButtonWidth = 104;
constexpr bgi::Color kScreenColor = bgi::MAGENTA;

struct Line {
    int maxLen = 10;
    bgi::Color backColor = bgi::BLUE;
    bgi::Color textColor = bgi::WHITE;
    uint8_t upperCase = 0;
    PString initialText{};
};

std::string Bytes(const PString& s) {
    return std::string(s.View());
}

class PolishInputTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        FillScreen(kScreenColor);
    }

    // out starts as "untouched", so that an ending which leaves it alone shows.
    PString Run(const std::string& script, const Line& line = Line{}) {
        QueueInput(script.c_str());
        PString out("untouched");
        PolishInputLine(out, kX, kY, kOkX, kCancelX, kButtonsY,
                        {.maxLen = line.maxLen,
                         .backColor = line.backColor,
                         .textColor = line.textColor,
                         .upperCase = line.upperCase,
                         .initialText = line.initialText},
                        pane);
        return out;
    }

    Pane pane;
};

TEST_F(PolishInputTest, AltAndCtrlLettersAreStoredAsPolishLetters) {
    const struct {
        const char* script;
        std::string expected;
    } cases[] = {
        {"key Alt+L\ntype od\n", "\x92od"},
        {"key Alt+A\nkey Alt+C\nkey Alt+E\nkey Alt+L\nkey Alt+N\nkey Alt+O\nkey Alt+S\n"
         "key Alt+X\nkey Alt+Z\n",
         "\x86\x8d\x91\x92\xa4\xa2\x9e\xa6\xa7"},
        {"key Ctrl+A\nkey Ctrl+C\nkey Ctrl+E\nkey Ctrl+L\nkey Ctrl+N\nkey Ctrl+O\nkey Ctrl+S\n"
         "key Ctrl+X\nkey Ctrl+Z\n",
         "\x8f\x95\x90\x9c\xa5\xa3\x98\xa0\xa1"},
        // Ctrl+X is a letter here, not the end of the program: the line goes on.
        {"key Ctrl+X\ntype a\n", "\xa0"
                                 "a"},
        {"key Ctrl+B\n", "\x02"},
        {"type a}~b\n", "a}b"},
        // Typed directly on a Polish keyboard, the letters arrive as their own bytes; other
        // bytes above 125 store nothing.
        {"type żółć\n", "\xa7\xa2\x92\x8d"},
        {"type ŹÓé\n", "\xa0\xa3"},
        // Other extended keys and other Alt letters store nothing.
        {"key F1\nkey Up\nkey Alt+W\nkey Del\ntype x\n", "x"},
    };
    for (const auto& c : cases) {
        const PString out = Run(std::string(c.script) + "key Enter\n");
        EXPECT_EQ(Bytes(out), c.expected) << c.script;
    }
}

TEST_F(PolishInputTest, LengthLimitAndBackspace) {
    const struct {
        const char* script;
        int maxLen;
        const char* initial;
        std::string expected;
    } cases[] = {
        {"type abcd\n", 3, "", "abc"},
        {"type abc\nkey Alt+L\nkey Ctrl+Z\n", 3, "", "abc"},
        {"type abcd\nkey Backspace\ntype x\n", 3, "", "abx"},
        {"key Backspace\nkey Backspace\ntype q\n", 5, "", "q"},
        {"key Backspace\n", 5, "xyz", "xy"},
        {"type ab\n", 5, "xyz", "xyzab"},
    };
    for (const auto& c : cases) {
        Line line;
        line.maxLen = c.maxLen;
        line.initialText = PString(c.initial);
        EXPECT_EQ(Bytes(Run(std::string(c.script) + "key Enter\n", line)), c.expected) << c.script;
    }
}

TEST_F(PolishInputTest, KeysThatEndTheLine) {
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"Enter", "ab"}, {"Tab", "ab"}, {"Alt+K", "ab"}, {"Esc", ""}, {"Alt+P", ""}, {"Ctrl+Q", ""},
    };
    for (const auto& c : cases) {
        const PString out = Run(std::string("type ab\nkey ") + c.key + "\n");
        EXPECT_EQ(Bytes(out), c.expected) << c.key;
    }
}

TEST_F(PolishInputTest, ClicksOnTheButtons) {
    // The click span runs from 4 pixels left of a button to 4 pixels short of its right edge,
    // buttonsY to buttonsY + 24. An ignored click lets the following "z" and Enter through.
    const struct {
        int x, y;
        const char* expected;
    } cases[] = {
        {kOkX - 4, kButtonsY, "ab"},
        {kOkX + kButtonWidth - 4, kButtonsY + 24, "ab"},
        {kCancelX - 4, kButtonsY + 10, ""},
        {kCancelX + kButtonWidth - 4, kButtonsY + 10, ""},
        {kOkX - 5, kButtonsY + 10, "abz"},
        {kOkX + kButtonWidth - 3, kButtonsY + 10, "abz"},
        {kOkX + 10, kButtonsY + 25, "abz"},
        {kOkX + 10, kButtonsY - 1, "abz"},
        {kCancelX + kButtonWidth - 3, kButtonsY + 10, "abz"},
    };
    for (const auto& c : cases) {
        const std::string click = "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        EXPECT_EQ(Bytes(Run("type ab\n" + click + "type z\nkey Enter\n")), c.expected)
            << c.x << "," << c.y;
        ClearInput();
    }
}

TEST_F(PolishInputTest, UpperCaseTurnsPolishLettersIntoCapitals) {
    Line line;
    line.upperCase = 1;
    EXPECT_EQ(Bytes(Run("key Alt+Z\ntype ab z\nkey Enter\n", line)), "\xa1"
                                                                     "AB Z");

    const struct {
        uint8_t in, out;
    } cases[] = {{134, 143}, {141, 149}, {145, 144}, {146, 156}, {164, 165}, {162, 163},
                 {158, 152}, {166, 160}, {167, 161}, {'a', 'A'}, {'z', 'Z'}, {'A', 'A'},
                 {'1', '1'}, {'{', '{'}, {143, 143}, {135, 135}, {2, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(PolishUpCase(c.in), c.out) << int(c.in);
}

TEST_F(PolishInputTest, TheFieldShowsWhatIsTyped) {
    std::vector<std::string> trace;
    PString out;
    trace = TextLinesOf([&] { out = Run("key Alt+L\ntype od\nkey Enter\n"); });
    const std::vector<std::string> shown = TextsAt(trace, kX + 2, kY + 2);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "łod");
    // The caret is erased when the line ends.
    EXPECT_EQ(bgi::getpixel(kX + 2 + 8 * 3, kY + 5), 1);
    EXPECT_EQ(bgi::getpixel(kX + 3 + 8 * 3, kY + 5), 1);
}

TEST_F(PolishInputTest, AFieldInItsOwnColourLeavesNothingReadable) {
    Line hidden;
    hidden.backColor = hidden.textColor = bgi::LIGHTGRAY;
    PString out;
    const std::vector<std::string> trace =
        TraceLinesOf([&] { out = Run("type qwz\nwait 1500\nkey Enter\n", hidden); });
    EXPECT_EQ(Bytes(out), "qwz");
    EXPECT_TRUE(TextsAt(trace, kX + 2, kY + 2).empty());
    for (const std::string& line : trace)
        EXPECT_EQ(line.find("qwz"), std::string::npos) << line;
    // The whole field, caret included, is its background colour.
    for (int y = kY; y <= kY + 12; ++y)
        for (int x = kX; x <= kX + 10 * 8 + 8; ++x)
            ASSERT_EQ(bgi::getpixel(x, y), 7) << x << "," << y;
}

TEST_F(PolishInputTest, AskTextReturnsTheLineFromItsWindow) {
    PString out;
    const std::vector<std::string> trace = TextLinesOf([&] {
        QueueInput("type Tlen\nkey Enter\n");
        AskText(out, 121, 126, 49, "Szukanie"_mz, "Podaj tekst:"_mz, {.upperCase = 1}, pane);
    });
    EXPECT_EQ(Bytes(out), "TLEN");
    EXPECT_EQ(TextsAt(trace, 121 + 8, 126 + 33), std::vector<std::string>{"Podaj tekst:"});
    EXPECT_EQ(TextsAt(trace, 121 + 14, 126 + 49).back(), "Tlen");
}

TEST_F(PolishInputTest, TheSearchTakesTheMiddleDotOfHydrates) {
    PString out;
    TextLinesOf([&] {
        QueueInput("type CuSO4·5H2O\nkey Enter\n");
        AskText(out, 121, 126, 49, "Szukanie"_mz, "Podaj tekst:"_mz, {}, pane);
    });
    EXPECT_EQ(out, PStringFromUtf8("CuSO4·5H2O"));
    EXPECT_EQ(static_cast<uint8_t>(out.chars[5]), 0xFA);
}

TEST(PolishDateNames, EnglishNamesBecomePolish) {
    const struct {
        const char* english;
        const char* polish;
    } days[] = {{"Monday", "Poniedziałek"}, {"Tuesday", "Wtorek"}, {"Wednesday", "Środa"},
                {"Thursday", "Czwartek"},   {"Friday", "Piątek"},  {"Saturday", "Sobota"},
                {"Sunday", "Niedziela"}};
    for (const auto& c : days) {
        PString out;
        PolishDayName(out, PString(c.english));
        EXPECT_EQ(out, PStringFromUtf8(c.polish)) << c.english;
    }
    const struct {
        const char* english;
        const char* polish;
    } months[] = {{"January", "Styczeń"},     {"February", "Luty"},     {"March", "Marzec"},
                  {"April", "Kwiecień"},      {"May", "Maj"},           {"June", "Czerwiec"},
                  {"July", "Lipiec"},         {"August", "Sierpień"},   {"September", "Wrzesień"},
                  {"October", "Październik"}, {"November", "Listopad"}, {"December", "Grudzień"}};
    for (const auto& c : months) {
        PString out;
        PolishMonthName(out, PString(c.english));
        EXPECT_EQ(out, PStringFromUtf8(c.polish)) << c.english;
    }
}

TEST(PolishDateNames, AnyOtherTextLeavesOutUnchanged) {
    for (const char* other : {"monday", "Wednesda", "", "Mayo", "March "}) {
        PString day("keep"), month("keep");
        PolishDayName(day, PString(other));
        PolishMonthName(month, PString(other));
        EXPECT_EQ(Bytes(day), "keep") << other;
        EXPECT_EQ(Bytes(month), "keep") << other;
    }
}

TEST(PolishDateBox, ShowsPolishNamesAndClosesByItself) {
    // Given a Wednesday on the virtual clock.
    int weekday = 0;
    const int64_t before = platform::ClockNowMs();
    const int64_t startMs = VirtualMs();
    platform::StartClock({2024, 3, 13, 9, 5, 3, 7});
    ClearInput();
    Pane pane;

    // When the box is shown with no input queued (a key read would abort the run).
    const std::vector<std::string> trace =
        TraceLinesOf([&] { ShowDateTimePl(143, 143, 2222, pane); });
    const int64_t spentMs = VirtualMs() - startMs;
    platform::StartClock(platform::CivilTimeAt(before + spentMs, weekday));

    // Then it shows the four lines and waits 2222 ms.
    const char* prefix = "font=0 dir=0 size=1 color=0 ";
    const std::vector<std::string> expected = {
        std::string("text 155 176 ") + prefix + "\"Czas: 09:05:03.7\"",
        std::string("text 155 187 ") + prefix + "\"Data: 2024-03-13\"",
        std::string("text 171 209 ") + prefix + "\"Dzień: Środa\"",
        std::string("text 155 220 ") + prefix + "\"Miesiąc: Marzec\"",
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(trace.begin(), trace.end(), line), trace.end()) << line;
    EXPECT_NE(std::find(trace.begin(), trace.end(), "wait 2222"), trace.end());
    EXPECT_EQ(spentMs, 2222);
}

} // namespace
