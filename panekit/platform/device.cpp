// Starting and stopping the device, viewports, pages and the mode's facts.
#include <cstring>

#include "panekit/platform/graphics.h"
#include "panekit/platform/harness.h"
#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/framebuffer.h"

namespace platform {

namespace {
char failureReason[256] = "";
int lastResult = bgi::grOk;
bool deviceOpen = false;
} // namespace

const char* OpenFailureReason() {
    return failureReason;
}

void SetGraphResult(int result) {
    lastResult = result;
}

} // namespace platform

namespace bgi {

using platform::Draw;

void initgraph(int* driver, int* mode, const char* path) {
    (void)path;
    if (!platform::deviceOpen) {
        platform::failureReason[0] = '\0';
        if (!platform::ActiveBackend().open(platform::Options(), platform::failureReason,
                                            sizeof platform::failureReason)) {
            platform::lastResult = grNotDetected;
            return;
        }
        platform::deviceOpen = true;
    }
    if (driver) *driver = 9; // VGA
    if (mode) *mode = 2;     // 640 x 480, 16 colours
    auto& s = Draw();
    s = platform::DrawState{0, 15, 1, 15, 0, 0, 1, 0, 0, 639, 479, true, 0, 0};
    for (int page = 0; page < platform::kPageCount; ++page)
        std::memset(platform::PagePixels(page), 0,
                    platform::kScreenWidth * platform::kScreenHeight);
    platform::MarkVisibleChanged();
    platform::lastResult = grOk;
}

int graphresult() {
    int result = platform::lastResult;
    platform::lastResult = grOk;
    return result;
}

// The window stays until the program ends, so the end-of-run screenshot still sees the screen.
void closegraph() {}

void cleardevice() {
    auto& s = Draw();
    std::memset(platform::PagePixels(s.activePage), 0,
                platform::kScreenWidth * platform::kScreenHeight);
    if (s.activePage == 0) platform::MarkVisibleChanged();
    s.penX = s.penY = 0;
}

// Only colour 0 is ever used as the background.
void setbkcolor(Color color) {
    (void)color;
}

int getmaxx() {
    return platform::kScreenWidth - 1;
}
int getmaxy() {
    return platform::kScreenHeight - 1;
}
int getmaxcolor() {
    return 15;
}
int getgraphmode() {
    return 2;
}

const char* getmodename(int mode) {
    return mode == 2 ? "640 x 480 VGA" : "unknown mode";
}

void setviewport(int left, int top, int right, int bottom, int clip) {
    auto& s = Draw();
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > getmaxx()) right = getmaxx();
    if (bottom > getmaxy()) bottom = getmaxy();
    if (left > right || top > bottom) return;
    s.viewLeft = left;
    s.viewTop = top;
    s.viewRight = right;
    s.viewBottom = bottom;
    s.viewClip = clip != 0;
    s.penX = s.penY = 0;
}

void getviewsettings(viewporttype* viewport) {
    const auto& s = Draw();
    *viewport = {s.viewLeft, s.viewTop, s.viewRight, s.viewBottom, s.viewClip ? 1 : 0};
}

void clearviewport() {
    const auto& s = Draw();
    uint8_t* page = platform::PagePixels(s.activePage);
    for (int y = s.viewTop; y <= s.viewBottom; ++y)
        std::memset(page + y * platform::kScreenWidth + s.viewLeft, 0,
                    s.viewRight - s.viewLeft + 1);
    if (s.activePage == 0) platform::MarkVisibleChanged();
    Draw().penX = Draw().penY = 0;
}

void setactivepage(int page) {
    Draw().activePage = page & 1;
}

} // namespace bgi
