// The input dialog on queued keys and clicks: character classes, length, editing, endings, flags.
#include <gtest/gtest.h>

#include "tests/support/trace_capture.h"

#include <string>
#include <vector>

#include "panekit/frames.h"
#include "panekit/inputline.h"
#include "panekit/keys.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/trace.h"
#include "tests/support/each_program.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

constexpr int kX = 100, kY = 100;
constexpr int kOkX = 100, kCancelX = 200, kHelpX = 300, kButtonsY = 140;
constexpr bgi::Color kScreenColor = bgi::MAGENTA;
// The rules chempad hands over; the tests of the defaults use InputLineRules{}.
constexpr InputLineRules kWellAndNames{.okPressedDrawsWell = true, .highModesTakeNames = true};

struct Dialog {
    int mode = 0;
    int maxLen = 10;
    int withButtons = 1;
    int withHelp = 0;
    int upperCase = 0;
    PString cancelCaption = "&Anuluj"_mz;
    PString helpCaption{};
    PString initialText{};
    bgi::Color backColor = bgi::BLUE;
    bgi::Color textColor = bgi::WHITE;
};

class InputLineTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetInputLineRules(InputLineRules{});
        // A colour the dialog never uses, so its edges show.
        FillScreen(kScreenColor);
        inputPane = InputPane{};
    }

    void TearDown() override { SetInputLineRules(InputLineRules{}); }

    // Runs the dialog on the script; out starts as "untouched" so that Ctrl+Q can be seen.
    PString RunDialog(const std::string& script, const Dialog& d = Dialog{}) {
        QueueInput(script.c_str());
        PString out("untouched");
        InputDialog(out, kX, kY, kOkX, kCancelX, kButtonsY,
                    {.maxLen = d.maxLen,
                     .backColor = d.backColor,
                     .textColor = d.textColor,
                     .mode = static_cast<InputMode>(d.mode),
                     .withButtons = d.withButtons == 1,
                     .withHelp = d.withHelp == 1,
                     .helpX = kHelpX,
                     .upperCase = d.upperCase == 1,
                     .cancelCaption = d.cancelCaption,
                     .helpCaption = d.helpCaption,
                     .initialText = d.initialText},
                    inputPane);
        return out;
    }

    // The same, with the trace of what it drew.
    PString RunTraced(const std::string& script, const Dialog& d, std::vector<std::string>& trace) {
        PString out;
        trace = TraceLinesOf([&] { out = RunDialog(script, d); });
        return out;
    }

    InputPane inputPane;
};

// The same tests once with the rules each program hands over.
using InputLineEachProgram = UnderEachProgram<InputLineTest>;
INSTANTIATE_TEST_SUITE_P(BothPrograms, InputLineEachProgram, EachProgram(), ProgramName);

std::string Text(const PString& s) {
    return std::string(s.View());
}

TEST_F(InputLineTest, EachModeKeepsOnlyItsCharacterClass) {
    const struct {
        InputLineRules rules;
        int mode;
        const char* typed;
        const char* expected;
    } cases[] = {
        {{}, 0, "a}~b", "a}b"},
        {{}, -3, "a}~b", "a}b"},
        {{}, 0, "zą|", "z|"}, // Polish letters are never accepted
        {{}, 1, "-12.5,ab", "-12.5"},
        {{}, 2, "01210", "0110"},
        {{}, 3, "09afAFgG", "09afAF"},
        {{}, 4, "-42x", "42"},
        {{}, 5, "aZ1.", "aZ"},
        {{}, 6, "-3.1", "-31"},
        {{}, 7, "-3.1", "3.1"},
        {{}, 8, "a.1B", "a.B"},
        {{}, 9, "-(1)a:/", "-(1)"},
        {{}, 10, "12:30a-", "12:30"},
        {{}, 11, "a1 }", "a1 }"},
        {kWellAndNames, 9, "Na Cl/2-", "Na Cl/"},
        {kWellAndNames, 10, "H2O/x", "HO/x"},
        {kWellAndNames, 11, "ab/ 1*", "ab/ "},
        {kWellAndNames, 1, "-1.5a", "-1.5"},
    };
    for (const auto& c : cases) {
        SetInputLineRules(c.rules);
        const PString out = RunDialog(std::string("type ") + c.typed + "\nkey Enter\n",
                                      Dialog{.mode = c.mode, .maxLen = 20});
        EXPECT_EQ(Text(out), c.expected) << "mode " << c.mode << " typed " << c.typed;
    }
}

TEST_P(InputLineEachProgram,
       FieldIsEightPixelsACharacterPlusEightAndRefusesCharactersBeyondMaxLen) {
    const PString out = RunDialog("type 1234567890123456789012345678901\nkey Enter\n",
                                  Dialog{.mode = 4, .maxLen = 29});
    EXPECT_EQ(out.length, 29);
    EXPECT_EQ(Text(out), "12345678901234567890123456789");
    // 240 pixels from x, 12 from y, drawn as a bar including both corners.
    EXPECT_EQ(bgi::getpixel(kX + 240, kY), 1);
    EXPECT_EQ(bgi::getpixel(kX + 241, kY), kScreenColor);
    EXPECT_EQ(bgi::getpixel(kX + 120, kY + 12), 1);
    EXPECT_EQ(bgi::getpixel(kX + 120, kY + 13), kScreenColor);
    EXPECT_EQ(bgi::getpixel(kX - 1, kY), kScreenColor);
    // The final caret stands after the 29th character.
    EXPECT_EQ(bgi::getpixel(kX + 2 + 8 * 29, kY + 11), 15);
    EXPECT_EQ(bgi::getpixel(kX + 3 + 8 * 29, kY + 11), 15);
}

TEST_F(InputLineTest, BackspaceTakesBackTheLastCharacter) {
    const struct {
        int mode;
        const char* script;
        const char* expected;
    } cases[] = {
        {0, "type abc\nkey Backspace\nkey Enter\n", "ab"},
        {0, "type ab\nkey Backspace\nkey Backspace\nkey Backspace\ntype x\nkey Enter\n", "x"},
        {0, "key Backspace\nkey Enter\n", ""},
        // Hidden entry forgets everything at once.
        {11, "type ab\nkey Backspace\nkey Enter\n", ""},
        {11, "type ab\nkey Backspace\ntype c\nkey Enter\n", "c"},
    };
    for (const auto& c : cases) {
        const PString out = RunDialog(c.script, Dialog{.mode = c.mode});
        EXPECT_EQ(Text(out), c.expected) << c.script;
    }
}

TEST_F(InputLineTest, BackspaceInHiddenEntryEmptiesTheField) {
    std::vector<std::string> trace;
    RunTraced("type ab\nkey Backspace\nkey Enter\n", Dialog{.mode = 11}, trace);
    const std::vector<std::string> shown = TextsAt(trace, kX + 2, kY + 2);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[2], "**");
    EXPECT_EQ(shown[3], "");
}

TEST_F(InputLineTest, HiddenEntryDrawsOnlyAsterisksAndReturnsWhatWasTyped) {
    const struct {
        const char* ending;
        uint8_t okPressed;
    } endings[] = {
        {"key Enter\n", 1}, {"click 110 150\n", 1}, // on "&OK"
    };
    for (const auto& e : endings) {
        std::vector<std::string> trace;
        const PString out = RunTraced(std::string("type pAs\n") + e.ending,
                                      Dialog{.mode = 11, .maxLen = 29}, trace);
        EXPECT_EQ(Text(out), "pAs") << e.ending;
        EXPECT_EQ(inputPane.okPressed, e.okPressed);
        const std::vector<std::string> shown = TextsAt(trace, kX + 2, kY + 2);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "***");
        for (const std::string& line : trace)
            if (line.rfind("text ", 0) == 0) {
                EXPECT_EQ(line.find("pAs"), std::string::npos) << line;
            }
    }
}

TEST_P(InputLineEachProgram, UpperCasingChangesTheResultButNotTheField) {
    std::vector<std::string> trace;
    const PString out = RunTraced("type abc\nkey Enter\n", Dialog{.upperCase = 1}, trace);
    EXPECT_EQ(Text(out), "ABC");
    const std::vector<std::string> shown = TextsAt(trace, kX + 2, kY + 2);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "abc");
}

TEST_P(InputLineEachProgram, InitialTextIsShownAndTypingAppendsToIt) {
    std::vector<std::string> trace;
    const PString out = RunTraced("type 3\nkey Enter\n", Dialog{.initialText = "12"_mz}, trace);
    EXPECT_EQ(Text(out), "123");
    const std::vector<std::string> shown = TextsAt(trace, kX + 2, kY + 2);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "12");
}

// In mathpad the flags are cleared at the start and tell how the dialog ended.
TEST_F(InputLineTest, KeysAndClicksEndTheDialogWithTheirFlags) {
    const struct {
        const char* script;
        const char* expected;
        uint8_t okPressed, cancelPressed;
    } cases[] = {
        {"type 7\nkey Enter\n", "7", 1, 0},
        {"type 7\nkey Tab\n", "7", 0, 0}, // accepts, but is not an OK press
        {"type 7\nkey Alt+O\n", "7", 1, 0},
        {"type 7\nkey Alt+A\n", "", 0, 1},
        {"type 7\nkey Esc\n", "", 0, 1},
        // Alt+C is not the cancel key when the caption is "&Anuluj"; other keys are ignored.
        {"type 7\nkey Alt+C\nkey F1\nkey Up\nkey Enter\n", "7", 1, 0},
        {"type 7\nclick 110 150\n", "7", 1, 0},
        {"type 7\nclick 210 150\n", "", 0, 1},
        // The click window runs from 4 pixels left of a button to 4 short of its right edge.
        {"type 7\nclick 96 140\n", "7", 1, 0},
        {"type 7\nclick 184 164\n", "7", 1, 0},
        {"type 7\nclick 196 164\n", "", 0, 1},
        {"type 7\nclick 95 150\nkey Esc\n", "", 0, 1},
        {"type 7\nclick 185 150\nkey Esc\n", "", 0, 1},
        {"type 7\nclick 110 165\nkey Esc\n", "", 0, 1},
        {"type 7\nclick 110 139\nkey Esc\n", "", 0, 1},
        {"type 7\nrclick 110 150\nkey Enter\n", "7", 1, 0},
    };
    for (const auto& c : cases) {
        inputPane.okPressed = inputPane.cancelPressed = inputPane.helpPressed = 1;
        const PString out = RunDialog(c.script);
        EXPECT_EQ(Text(out), c.expected) << c.script;
        EXPECT_EQ(inputPane.okPressed, c.okPressed) << c.script;
        EXPECT_EQ(inputPane.cancelPressed, c.cancelPressed) << c.script;
        EXPECT_EQ(InputCancelled(inputPane), c.cancelPressed) << c.script;
        EXPECT_EQ(inputPane.helpPressed, 0) << c.script;
    }
}

TEST_P(InputLineEachProgram, DefaultCancelCaptionAnswersAltC) {
    const PString out = RunDialog("type 7\nkey Alt+C\n", Dialog{.cancelCaption = PString()});
    EXPECT_EQ(Text(out), "");
    EXPECT_EQ(inputPane.cancelPressed, 1);
}

TEST_P(InputLineEachProgram, ButtonWidthFollowsTheLongerCaption) {
    const struct {
        PString cancel, help;
        int width;
    } cases[] = {
        {"&Anuluj"_mz, PString(), 88},
        {PString(), PString(), 88}, // "&Cancel"
        // The help caption counts even when its button is not shown; "&Help" is 5 long.
        {"&No"_mz, PString(), 72},
        {"&No"_mz, "&H"_mz, 56},
        {"&Nie"_mz, "&?"_mz, 64},
        {"&No"_mz, "&Pomocy"_mz, 88},
    };
    for (const auto& c : cases) {
        SetUp();
        RunDialog("key Enter\n", Dialog{.cancelCaption = c.cancel, .helpCaption = c.help});
        // The outline's right edge in colour 0, the screen just beyond it.
        for (int bx : {kOkX, kCancelX}) {
            EXPECT_EQ(bgi::getpixel(bx + c.width, kButtonsY + 12), 0) << c.width;
            EXPECT_EQ(bgi::getpixel(bx + c.width + 1, kButtonsY + 12), kScreenColor) << c.width;
        }
    }
}

TEST_F(InputLineTest, WithoutButtonsNoAltCodesAndNoClicks) {
    const PString out = RunDialog("type 5\nkey Alt+O\nkey Alt+A\nclick 110 150\nkey Enter\n",
                                  Dialog{.withButtons = 0});
    EXPECT_EQ(Text(out), "5");
    EXPECT_EQ(inputPane.okPressed, 1);
    EXPECT_EQ(bgi::getpixel(kOkX + 10, kButtonsY + 12), kScreenColor);
}

TEST_P(InputLineEachProgram, HelpButtonAnswersItsHotKeyAndClicks) {
    const struct {
        const char* script;
        PString help;
    } cases[] = {
        {"type 9\nkey Alt+H\n", PString()},
        {"type 9\nclick 310 150\n", PString()},
        {"type 9\nkey Alt+P\n", "&Pomoc"_mz},
    };
    for (const auto& c : cases) {
        const PString out = RunDialog(c.script, Dialog{.withHelp = 1, .helpCaption = c.help});
        EXPECT_EQ(Text(out), "9") << c.script;
        EXPECT_EQ(inputPane.helpPressed, 1) << c.script;
        EXPECT_EQ(inputPane.okPressed, 0) << c.script;
        EXPECT_EQ(inputPane.cancelPressed, 0) << c.script;
    }
    // Without the help button its hot key is just another ignored key.
    const PString out = RunDialog("type 9\nkey Alt+H\nkey Enter\n");
    EXPECT_EQ(inputPane.helpPressed, 0);
    EXPECT_EQ(Text(out), "9");
}

TEST_F(InputLineTest, CtrlQStopsWithoutTouchingOutOrTheFlags) {
    const PString out = RunDialog("type 5\nkey Ctrl+Q\n");
    EXPECT_EQ(Text(out), "untouched");
    EXPECT_EQ(inputPane.okPressed, 0);
    EXPECT_EQ(inputPane.cancelPressed, 0);

    SetInputLineRules(kWellAndNames);
    inputPane.cancelPressed = 1;
    EXPECT_EQ(Text(RunDialog("key Ctrl+Q\n")), "untouched");
    EXPECT_EQ(inputPane.cancelPressed, 1);
}

// In chempad okPressed is an option (a white well first) and the other two flags change only
// when the dialog ends by an action.
TEST_F(InputLineTest, ChempadReadsOkPressedAsTheWellOption) {
    SetInputLineRules(kWellAndNames);
    inputPane.okPressed = 0;
    inputPane.cancelPressed = inputPane.helpPressed = 1;
    EXPECT_EQ(Text(RunDialog("type ab\nkey Enter\n")), "ab");
    EXPECT_EQ(inputPane.okPressed, 0);
    EXPECT_EQ(inputPane.cancelPressed, 0);
    EXPECT_EQ(inputPane.helpPressed, 0);
    EXPECT_EQ(bgi::getpixel(kX - 3, kY - 3), kScreenColor);

    inputPane.okPressed = 1;
    inputPane.helpPressed = 1;
    EXPECT_EQ(Text(RunDialog("type ab\nkey Esc\n")), "");
    EXPECT_EQ(inputPane.okPressed, 1);
    EXPECT_EQ(inputPane.cancelPressed, 1);
    EXPECT_EQ(inputPane.helpPressed, 0);
    // The well: dark top-left edge, a black line, then white up to the field and past its end.
    EXPECT_EQ(bgi::getpixel(kX - 3, kY - 3), 8);
    EXPECT_EQ(bgi::getpixel(kX - 1, kY + 6), 0);
    EXPECT_EQ(bgi::getpixel(kX + 8 * 10 + 9, kY + 6), 15);
}

// Both programs: the buttons' hot keys, Esc and Tab end the dialog the same way.
TEST_P(InputLineEachProgram, EndingKeysGiveTheSameTextAndCancelFlag) {
    const struct {
        const char* script;
        const char* expected;
        uint8_t cancelled;
    } cases[] = {
        {"type 7\nkey Alt+O\n", "7", 0}, {"type 7\nkey Alt+A\n", "", 1},
        {"type 7\nkey Esc\n", "", 1},    {"type 7\nkey Tab\n", "7", 0},
        {"type 7\nkey Enter\n", "7", 0}, {"type 7\nclick 210 150\n", "", 1},
    };
    for (const auto& c : cases) {
        inputPane.cancelPressed = 0;
        EXPECT_EQ(Text(RunDialog(c.script)), c.expected) << c.script;
        EXPECT_EQ(InputCancelled(inputPane), c.cancelled) << c.script;
    }
}

// A field in its own text colour (a password typed blind) gets no text drawn, only the caret.
TEST_P(InputLineEachProgram, TextInTheFieldsOwnColourIsNotDrawn) {
    std::vector<std::string> trace;
    const PString out =
        RunTraced("type secret\nkey Enter\n",
                  Dialog{.mode = 0, .backColor = bgi::WHITE, .textColor = bgi::WHITE}, trace);
    EXPECT_EQ(Text(out), "secret");
    EXPECT_TRUE(TextsAt(trace, kX + 2, kY + 2).empty());
    for (const std::string& line : trace)
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // The final caret still stands after the sixth character, in the field's colour.
    EXPECT_EQ(bgi::getpixel(kX + 2 + 8 * 6, kY + 5), 15);
}

// A language handed over as data: keys that type its letters, bytes kept as typed, capitals.
constexpr TypedKey kFixtureKeys[] = {{AltKey('A'), 134}, {kKeyCtrlA, 143}};
constexpr uint8_t kFixtureKept[] = {134, 143, 0xFA};
constexpr CapitalPair kFixtureCapitals[] = {{134, 143}};
constexpr InputLanguage kFixtureLanguage = {.keys = kFixtureKeys,
                                            .keptBytes = kFixtureKept,
                                            .capitals = kFixtureCapitals,
                                            .controlCodesKept = true,
                                            .stopCancels = true,
                                            .caretErasedAtEnd = true};
constexpr InputLanguage kPlainLanguage = {.keys = kFixtureKeys};

TEST_F(InputLineTest, ALanguageTypesItsLettersAndEndsItsOwnWay) {
    const struct {
        const InputLanguage* language;
        const char* script;
        int upperCase;
        std::string expected;
    } cases[] = {
        {&kFixtureLanguage, "key Alt+A\ntype b\nkey Ctrl+A\nkey Enter\n", 0,
         "\x86"
         "b\x8F"},
        {&kFixtureLanguage, "key Alt+A\ntype b\nkey Enter\n", 1,
         "\x8F"
         "B"},
        // Ctrl+B is kept as its byte; Backspace still takes one back.
        {&kFixtureLanguage, "key Ctrl+B\ntype xy\nkey Backspace\nkey Enter\n", 0, "\x02x"},
        // Ctrl+Q cancels, so out is emptied.
        {&kFixtureLanguage, "type ab\nkey Ctrl+Q\n", 0, ""},
        // Without those rules Ctrl+B and the kept bytes are refused, and Ctrl+Q only stops.
        {&kPlainLanguage, "key Alt+A\nkey Ctrl+B\nkey Enter\n", 0, "\x86"},
        {&kPlainLanguage, "type ab\nkey Ctrl+Q\n", 0, "untouched"},
        // The mode's class still holds for what the language does not type.
        {&kFixtureLanguage, "type 1a\nkey Enter\n", 0, "1a"},
    };
    for (const auto& c : cases) {
        QueueInput(c.script);
        PString out("untouched");
        InputDialog(out, kX, kY, kOkX, kCancelX, kButtonsY,
                    {.mode = kInputAny, .upperCase = c.upperCase == 1, .language = c.language},
                    inputPane);
        EXPECT_EQ(std::string(out.View()), c.expected) << c.script;
    }
}

TEST_F(InputLineTest, ALanguageCanEraseTheCaretAtTheEnd) {
    const struct {
        const InputLanguage* language;
        bgi::Color caretColor;
    } cases[] = {
        {&kFixtureLanguage, bgi::BLUE}, {&kPlainLanguage, bgi::WHITE}, {nullptr, bgi::WHITE}};
    for (const auto& c : cases) {
        QueueInput("type ab\nkey Enter\n");
        PString out;
        InputDialog(out, kX, kY, kOkX, kCancelX, kButtonsY,
                    {.backColor = bgi::BLUE,
                     .textColor = bgi::WHITE,
                     .mode = kInputAny,
                     .language = c.language},
                    inputPane);
        EXPECT_EQ(bgi::getpixel(kX + 2 + 16, kY + 5), c.caretColor);
    }
}

} // namespace
