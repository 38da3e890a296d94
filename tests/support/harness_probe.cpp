// A tiny program for whole-process harness tests: draws, waits and echoes its input.
//
// Start: screen colour 1 with a text, a 500 ms wait, then colour 2. Then it polls the mouse
// and/or the keyboard (PROBE_POLL=keys|mouse, default both) and prints each event with the
// elapsed time. Keys: a digit fills the screen with that colour, 'w' waits 300 ms, 'd' prints
// the date and time, 'r' prints three random numbers, 'x' ends with exit code 5, 'b' waits
// 1 ms after 1 ms for ever (until a signal ends the run).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "panekit/platform/graphics.h"
#include "panekit/platform/harness.h"
#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/system.h"

namespace {

void FillScreen(int color) {
    std::memset(platform::PagePixels(0), color, platform::kScreenWidth * platform::kScreenHeight);
    platform::MarkVisibleChanged();
}

long long Elapsed() {
    return static_cast<long long>(platform::ActiveBackend().elapsedMs());
}

void ActOnKey(uint8_t ch) {
    if (ch >= '0' && ch <= '9') {
        FillScreen(ch - '0');
    } else if (ch == 'w') {
        dos::Delay(300);
    } else if (ch == 'd') {
        dos::Date d = dos::GetDate();
        dos::Time t = dos::GetTime();
        std::printf("date %04d-%02d-%02d %d time %02d:%02d:%02d.%02d\n", d.year, d.month, d.day,
                    d.dayOfWeek, t.hour, t.minute, t.second, t.hundredths);
    } else if (ch == 'r') {
        dos::Randomize();
        unsigned a = dos::Random(1000), b = dos::Random(1000), c = dos::Random(1000);
        std::printf("random %u %u %u\n", a, b, c);
    } else if (ch == 'x') {
        dos::Halt(5);
    } else if (ch == 'b') {
        for (;;)
            dos::Delay(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    platform::StartPlatform(argc, argv, "harness_probe", "0.1");
    int driver = 0, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    if (bgi::graphresult() != bgi::grOk) dos::Halt(9);

    FillScreen(1);
    bgi::setcolor(bgi::YELLOW);
    bgi::outtextxy(8, 8, "probe \"x\" \\ \xA7");
    dos::Delay(500);
    FillScreen(2);

    std::printf("mouse %s\n", dos::MouseReset() != 0 ? "yes" : "no");
    const char* poll = std::getenv("PROBE_POLL");
    bool keys = !poll || std::strcmp(poll, "mouse") != 0;
    bool mouse = !poll || std::strcmp(poll, "keys") != 0;
    int lastX = -1, lastY = -1, lastButtons = -1;
    for (;;) {
        if (mouse) {
            int x, y, b;
            dos::MouseStatus(x, y, b);
            if (x != lastX || y != lastY || b != lastButtons)
                std::printf("t=%lld mouse %d %d %d\n", Elapsed(), x, y, b);
            lastX = x;
            lastY = y;
            lastButtons = b;
        }
        if (keys && dos::KeyPressed()) {
            uint8_t ch = dos::ReadKey();
            uint8_t scan = ch == 0 ? dos::ReadKey() : 0;
            std::printf("t=%lld key %d %d\n", Elapsed(), ch, scan);
            ActOnKey(ch);
        }
    }
}
