// The key-waiting test over a window's backend: a key that arrives while it sleeps.
#include <gtest/gtest.h>

#include "panekit/platform/internal/backend.h"
#include "panekit/platform/system.h"
#include "tests/support/headless_session.h"

namespace {

using platform::KeyStroke;

// A window whose next key comes in while the program sleeps in an idle poll.
struct FakeWindow {
    bool keyWaiting = false;
    bool keyArrivesInIdle = false;
    int idles = 0;
};
FakeWindow fake;

bool FakePollKey(KeyStroke& out) {
    if (!fake.keyWaiting) return false;
    fake.keyWaiting = false;
    out = {'k', 0};
    return true;
}
void FakeReadMouse(int& x, int& y, int& buttons) {
    x = y = buttons = 0;
}
void FakeIdle() {
    ++fake.idles;
    if (fake.keyArrivesInIdle) fake.keyWaiting = true;
}

// Runs with the fake window as the backend and puts the session's own back.
class KeyWaitingTest : public testing::Test {
  protected:
    void SetUp() override {
        ClearInput();
        fake = FakeWindow{};
        backend_ = platform::HeadlessBackend();
        backend_.pollKey = FakePollKey;
        backend_.readMouse = FakeReadMouse;
        backend_.idle = FakeIdle;
        platform::SetActiveBackend(backend_);
    }
    void TearDown() override { platform::SetActiveBackend(platform::HeadlessBackend()); }
    platform::Backend backend_{};
};

TEST_F(KeyWaitingTest, AKeyThatEndsTheIdleWaitIsSeenByThatSameTest) {
    fake.keyArrivesInIdle = true;
    EXPECT_TRUE(dos::KeyPressed()) << "the key woke the sleep: it waits now";
    EXPECT_EQ(fake.idles, 1);
    EXPECT_EQ(dos::ReadKey(), 'k');
}

TEST_F(KeyWaitingTest, NoKeyMeansFalseAfterOneIdleWait) {
    EXPECT_FALSE(dos::KeyPressed());
    EXPECT_EQ(fake.idles, 1);
}

TEST_F(KeyWaitingTest, AKeyAlreadyWaitingIsSeenWithoutSleeping) {
    fake.keyWaiting = true;
    EXPECT_TRUE(dos::KeyPressed());
    EXPECT_EQ(fake.idles, 0);
    EXPECT_EQ(dos::ReadKey(), 'k');
}

} // namespace
