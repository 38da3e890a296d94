// The kit's waiting loop on queued input: the order of idle work, mouse polls and key tests,
// what each handler's answer does to the pass, and how keys are read.
#include <gtest/gtest.h>

#include <string>

#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

// The handlers' answers for their first call and for every later one.
struct Answers {
    LoopStep idleFirst = LoopStep::kWaitOn, idleLater = LoopStep::kWaitOn;
    LoopStep clickFirst = LoopStep::kWaitOn, clickLater = LoopStep::kWaitOn;
    // The key whose handler ends the wait; 0: every key ends it.
    int doneKey = 0;
};

class ModalLoopTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        savedPresent = MousePresent;
        MousePresent = 1;
    }
    void TearDown() override {
        MousePresent = savedPresent;
        ClearInput();
    }

    // Runs the loop on the script and logs every handler call: "i" idle, "c" click (with the
    // buttons the poll saw), "k" and the key handed over.
    std::string Run(const char* script, const ModalLoopOptions& options, const Answers& a) {
        // Nothing left over from the case before: no keys, no click's pending release.
        ClearInput();
        const uint8_t present = MousePresent;
        MouseReset();
        MousePresent = present;
        QueueInput(script);
        std::string log;
        int idles = 0, clicks = 0;
        RunModalLoop(
            options,
            [&] {
                log += "i ";
                return ++idles == 1 ? a.idleFirst : a.idleLater;
            },
            [&] {
                log += "c" + std::to_string(MouseButtons) + " ";
                return ++clicks == 1 ? a.clickFirst : a.clickLater;
            },
            [&](int k) {
                log += "k" + std::to_string(k) + " ";
                return a.doneKey == 0 || k == a.doneKey ? LoopStep::kDone : LoopStep::kWaitOn;
            });
        return log;
    }

    uint8_t savedPresent = 0;
};

TEST_F(ModalLoopTest, EachOrderPollsAndTestsKeysAsItsScreensWereBuilt) {
    const struct {
        const char* name;
        const char* script;
        ModalLoopOptions options;
        Answers answers;
        const char* log;
    } cases[] = {
        // A waiting key: the mouse-first pass still runs its idle work and poll first.
        {"mouse first, key waiting", "key a\n", {}, {}, "i c0 k65 "},
        {"key first, key waiting", "key a\n", {.order = LoopOrder::kKeyFirst}, {}, "k65 "},
        // The click is taken by the first poll; the key test of the same pass follows it.
        {"mouse first, click then key", "click 5 5\nkey a\n", {}, {}, "i c1 k65 "},
        {"key first, click then key",
         "click 5 5\nkey a\n",
         {.order = LoopOrder::kKeyFirst},
         {},
         "i c1 k65 "},
        {"a click that ends the wait leaves the key",
         "click 5 5\nkey a\n",
         {},
         {.clickFirst = LoopStep::kDone},
         "i c1 "},
        {"an acting click skips the key test of its pass",
         "click 5 5\nkey a\n",
         {},
         {.clickFirst = LoopStep::kNextPass, .clickLater = LoopStep::kDone},
         "i c1 i c0 "},
        {"idle work that ends the wait polls nothing",
         "key a\n",
         {},
         {.idleFirst = LoopStep::kDone},
         "i "},
        {"keys alone: the mouse is never polled",
         "key a\n",
         {.withMouse = false},
         {.clickFirst = LoopStep::kDone},
         "i k65 "},
        {"a key that does not end the wait",
         "key a\nkey b\n",
         {.keys = LoopKeys::kCode},
         {.doneKey = 'b'},
         "i c0 k97 i c0 k98 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.script, c.options, c.answers), c.log);
    }
}

TEST_F(ModalLoopTest, WithoutAMouseNoPassPolls) {
    MousePresent = 0;
    EXPECT_EQ(Run("key a\n", {}, {}), "i k65 ");
    EXPECT_EQ(Run("key a\n", {.order = LoopOrder::kKeyFirst}, {}), "k65 ");
}

TEST_F(ModalLoopTest, KeysAreReadAsCodesOrUpperCase) {
    const struct {
        const char* script;
        LoopKeys keys;
        const char* log;
    } cases[] = {
        {"key a\n", LoopKeys::kCode, "k97 "},      {"key a\n", LoopKeys::kUpper, "k65 "},
        {"key Up\n", LoopKeys::kCode, "k372 "},    {"key Up\n", LoopKeys::kUpper, "k72 "},
        {"key Alt+W\n", LoopKeys::kCode, "k317 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(c.script, {.order = LoopOrder::kKeyFirst, .keys = c.keys}, {}), c.log);
    }
}

} // namespace
