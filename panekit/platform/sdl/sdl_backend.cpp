#include "panekit/platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno> // program_invocation_short_name
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "panekit/platform/harness.h"
#include "panekit/platform/internal/frame_pacing.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/window_layout.h"
#include "panekit/platform/sdl/present_log.h"
#include "panekit/platform/sdl/sdl_keys.h"
#include "panekit/platform/sdl/sdl_present.h"

namespace platform {

namespace {

constexpr uint32_t kClickHoldMs = 100; // a click shorter than a poll interval is still seen

struct Window {
    SDL_Window* window = nullptr;
    FramePacing pacing;
    int pressedButtons = 0; // went down since the last mouse read
    int heldButtons = 0;    // down now, as the events tell
    bool eventSeen = false; // a pump took an event in since the last idle
    uint32_t pressedAtMs = 0;
    bool quitRequested = false;
    bool quitSent = false;
    sdl::KeyQueue keys;
};

Window win;
bool clockStarted = false;
uint64_t clockBaseMs = 0;

// The clock starts at its first use, before or at open, so it never jumps back.
uint64_t NowMs() {
    uint64_t now = SDL_GetTicks64();
    if (!clockStarted) {
        clockStarted = true;
        clockBaseMs = now;
    }
    return now - clockBaseMs;
}

// The window is titled by the program's own name.
const char* ProgramName() {
#if defined(__GLIBC__)
    return program_invocation_short_name;
#else
    return "panekit";
#endif
}

void Close() {
    sdl::ClosePresenter();
    sdl::ClosePresentLog();
    if (win.window) SDL_DestroyWindow(win.window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    win = Window{};
}

bool FailOpen(const char* step, char* why, int why_len) {
    std::snprintf(why, static_cast<size_t>(why_len), "%s: %s", step, SDL_GetError());
    Close();
    return false;
}

// The usable area of the first display (the whole screen when the system does not say).
SDL_Rect UsableArea() {
    SDL_Rect area = {0, 0, kScreenWidth, kScreenHeight};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) SDL_GetDisplayBounds(0, &area);
    return area;
}

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// A window manager that has not framed the window yet reports nothing: no borders.
Borders BordersOf(SDL_Window* window) {
    Borders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
}

// Sized at the scale that fits with its borders and centred in the usable area, title bar
// included, so no corner of it starts off the screen.
int PlaceWindow(SDL_Window* window, int requested_scale) {
    SDL_Rect area = UsableArea();
    Borders b = BordersOf(window);
    int frameW = b.left + b.right, frameH = b.top + b.bottom;
    int scale = OpeningScale(requested_scale, area.w, area.h, frameW, frameH);
    int w = kScreenWidth * scale, h = kScreenHeight * scale;
    int x = area.x + b.left + std::max(0, (area.w - w - frameW) / 2);
    int y = area.y + b.top + std::max(0, (area.h - h - frameH) / 2);
    SDL_SetWindowSize(window, w, h);
    SDL_SetWindowPosition(window, x, y);
    return scale;
}

bool HasBorders(SDL_Window* window) {
    Borders b = BordersOf(window);
    return b.top || b.left || b.bottom || b.right;
}

int64_t Now() {
    return static_cast<int64_t>(NowMs());
}

// A write that left every pixel as it was sends no frame.
void Present() {
    if (sdl::PresentChanges()) sdl::LogPresent();
    NotePresented(Now(), win.pacing);
}

void PresentIfDue() {
    if (FrameDue(Now(), win.pacing)) Present();
}

void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(win.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    sdl::InvalidatePresenter();
    PresentWanted(win.pacing);
}

int ButtonBit(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return 1;
    if (button == SDL_BUTTON_RIGHT) return 2;
    return 0;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        sdl::InvalidatePresenter();
        PresentWanted(win.pacing);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        win.quitRequested = true;
        break;
    default:
        break;
    }
}

void PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        win.eventSeen = true;
        switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keysym& key = event.key.keysym;
            if (sdl::IsFullscreenToggle(key.sym, key.mod)) {
                if (!event.key.repeat) ToggleFullscreen();
            } else {
                sdl::QueueKeyDown(key.sym, key.scancode, key.mod, event.key.repeat != 0, win.keys);
                sdl::LogKey();
            }
            break;
        }
        case SDL_KEYUP:
            sdl::QueueKeyUp(event.key.keysym.sym, win.keys);
            break;
        case SDL_TEXTINPUT:
            sdl::QueueText(event.text.text, win.keys);
            break;
        case SDL_MOUSEBUTTONDOWN:
            win.pressedButtons |= ButtonBit(event.button.button);
            win.heldButtons |= ButtonBit(event.button.button);
            win.pressedAtMs = event.button.timestamp;
            break;
        case SDL_MOUSEBUTTONUP:
            win.heldButtons &= ~ButtonBit(event.button.button);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_QUIT:
            win.quitRequested = true;
            break;
        default:
            break;
        }
    }
    sdl::EndKeyPump(win.keys);
    // Asked once: the quit handler itself waits and pumps while it closes the screen.
    if (win.quitRequested && !win.quitSent) {
        win.quitSent = true;
        RequestQuit();
    }
}

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0];
}

// SDL falls back to drivers that show nothing when there is no display; a window nobody can
// see is no window, unless SDL_VIDEODRIVER asked for that driver.
bool VisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (EnvironmentSet("SDL_VIDEODRIVER") &&
        std::strcmp(std::getenv("SDL_VIDEODRIVER"), driver) == 0)
        return true;
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

bool Open(const HarnessOptions& options, char* why, int why_len) {
    if (win.window) Close();
    NowMs();
    // Ctrl+C and kill keep their usual meaning instead of becoming a window close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The window surface is written by our own scaling; asking SDL to accelerate it would load
    // a whole GL stack to find out whether it could.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a desktop, probing would only print the drivers' own complaints.
    if (!EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY") &&
        !EnvironmentSet("SDL_VIDEODRIVER")) {
        std::snprintf(why, static_cast<size_t>(why_len),
                      "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                      "use --headless to run without one");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return FailOpen("SDL video", why, why_len);
    if (!VisibleDriver()) {
        std::snprintf(why, static_cast<size_t>(why_len),
                      "no display to open a window on (SDL found only its '%s' driver); "
                      "use --headless to run without one",
                      SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Shown once the presenter is ready: making a renderer may replace the window.
    uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    win.window = SDL_CreateWindow(ProgramName(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kScreenWidth, kScreenHeight, flags);
    if (!win.window) return FailOpen("window", why, why_len);
    // One pixel of the program per pixel at least; a window manager that ignores this, or a
    // resize from outside, still gets a picture it can show (sdl_present.h).
    SDL_SetWindowMinimumSize(win.window, kScreenWidth, kScreenHeight);
    int scale = PlaceWindow(win.window, options.scale);
    if (!sdl::OpenPresenter(win.window, why, why_len)) {
        Close();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    SDL_ShowWindow(win.window);
    // Shown, the window may have got a frame that no longer fits.
    if (!options.fullscreen && HasBorders(win.window))
        scale = PlaceWindow(win.window, options.scale);
    if (options.scale > scale) {
        SDL_Rect area = UsableArea();
        std::fprintf(stderr, "--scale %d does not fit the screen (%d x %d); using %d\n",
                     options.scale, area.w, area.h, scale);
    }
    sdl::OpenPresentLog();
    TakeVisibleChanged();
    Present();
    return true;
}

bool PollKey(KeyStroke& out) {
    if (!win.window) return false;
    if (win.keys.count == 0) PumpEvents();
    return sdl::TakeKeyStroke(out, win.keys);
}

void ReadMouse(int& x, int& y, int& buttons) {
    x = y = buttons = 0;
    if (!win.window) return;
    PumpEvents();
    int window_x = 0, window_y = 0;
    uint32_t state = SDL_GetMouseState(&window_x, &window_y);
    sdl::WindowToPicture(window_x, window_y, x, y);
    if (state & SDL_BUTTON_LMASK) buttons |= 1;
    if (state & SDL_BUTTON_RMASK) buttons |= 2;
    if (SDL_GetTicks() - win.pressedAtMs <= kClickHoldMs) buttons |= win.pressedButtons;
    win.pressedButtons = 0;
}

void Idle() {
    if (!win.window) {
        SDL_Delay(kScriptPollMs);
        return;
    }
    PumpEvents();
    PresentIfDue();
    // An event taken in since the last sleep (a pointer move, say, by the key poll's pump) is the
    // program's to look at before anything sleeps.
    if (win.eventSeen) {
        win.eventSeen = false;
        return;
    }
    if (win.keys.count > 0 || PassStillToReadClock(Now())) return;
    int wait = IdleWaitMs(win.heldButtons != 0, Now());
    SDL_WaitEventTimeout(nullptr, MsUntilFrameDue(wait, Now(), win.pacing));
    PumpEvents();
    PresentIfDue();
}

void Sleep(int ms) {
    if (!win.window) {
        if (ms > 0) SDL_Delay(static_cast<uint32_t>(ms));
        return;
    }
    uint64_t end = NowMs() + static_cast<uint64_t>(ms > 0 ? ms : 0);
    for (;;) {
        PumpEvents();
        PresentIfDue();
        uint64_t now = NowMs();
        if (now >= end) return;
        int left = static_cast<int>(end - now);
        SDL_WaitEventTimeout(nullptr, MsUntilFrameDue(left, Now(), win.pacing));
    }
}

int64_t ElapsedMs() {
    return static_cast<int64_t>(NowMs());
}

} // namespace

const Backend& SdlBackend() {
    static const Backend backend = {"sdl", Open, Close, PollKey, ReadMouse, Idle, Sleep, ElapsedMs};
    return backend;
}

} // namespace platform
