#include "tests/support/headless_session.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "panekit/platform/graphics.h"
#include "panekit/platform/harness.h"
#include "panekit/platform/headless/headless_backend.h"
#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/script.h"

namespace {

// A test that waits for input nobody queued would otherwise end the run with exit code 3.
void AbortOutOfInput() {
    std::fprintf(stderr,
                 "\n*** The code under test looked for input after the queued input was used up "
                 "(virtual time %lld ms). Queue more with QueueInput().\n",
                 static_cast<long long>(VirtualMs()));
    std::fflush(stderr);
    std::abort();
}

} // namespace

void StartHeadlessSession() {
    static char name[] = "unit_tests";
    static char headless[] = "--headless";
    static char clock[] = "--clock=2024-03-15 10:30:00.00";
    static char* argv[] = {name, headless, clock, nullptr};
    platform::StartPlatform(3, argv, "unit_tests", "test");
    platform::SetOutOfInputHandler(AbortOutOfInput);
    int driver = 0, mode = 0;
    bgi::initgraph(&driver, &mode, "");
}

void QueueInput(const char* script_lines) {
    std::string error;
    if (!platform::QueueScript(script_lines, error)) {
        std::fprintf(stderr, "QueueInput: %s\n", error.c_str());
        std::abort();
    }
}

void ClearInput() {
    platform::ClearScript();
}

bool StartClockWhere(const std::function<bool()>& firstDrawFits) {
    int weekday = 0;
    const int64_t start = platform::ClockNowMs();
    for (int k = 0; k < 200000; ++k) {
        platform::StartClock(platform::CivilTimeAt(start + 10 * k, weekday));
        if (firstDrawFits()) {
            // Started again, so the code under test makes the very draws just tried.
            platform::StartClock(platform::CivilTimeAt(start + 10 * k, weekday));
            return true;
        }
    }
    return false;
}

int64_t VirtualMs() {
    return platform::HeadlessBackend().elapsedMs();
}
