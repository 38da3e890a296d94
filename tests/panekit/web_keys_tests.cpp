#include <gtest/gtest.h>

#include <string>

#include "panekit/platform/web/web_keys.h"

namespace {

using platform::KeyStroke;
using namespace platform::web;

// One keydown as the page reports it, and the stroke it should give (none: {0, 0}).
struct KeyCase {
    const char* what;
    const char* code;
    const char* key;
    unsigned modifiers;
    KeyStroke expected;
};

std::string Show(bool given, const KeyStroke& s) {
    if (!given) return "none";
    return "{" + std::to_string(s.ch) + "," + std::to_string(s.scan) + "}";
}

void ExpectCases(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        KeyStroke got{0, 0};
        bool given = TranslateKeyDown(c.code, c.key, c.modifiers, got);
        bool expectGiven = c.expected.ch != 0 || c.expected.scan != 0;
        EXPECT_EQ(Show(given, got), Show(expectGiven, c.expected)) << c.what;
    }
}

constexpr unsigned kNone = 0;

TEST(WebKeys, TypedCharactersComeFromTheKeysCharacter) {
    ExpectCases({
        {"a", "KeyA", "a", kNone, {97, 0}},
        {"Shift+a", "KeyA", "A", kModShift, {65, 0}},
        {"z on a QWERTZ layout", "KeyY", "z", kNone, {122, 0}},
        {"space", "Space", " ", kNone, {32, 0}},
        {"digit", "Digit3", "3", kNone, {51, 0}},
        {"comma", "Comma", ",", kNone, {44, 0}},
        {"keypad 8 with Num Lock", "Numpad8", "8", kNone, {56, 0}},
        {"a character the code page lacks", "KeyQ", "й", kNone, {0, 0}},
        {"a dead key", "Quote", "Dead", kNone, {0, 0}},
        {"Shift alone", "ShiftLeft", "Shift", kModShift, {0, 0}},
        {"a composed text of two characters", "KeyA", "ab", kNone, {0, 0}},
    });
}

TEST(WebKeys, PolishLettersTypedDirectlyArriveAsMazoviaBytes) {
    ExpectCases({
        // Linux and Chrome OS report AltGr as a modifier of its own, not as Ctrl or Alt.
        {"AltGr+a on Linux", "KeyA", "ą", kNone, {134, 0}},
        {"AltGr+Shift+z on Linux", "KeyZ", "Ż", kModShift, {161, 0}},
        {"AltGr+l as Ctrl+Alt (Windows)", "KeyL", "ł", kModCtrl | kModAlt, {146, 0}},
        {"AltGr+x as Ctrl+Alt", "KeyX", "ź", kModCtrl | kModAlt, {166, 0}},
        {"Option+a on a Polish Mac", "KeyA", "ą", kModAlt, {134, 0}},
        {"Ctrl+Alt+a with no letter of its own", "KeyA", "a", kModCtrl | kModAlt, {0, 0}},
        {"Ctrl+Alt+1 with no character of its own", "Digit1", "1", kModCtrl | kModAlt, {0, 0}},
        {"AltGr+q as @ (German, Windows)", "KeyQ", "@", kModCtrl | kModAlt, {64, 0}},
    });
}

TEST(WebKeys, CtrlLettersGiveOneToTwentySixByThePhysicalKey) {
    ExpectCases({
        {"Ctrl+A", "KeyA", "a", kModCtrl, {1, 0}},
        {"Ctrl+Q", "KeyQ", "q", kModCtrl, {17, 0}},
        {"Ctrl+Z", "KeyZ", "z", kModCtrl, {26, 0}},
        {"Ctrl+Shift+T", "KeyT", "T", kModCtrl | kModShift, {20, 0}},
        {"Ctrl on the key where AZERTY has a", "KeyQ", "a", kModCtrl, {17, 0}},
        {"Ctrl on a Cyrillic layout", "KeyQ", "й", kModCtrl, {17, 0}},
        {"Ctrl+digit", "Digit1", "1", kModCtrl, {0, 0}},
        {"Ctrl+minus", "Minus", "-", kModCtrl, {0, 0}},
    });
}

TEST(WebKeys, AltLettersGiveZeroAndTheScanCodeOfThePhysicalKey) {
    ExpectCases({
        {"Alt+A", "KeyA", "a", kModAlt, {0, 30}},
        {"Alt+W", "KeyW", "w", kModAlt, {0, 17}},
        {"Shift+Alt+W", "KeyW", "W", kModAlt | kModShift, {0, 17}},
        {"Alt on the key where AZERTY has a", "KeyQ", "a", kModAlt, {0, 16}},
        {"Alt on a Cyrillic layout", "KeyA", "ф", kModAlt, {0, 30}},
        {"Alt+digit", "Digit1", "1", kModAlt, {0, 0}},
    });
}

TEST(WebKeys, NamedKeysGiveTheirCodeWhateverTheModifiers) {
    ExpectCases({
        {"Enter", "Enter", "Enter", kNone, {13, 0}},
        {"keypad Enter", "NumpadEnter", "Enter", kNone, {13, 0}},
        {"Esc", "Escape", "Escape", kNone, {27, 0}},
        {"Tab", "Tab", "Tab", kNone, {9, 0}},
        {"Shift+Tab", "Tab", "Tab", kModShift, {9, 0}},
        {"Backspace", "Backspace", "Backspace", kNone, {8, 0}},
        {"F1", "F1", "F1", kNone, {0, 59}},
        {"F10", "F10", "F10", kNone, {0, 68}},
        {"F11 is the browser's", "F11", "F11", kNone, {0, 0}},
        {"Up", "ArrowUp", "ArrowUp", kNone, {0, 72}},
        {"Down", "ArrowDown", "ArrowDown", kNone, {0, 80}},
        {"Left", "ArrowLeft", "ArrowLeft", kNone, {0, 75}},
        {"Right", "ArrowRight", "ArrowRight", kNone, {0, 77}},
        {"Home", "Home", "Home", kNone, {0, 71}},
        {"End", "End", "End", kNone, {0, 79}},
        {"PgUp", "PageUp", "PageUp", kNone, {0, 73}},
        {"PgDn", "PageDown", "PageDown", kNone, {0, 81}},
        {"Ins", "Insert", "Insert", kNone, {0, 82}},
        {"Del", "Delete", "Delete", kNone, {0, 83}},
        {"Ctrl+Home", "Home", "Home", kModCtrl, {0, 71}},
        {"keypad 8 without Num Lock", "Numpad8", "ArrowUp", kNone, {0, 72}},
        {"keypad . without Num Lock", "NumpadDecimal", "Delete", kNone, {0, 83}},
    });
}

TEST(WebKeys, CmdShortcutsStayTheSystems) {
    ExpectCases({
        {"Cmd+C", "KeyC", "c", kModMeta, {0, 0}},
        {"Cmd+Enter", "Enter", "Enter", kModMeta, {0, 0}},
    });
}

} // namespace
