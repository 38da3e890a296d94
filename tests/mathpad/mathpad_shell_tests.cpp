// mathpad's teacher password dialog on the headless backend.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mathpad/shell/password.h"
#include "panekit/mouse.h"
#include "tests/support/headless_session.h"
#include "tests/support/trace_capture.h"

namespace {

class TeacherPasswordTest : public testing::Test {
protected:
    void SetUp() override {
        unsetenv("MATHPAD_TEACHER_PASSWORD");
        InitMouse();
        HideMouse();
    }
    void TearDown() override {
        unsetenv("MATHPAD_TEACHER_PASSWORD");
        MousePresent = 0;
    }

    static uint8_t Ask(const char* script) {
        QueueInput(script);
        return AskTeacherPassword(99, 44);
    }
};

TEST_F(TeacherPasswordTest, OnlyTheShippedValueOpensTeacherMode) {
    const struct {
        const char* script;
        uint8_t expected;
    } cases[] = {
        {"type pitagor\nkey Enter\n", 1},
        {"type pitagor\nclick 170 130\n", 1},  // a click on "&OK"
        {"type Pitagor\nkey Enter\n", 0},      // case counts
        {"type pitago\nkey Enter\n", 0},
        {"type pitagorr\nkey Enter\n", 0},
        {"type pitagor\nkey Esc\n", 0},
        {"type pitagor\nkey Alt+A\n", 0},      // "&Anuluj"
        {"key Enter\n", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(c.script), c.expected) << c.script;
}

TEST_F(TeacherPasswordTest, TheSettingReplacesTheShippedValue) {
    setenv("MATHPAD_TEACHER_PASSWORD", "Tajne-9", 1);
    EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 0);
    EXPECT_EQ(Ask("type Tajne-9\nkey Enter\n"), 1);
}

TEST_F(TeacherPasswordTest, ASettingNobodyCouldTypeLeavesTheShippedValueInForce) {
    const std::string longest(29, 'k');
    const struct {
        std::string setting;
        bool used;
    } cases[] = {
        {longest, true},
        {longest + "k", false}, // one more than the field holds
        {"zażółć", false},      // mathpad's field takes no Polish letters
        {"tab\there", false},
        {"tilde~", false},
        {"snow☃", false},       // no Mazovia byte at all
    };
    for (const auto& c : cases) {
        setenv("MATHPAD_TEACHER_PASSWORD", c.setting.c_str(), 1);
        EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), c.used ? 0 : 1) << c.setting;
        if (c.used) {
            EXPECT_EQ(Ask(("type " + c.setting + "\nkey Enter\n").c_str()), 1);
        }
    }
}

TEST_F(TeacherPasswordTest, AnEmptySettingNeverLetsAnEmptyEntryThrough) {
    setenv("MATHPAD_TEACHER_PASSWORD", "", 1);
    EXPECT_EQ(Ask("key Esc\n"), 0);
    EXPECT_EQ(Ask("key Enter\n"), 0);
    EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 1);
}

TEST_F(TeacherPasswordTest, TheTypedPasswordNeverReachesTheTrace) {
    std::vector<std::string> lines =
        TraceLinesOf([] { EXPECT_EQ(Ask("type pitagor\nkey Enter\n"), 1); });
    bool stars = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("pitagor"), std::string::npos) << line;
        stars |= line.find("\"*******\"") != std::string::npos;
    }
    EXPECT_TRUE(stars);
}

} // namespace
