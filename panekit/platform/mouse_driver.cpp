#include "panekit/platform/harness.h"
#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/system.h"

namespace dos {

namespace {

struct MouseDriver {
    int x, y, buttons;
    int minX, maxX, minY, maxY;
    // A scripted click reports its button for one read, then up.
    bool releasePending;
    // The backend's last report: the pointer follows it only when it changes, so a scripted
    // position stays until the real mouse moves.
    int nativeX, nativeY, nativeButtons;
};

MouseDriver mouse = {0,     0, 0, 0, platform::kScreenWidth - 1, 0, platform::kScreenHeight - 1,
                     false, 0, 0, 0};

int Clamp(int v, int low, int high) {
    return v < low ? low : v > high ? high : v;
}

void ClampPosition() {
    mouse.x = Clamp(mouse.x, mouse.minX, mouse.maxX);
    mouse.y = Clamp(mouse.y, mouse.minY, mouse.maxY);
}

// Finds new input: a scripted event, a pending release, or a change the backend reports.
bool ReadNewInput() {
    if (mouse.releasePending) {
        mouse.releasePending = false;
        mouse.buttons = 0;
        return true;
    }
    int x, y, buttons;
    if (platform::TakeScriptMouse(x, y, buttons)) {
        mouse.x = x;
        mouse.y = y;
        mouse.buttons = buttons;
        mouse.releasePending = buttons != 0;
        return true;
    }
    platform::ActiveBackend().readMouse(x, y, buttons);
    if (x == mouse.nativeX && y == mouse.nativeY && buttons == mouse.nativeButtons) return false;
    mouse.nativeX = mouse.x = x;
    mouse.nativeY = mouse.y = y;
    mouse.nativeButtons = mouse.buttons = buttons;
    return true;
}

} // namespace

int MouseReset() {
    if (platform::Options().noMouse) return 0;
    // As a real driver does: pointer in the middle, whole screen, buttons up.
    mouse.minX = mouse.minY = 0;
    mouse.maxX = platform::kScreenWidth - 1;
    mouse.maxY = platform::kScreenHeight - 1;
    mouse.x = platform::kScreenWidth / 2;
    mouse.y = platform::kScreenHeight / 2;
    mouse.buttons = 0;
    mouse.releasePending = false;
    platform::ActiveBackend().readMouse(mouse.nativeX, mouse.nativeY, mouse.nativeButtons);
    return 0xFFFF;
}

void MouseStatus(int& x, int& y, int& buttons) {
    bool fresh = !platform::Options().noMouse && ReadNewInput();
    ClampPosition();
    x = mouse.x;
    y = mouse.y;
    buttons = mouse.buttons;
    if (!fresh) platform::ActiveBackend().idle();
}

void MouseXLimits(int min_x, int max_x) {
    mouse.minX = min_x < max_x ? min_x : max_x;
    mouse.maxX = min_x < max_x ? max_x : min_x;
    ClampPosition();
}

void MouseYLimits(int min_y, int max_y) {
    mouse.minY = min_y < max_y ? min_y : max_y;
    mouse.maxY = min_y < max_y ? max_y : min_y;
    ClampPosition();
}

} // namespace dos
