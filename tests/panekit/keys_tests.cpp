#include <gtest/gtest.h>

#include "panekit/keys.h"
#include "panekit/platform/system.h"
#include "tests/support/headless_session.h"

namespace {

Pane pane;

TEST(HotKeys, MatchTheLetterAfterTheAmpersandIgnoringCaptionCase) {
    const struct {
        PString caption;
        int key;
        int expected;
    } cases[] = {
        // The key itself is not upper-cased: 'r' misses "T&rygonometria...".
        {"T&rygonometria..."_mz, 'R', 1},
        {"T&rygonometria..."_mz, 'r', 0},
        {"Trygonometria"_mz, 'T', 0},
        {"&0. Trójkąt"_mz, '0', 1},
        {"N&!..."_mz, '!', 1},
        {"Wz&ory..."_mz, 'O', 1},
        {"Wz&ory..."_mz, 'Z', 0},
        {""_mz, 'A', 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHotKey(c.caption, c.key, pane), c.expected) << c.key;
        EXPECT_EQ(HotKeyCode(c.caption, c.key, pane), c.expected ? c.key : 0);
    }
}

TEST(HotKeys, AltCodesComeFromTheHotLetterScanCode) {
    const struct {
        PString caption;
        int expected;
    } cases[] = {
        {"&Cancel"_mz, 346}, {"O&K!"_mz, 337},   {"&Main"_mz, 350}, {"&OK"_mz, 324},
        {"&Anuluj"_mz, 330}, {"&0. Koło"_mz, 0}, {"Bez"_mz, 0},     {""_mz, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AltKeyOf(c.caption, pane), c.expected);
}

TEST(Keys, UpCaseTouchesOnlyAsciiLetters) {
    EXPECT_EQ(UpCaseChar('a'), 'A');
    EXPECT_EQ(UpCaseChar('z'), 'Z');
    EXPECT_EQ(UpCaseChar('A'), 'A');
    EXPECT_EQ(UpCaseChar('{'), '{');
    EXPECT_EQ(UpCaseChar(134), 134); // ą stays
    PString out;
    UpperText(out, "abc ąż"_mz);
    EXPECT_EQ(out, "ABC ąż"_mz);
}

TEST(Keys, ReadersTurnExtendedKeysIntoCodes) {
    const struct {
        const char* script;
        int code, upper;
    } cases[] = {
        {"key a\n", 'a', 'A'},    {"key Up\n", 372, 72},    {"key F1\n", 359, 59},
        {"key Alt+W\n", 317, 17}, {"key Ctrl+Q\n", 17, 17}, {"key Enter\n", 13, 13},
        {"key Del\n", 383, 83},   {"key Alt+Q\n", 316, 16}, {"key PgDn\n", 381, 81},
    };
    for (const auto& c : cases) {
        QueueInput(c.script);
        EXPECT_EQ(ReadKeyCode(), c.code) << c.script;
        QueueInput(c.script);
        EXPECT_EQ(ReadKeyUpper(), c.upper) << c.script;
    }
}

TEST(Keys, LockKeysReplaceTheWholeFlagByte) {
    dos::SetKeyboardFlags(0x0F);
    SetLockKeys(1, 0, 5, 0, pane);
    EXPECT_EQ(dos::KeyboardFlags(), 128 + 32);
    SetLockKeys(0, 1, 0, 1, pane);
    EXPECT_EQ(dos::KeyboardFlags(), 64 + 16);
}

} // namespace
