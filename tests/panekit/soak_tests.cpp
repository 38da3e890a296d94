// Both programs under seeded random input: every run ends normally, with nothing on stderr, no
// hang and no data file changed (the long runs are the soak bench's).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "panekit/platform/internal/script.h"
#include "tests/support/soak.h"

namespace {

struct SoakCase {
    const char* name;
    const char* program;
    const char* dataFolder;
    const char* startKeys;
};

const SoakCase kCases[] = {
    {"mathpad", MATHPAD_PATH, "", ""},
    {"chempad", CHEMPAD_PATH, CHEMPAD_RUN_DIR, "key Space\nkey Enter\n"},
};

TEST(Soak, TenThousandRandomEventsLeaveEachProgramWholeAndItsFilesUnchanged) {
    for (const SoakCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SoakSetup setup;
        setup.program = c.program;
        setup.dataFolder = c.dataFolder;
        setup.startKeys = c.startKeys;
        setup.seed = 15;
        const SoakReport report = Soak(setup);
        EXPECT_EQ(report.failure, "");
        EXPECT_GE(report.eventsFed, setup.events);
        std::printf("%s: %ld events in %d runs\n", c.name, report.eventsFed, report.runs);
    }
}

// The probe ends with exit code 5 on "x", which random keys press sooner or later.
TEST(Soak, ARunThatEndsBadlyIsReportedWithItsSeed) {
    SoakSetup setup;
    setup.program = HARNESS_PROBE_PATH;
    setup.events = 3000;
    setup.keepFailedRun = false;
    const SoakReport report = Soak(setup);
    EXPECT_EQ(report.failure.rfind("crash: exit code 5 (run seed ", 0), 0u) << report.failure;
    EXPECT_EQ(report.failure.back(), ')') << "nothing kept";
    EXPECT_LT(report.eventsFed, setup.events);
}

TEST(Soak, ARandomScriptIsTheSameForTheSameSeedAndHoldsTheEventsAsked) {
    EXPECT_EQ(RandomScript(7, 500), RandomScript(7, 500));
    EXPECT_NE(RandomScript(7, 500), RandomScript(8, 500));
    for (int events : {1, 7, 500, 2000}) {
        std::string error;
        ASSERT_TRUE(platform::QueueScript(RandomScript(events, events), error)) << error;
        EXPECT_EQ(platform::ScriptEventsLeft(), events);
        platform::ClearScript();
    }
}

} // namespace
