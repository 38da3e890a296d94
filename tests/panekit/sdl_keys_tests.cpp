#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "panekit/platform/sdl/sdl_keys.h"

namespace {

using platform::KeyStroke;
using platform::sdl::KeyQueue;

// One key down as the window reports it, with the text event (if any) of the same pump.
struct KeyPress {
    int32_t keycode;
    SDL_Scancode scancode;
    uint16_t mod;
    const char* text;
};

struct KeyCase {
    const char* what;
    KeyPress press;
    std::vector<KeyStroke> expected;
};

std::vector<KeyStroke> TakeAll(KeyQueue& queue) {
    std::vector<KeyStroke> strokes;
    KeyStroke stroke;
    while (platform::sdl::TakeKeyStroke(stroke, queue))
        strokes.push_back(stroke);
    return strokes;
}

void Press(const KeyPress& press, KeyQueue& queue) {
    platform::sdl::QueueKeyDown(press.keycode, press.scancode, press.mod, false, queue);
    if (press.text) platform::sdl::QueueText(press.text, queue);
}

std::string Show(const std::vector<KeyStroke>& strokes) {
    std::string out;
    // Appended piece by piece: "{" + std::string&& trips a false -Wrestrict in GCC 12.
    for (const KeyStroke& s : strokes) {
        out += '{';
        out += std::to_string(s.ch);
        out += ',';
        out += std::to_string(s.scan);
        out += '}';
    }
    return out;
}

std::vector<KeyStroke> PressInOnePump(const KeyPress& press) {
    KeyQueue queue;
    Press(press, queue);
    platform::sdl::EndKeyPump(queue);
    return TakeAll(queue);
}

void ExpectCases(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases)
        EXPECT_EQ(Show(PressInOnePump(c.press)), Show(c.expected)) << c.what;
}

constexpr uint16_t kNone = KMOD_NONE;
constexpr uint16_t kCtrl = KMOD_LCTRL;
constexpr uint16_t kAlt = KMOD_LALT;
constexpr uint16_t kShift = KMOD_LSHIFT;

TEST(SdlKeys, TypedCharactersComeFromTheTextEvent) {
    ExpectCases({
        {"a", {SDLK_a, SDL_SCANCODE_A, kNone, "a"}, {{97, 0}}},
        {"Shift+a", {SDLK_a, SDL_SCANCODE_A, kShift, "A"}, {{65, 0}}},
        {"z on a QWERTZ layout", {SDLK_z, SDL_SCANCODE_Y, kNone, "z"}, {{122, 0}}},
        {"space", {SDLK_SPACE, SDL_SCANCODE_SPACE, kNone, " "}, {{32, 0}}},
        {"keypad 8 with Num Lock", {SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, "8"}, {{56, 0}}},
        {"a letter key without its text", {SDLK_a, SDL_SCANCODE_A, kNone, nullptr}, {}},
    });
}

TEST(SdlKeys, CtrlLettersGiveOneToTwentySixByThePhysicalKey) {
    ExpectCases({
        {"Ctrl+A", {SDLK_a, SDL_SCANCODE_A, kCtrl, nullptr}, {{1, 0}}},
        {"Ctrl+Q", {SDLK_q, SDL_SCANCODE_Q, KMOD_RCTRL, nullptr}, {{17, 0}}},
        {"Ctrl+Z", {SDLK_z, SDL_SCANCODE_Z, kCtrl, nullptr}, {{26, 0}}},
        {"Ctrl+Shift+T", {SDLK_t, SDL_SCANCODE_T, kCtrl | kShift, nullptr}, {{20, 0}}},
        {"Ctrl on the key where AZERTY has a", {SDLK_a, SDL_SCANCODE_Q, kCtrl, nullptr}, {{17, 0}}},
        {"Ctrl on a Cyrillic layout", {0x0439, SDL_SCANCODE_Q, kCtrl, nullptr}, {{17, 0}}},
        {"Ctrl+digit", {SDLK_1, SDL_SCANCODE_1, kCtrl, "1"}, {}},
    });
}

TEST(SdlKeys, AltLettersGiveZeroAndTheScanCodeOfThePhysicalKey) {
    ExpectCases({
        {"Alt+A", {SDLK_a, SDL_SCANCODE_A, kAlt, nullptr}, {{0, 30}}},
        {"Alt+W", {SDLK_w, SDL_SCANCODE_W, kAlt, nullptr}, {{0, 17}}},
        {"Alt+M", {SDLK_m, SDL_SCANCODE_M, KMOD_RALT, nullptr}, {{0, 50}}},
        // Some systems also deliver the plain letter as text with Alt held.
        {"Alt+W with its own text", {SDLK_w, SDL_SCANCODE_W, kAlt, "w"}, {{0, 17}}},
        {"Shift+Alt+W with its own text", {SDLK_w, SDL_SCANCODE_W, kAlt | kShift, "W"}, {{0, 17}}},
        {"Alt on the key where AZERTY has a", {SDLK_a, SDL_SCANCODE_Q, kAlt, "a"}, {{0, 16}}},
        {"Alt on a Cyrillic layout", {0x0444, SDL_SCANCODE_A, kAlt, "ф"}, {{0, 30}}},
        {"Alt+digit", {SDLK_1, SDL_SCANCODE_1, kAlt, "1"}, {}},
    });
}

TEST(SdlKeys, ExtendedKeysGiveZeroAndTheirScanCode) {
    ExpectCases({
        {"F1", {SDLK_F1, SDL_SCANCODE_F1, kNone, nullptr}, {{0, 59}}},
        {"F5", {SDLK_F5, SDL_SCANCODE_F5, kNone, nullptr}, {{0, 63}}},
        {"F10", {SDLK_F10, SDL_SCANCODE_F10, kNone, nullptr}, {{0, 68}}},
        {"Up", {SDLK_UP, SDL_SCANCODE_UP, kNone, nullptr}, {{0, 72}}},
        {"Down", {SDLK_DOWN, SDL_SCANCODE_DOWN, kNone, nullptr}, {{0, 80}}},
        {"Left", {SDLK_LEFT, SDL_SCANCODE_LEFT, kNone, nullptr}, {{0, 75}}},
        {"Right", {SDLK_RIGHT, SDL_SCANCODE_RIGHT, kNone, nullptr}, {{0, 77}}},
        {"Home", {SDLK_HOME, SDL_SCANCODE_HOME, kNone, nullptr}, {{0, 71}}},
        {"End", {SDLK_END, SDL_SCANCODE_END, kNone, nullptr}, {{0, 79}}},
        {"PgUp", {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kNone, nullptr}, {{0, 73}}},
        {"PgDn", {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kNone, nullptr}, {{0, 81}}},
        {"Ins", {SDLK_INSERT, SDL_SCANCODE_INSERT, kNone, nullptr}, {{0, 82}}},
        {"Del", {SDLK_DELETE, SDL_SCANCODE_DELETE, kNone, nullptr}, {{0, 83}}},
        {"Shift+Down", {SDLK_DOWN, SDL_SCANCODE_DOWN, kShift, nullptr}, {{0, 80}}},
        {"keypad 8 without Num Lock", {SDLK_KP_8, SDL_SCANCODE_KP_8, kNone, nullptr}, {{0, 72}}},
        {"keypad . without Num Lock",
         {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, kNone, nullptr},
         {{0, 83}}},
    });
}

TEST(SdlKeys, ControlKeysGiveTheirCharacter) {
    ExpectCases({
        {"Enter", {SDLK_RETURN, SDL_SCANCODE_RETURN, kNone, nullptr}, {{13, 0}}},
        {"keypad Enter", {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, kNone, nullptr}, {{13, 0}}},
        {"Esc", {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, kNone, nullptr}, {{27, 0}}},
        {"Tab", {SDLK_TAB, SDL_SCANCODE_TAB, kNone, nullptr}, {{9, 0}}},
        {"Backspace", {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, kNone, nullptr}, {{8, 0}}},
    });
}

TEST(SdlKeys, AltGrTextWinsOverTheCombination) {
    ExpectCases({
        {"AltGr+a as right Alt", {SDLK_a, SDL_SCANCODE_A, KMOD_RALT, "ą"}, {{134, 0}}},
        {"AltGr+a as Ctrl+Alt", {SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL | KMOD_RALT, "ą"}, {{134, 0}}},
        {"Shift+AltGr+a", {SDLK_a, SDL_SCANCODE_A, KMOD_RALT | kShift, "Ą"}, {{143, 0}}},
        {"AltGr+l", {SDLK_l, SDL_SCANCODE_L, KMOD_RALT, "ł"}, {{146, 0}}},
        {"Ctrl+Alt+x typing ź", {SDLK_x, SDL_SCANCODE_X, kCtrl | kAlt, "ź"}, {{166, 0}}},
        {"AltGr+q on a German layout", {SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, "@"}, {{64, 0}}},
        {"AltGr+7 on a German layout", {SDLK_7, SDL_SCANCODE_7, kCtrl | kAlt, "{"}, {{123, 0}}},
        {"AltGr typing what the code page lacks", {SDLK_e, SDL_SCANCODE_E, KMOD_RALT, "€"}, {}},
        {"AltGr+a in mode-switch form", {SDLK_a, SDL_SCANCODE_A, KMOD_MODE, "ą"}, {{134, 0}}},
        {"Ctrl+Alt+Q typing nothing", {SDLK_q, SDL_SCANCODE_Q, kCtrl | kAlt, nullptr}, {}},
    });
}

TEST(SdlKeys, KeysThatGiveNothing) {
    ExpectCases({
        {"Shift alone", {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, kShift, nullptr}, {}},
        {"Ctrl alone", {SDLK_LCTRL, SDL_SCANCODE_LCTRL, kCtrl, nullptr}, {}},
        {"Alt alone", {SDLK_LALT, SDL_SCANCODE_LALT, kAlt, nullptr}, {}},
        {"Caps Lock", {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, kNone, nullptr}, {}},
        {"F11", {SDLK_F11, SDL_SCANCODE_F11, kNone, nullptr}, {}},
        {"F12", {SDLK_F12, SDL_SCANCODE_F12, kNone, nullptr}, {}},
        {"Print Screen", {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, kNone, nullptr}, {}},
    });
}

TEST(SdlKeys, AltEnterIsTheFullscreenToggleNotAKey) {
    EXPECT_TRUE(platform::sdl::IsFullscreenToggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(platform::sdl::IsFullscreenToggle(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(platform::sdl::IsFullscreenToggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(platform::sdl::IsFullscreenToggle(SDLK_RETURN, KMOD_LCTRL));
    EXPECT_FALSE(platform::sdl::IsFullscreenToggle(SDLK_a, KMOD_LALT));
}

TEST(SdlKeys, TextWithoutAKeyDownIsTypedInPolish) {
    // An input method or a paste hands over whole texts.
    KeyQueue queue;
    platform::sdl::QueueText("zażółć €1", queue);
    platform::sdl::EndKeyPump(queue);
    EXPECT_EQ(
        Show(TakeAll(queue)),
        Show({{'z', 0}, {'a', 0}, {167, 0}, {162, 0}, {146, 0}, {141, 0}, {' ', 0}, {'1', 0}}));
}

TEST(SdlKeys, KeysOfOnePumpKeepTheirOrder) {
    // Given several key downs before the pump ends
    KeyQueue queue;
    Press({SDLK_q, SDL_SCANCODE_Q, kCtrl, nullptr}, queue);
    Press({SDLK_a, SDL_SCANCODE_A, kNone, "a"}, queue);
    Press({SDLK_w, SDL_SCANCODE_W, kAlt, "w"}, queue);
    Press({SDLK_RETURN, SDL_SCANCODE_RETURN, kNone, nullptr}, queue);
    Press({SDLK_a, SDL_SCANCODE_A, KMOD_RALT, "ą"}, queue);
    Press({SDLK_x, SDL_SCANCODE_X, kAlt, nullptr}, queue);
    // When it ends, then the held Alt+X comes out last and nothing is lost or doubled
    platform::sdl::EndKeyPump(queue);
    EXPECT_EQ(Show(TakeAll(queue)), Show({{17, 0}, {97, 0}, {0, 17}, {13, 0}, {134, 0}, {0, 45}}));
}

TEST(SdlKeys, TextOfALaterPumpIsNotTakenForAnEarlierAltKey) {
    KeyQueue queue;
    Press({SDLK_w, SDL_SCANCODE_W, kAlt, nullptr}, queue);
    platform::sdl::EndKeyPump(queue);
    platform::sdl::QueueText("ą", queue);
    platform::sdl::EndKeyPump(queue);
    EXPECT_EQ(Show(TakeAll(queue)), Show({{0, 17}, {134, 0}}));
}

TEST(SdlKeys, TheQueueWrapsAroundAndDropsTheNewestWhenFull) {
    KeyQueue queue;
    std::vector<KeyStroke> taken;
    // Rounds of typing and reading move the ring's start past its end several times.
    constexpr int kPerRound = platform::sdl::kKeyQueueLength - 2;
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < kPerRound; ++i)
            platform::sdl::QueueText(std::string(1, 'a' + (i % 26)).c_str(), queue);
        for (KeyStroke s : TakeAll(queue))
            taken.push_back(s);
    }
    ASSERT_EQ(taken.size(), 12u * kPerRound);
    for (size_t i = 0; i < taken.size(); ++i)
        ASSERT_EQ(taken[i].ch, 'a' + (i % kPerRound) % 26) << i;

    for (int i = 0; i < platform::sdl::kKeyQueueLength + 10; ++i)
        platform::sdl::QueueText(i < platform::sdl::kKeyQueueLength ? "x" : "y", queue);
    std::vector<KeyStroke> full = TakeAll(queue);
    ASSERT_EQ(full.size(), static_cast<size_t>(platform::sdl::kKeyQueueLength));
    for (const KeyStroke& s : full)
        EXPECT_EQ(s.ch, 'x');
}

TEST(SdlKeys, TheQueueHoldsAsManyKeysAsAPcKeyboardBufferAndStillTakesEsc) {
    KeyQueue queue;
    for (int i = 0; i < 20; ++i)
        platform::sdl::QueueText("x", queue);
    platform::sdl::QueueKeyDown(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, kNone, false, queue);
    std::vector<KeyStroke> strokes = TakeAll(queue);
    ASSERT_EQ(strokes.size(), 16u) << "15 keys, and Esc";
    EXPECT_EQ(strokes.back().ch, 27);
}

// One event of a key held down: its first press, the system's repeats, and its release.
struct HeldEvent {
    enum Kind { kDown, kRepeat, kUp, kRead } kind;
    int32_t keycode;
    SDL_Scancode scancode;
    uint16_t mod;
    const char* text;
};

TEST(SdlKeys, RepeatsOfAHeldKeyNeverPileUpAndStopWhenItIsReleased) {
    using E = HeldEvent;
    const E downDown = {E::kDown, SDLK_DOWN, SDL_SCANCODE_DOWN, kNone, nullptr};
    const E downRepeat = {E::kRepeat, SDLK_DOWN, SDL_SCANCODE_DOWN, kNone, nullptr};
    const E downUp = {E::kUp, SDLK_DOWN, SDL_SCANCODE_DOWN, kNone, nullptr};
    const E read = {E::kRead, 0, SDL_SCANCODE_UNKNOWN, kNone, nullptr};
    const E escDown = {E::kDown, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, kNone, nullptr};
    const E xDown = {E::kDown, SDLK_x, SDL_SCANCODE_X, kNone, "x"};
    const E xRepeat = {E::kRepeat, SDLK_x, SDL_SCANCODE_X, kNone, "x"};
    const E xUp = {E::kUp, SDLK_x, SDL_SCANCODE_X, kNone, nullptr};
    const E ctrlQRepeat = {E::kRepeat, SDLK_q, SDL_SCANCODE_Q, kCtrl, nullptr};
    const KeyStroke down = {0, 80}, x = {'x', 0};
    struct Case {
        const char* what;
        std::vector<HeldEvent> events;
        std::vector<KeyStroke> read; // what the reads and the queue's rest give, in order
    } cases[] = {
        {"repeats while the screen is busy leave one step",
         {downDown, downRepeat, downRepeat, downRepeat},
         {down}},
        {"a repeat into an empty queue is taken",
         {downDown, read, downRepeat, downRepeat, read, downRepeat},
         {down, down, down}},
        {"released: the repeat not yet read is dropped",
         {downDown, read, downRepeat, downUp},
         {down}},
        {"released: its first press stays", {downDown, downUp}, {down}},
        {"Esc after the release is the next key",
         {downDown, read, downRepeat, downUp, escDown},
         {down, {27, 0}}},
        {"Esc while held waits behind one step only",
         {downDown, read, downRepeat, escDown, downRepeat, downRepeat},
         {down, down, {27, 0}}},
        {"keys pressed once are all kept",
         {xDown, downDown, xDown, escDown},
         {x, down, x, {27, 0}}},
        {"a held letter's repeated text does not pile up",
         {xDown, xRepeat, xRepeat, read, xRepeat, xUp},
         {x}},
        {"a held Ctrl+Q repeats no more than one waiting", {downDown, ctrlQRepeat}, {down}},
        {"another key's release keeps the repeat", {downDown, read, downRepeat, xUp}, {down, down}},
    };
    for (const Case& c : cases) {
        KeyQueue queue;
        std::vector<KeyStroke> got;
        for (const HeldEvent& e : c.events) {
            if (e.kind == E::kRead) {
                platform::sdl::EndKeyPump(queue);
                KeyStroke s;
                if (platform::sdl::TakeKeyStroke(s, queue)) got.push_back(s);
            } else if (e.kind == E::kUp) {
                platform::sdl::QueueKeyUp(e.keycode, queue);
            } else {
                platform::sdl::QueueKeyDown(e.keycode, e.scancode, e.mod, e.kind == E::kRepeat,
                                            queue);
                if (e.text) platform::sdl::QueueText(e.text, queue);
            }
        }
        platform::sdl::EndKeyPump(queue);
        for (KeyStroke s : TakeAll(queue))
            got.push_back(s);
        EXPECT_EQ(Show(got), Show(c.read)) << c.what;
    }
}

} // namespace
