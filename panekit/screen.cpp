#include "panekit/screen.h"

#include <cstdio>

#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"

void StartGraphics(const char* driverDir, Pane& pane) {
    int driver = 0, mode = 0;
    bgi::initgraph(&driver, &mode, driverDir);
    if (bgi::graphresult() != bgi::grOk) {
        std::fprintf(stderr, "graphics did not start: %s\n", platform::OpenFailureReason());
        dos::Halt(9);
    }
    // Closing the window ends the program the way the immediate-exit key does.
    platform::SetQuitHandler(ShutdownScreen);
    ClearScreen(pane);
}

void ClearScreen(Pane& pane) {
    (void)pane;
    bgi::cleardevice();
    bgi::setbkcolor(bgi::BLACK);
}

void ShutdownScreen() {
    bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
    bgi::setcolor(bgi::BLACK);
    int last = bgi::getmaxy();
    for (int i = 0; i <= last / 2; ++i) {
        bgi::line(0, i, bgi::getmaxx(), i);
        bgi::line(0, last - i, bgi::getmaxx(), last - i);
        dos::Delay(2);
    }
    bgi::closegraph();
    dos::Halt(0);
}
