#include "panekit/platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cerrno> // program_invocation_short_name
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/harness.h"
#include "panekit/platform/sdl/sdl_keys.h"

namespace platform {

namespace {

constexpr uint64_t kFrameMs = 16;      // at most about 60 presents a second
constexpr int kIdleWaitMs = 5;         // a poll that found nothing blocks this long at most
constexpr uint32_t kClickHoldMs = 100; // a click shorter than a poll interval is still seen

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool framePending = false;
    uint64_t lastPresentMs = 0;
    int pressedButtons = 0; // went down since the last mouse read
    uint32_t pressedAtMs = 0;
    bool quitRequested = false;
    bool quitSent = false;
    sdl::KeyQueue keys;
};

Window win;
uint32_t rgbPixels[kScreenWidth * kScreenHeight];
uint32_t paletteArgb[16];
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
    if (win.texture) SDL_DestroyTexture(win.texture);
    if (win.renderer) SDL_DestroyRenderer(win.renderer);
    if (win.window) SDL_DestroyWindow(win.window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    win = Window{};
}

bool FailOpen(const char* step, char* why, int why_len) {
    std::snprintf(why, static_cast<size_t>(why_len), "%s: %s", step, SDL_GetError());
    Close();
    return false;
}

// The largest whole scale whose window fits the usable area of the first display.
int FittingScale() {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) return 1;
    int scale = area.w / kScreenWidth < area.h / kScreenHeight ? area.w / kScreenWidth
                                                               : area.h / kScreenHeight;
    return scale < 1 ? 1 : scale;
}

void Present() {
    const uint8_t* page = VisiblePixels();
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
        rgbPixels[i] = paletteArgb[page[i] & 15];
    SDL_UpdateTexture(win.texture, nullptr, rgbPixels, kScreenWidth * 4);
    SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
    SDL_RenderClear(win.renderer);
    SDL_RenderCopy(win.renderer, win.texture, nullptr, nullptr);
    SDL_RenderPresent(win.renderer);
    win.framePending = false;
    win.lastPresentMs = NowMs();
}

void PresentIfDue() {
    if (TakeVisibleChanged()) win.framePending = true;
    if (win.framePending && NowMs() - win.lastPresentMs >= kFrameMs) Present();
}

// How long a wait may block before a pending frame is due.
int MsUntilFrameDue(int longest_ms) {
    if (!win.framePending) return longest_ms;
    uint64_t since = NowMs() - win.lastPresentMs;
    int due = since >= kFrameMs ? 0 : static_cast<int>(kFrameMs - since);
    return due < longest_ms ? due : longest_ms;
}

void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(win.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    win.framePending = true;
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
        win.framePending = true;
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
        switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keysym& key = event.key.keysym;
            if (sdl::IsFullscreenToggle(key.sym, key.mod)) {
                if (!event.key.repeat) ToggleFullscreen();
            } else {
                sdl::QueueKeyDown(key.sym, key.scancode, key.mod, win.keys);
            }
            break;
        }
        case SDL_TEXTINPUT:
            sdl::QueueText(event.text.text, win.keys);
            break;
        case SDL_MOUSEBUTTONDOWN:
            win.pressedButtons |= ButtonBit(event.button.button);
            win.pressedAtMs = event.button.timestamp;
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
    if (EnvironmentSet("SDL_VIDEODRIVER") && std::strcmp(std::getenv("SDL_VIDEODRIVER"), driver) == 0)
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
    int scale = options.scale > 0 ? options.scale : FittingScale();
    // Shown once the renderer is ready: making one may replace the window.
    uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    win.window = SDL_CreateWindow(ProgramName(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kScreenWidth * scale, kScreenHeight * scale, flags);
    if (!win.window) return FailOpen("window", why, why_len);
    win.renderer = SDL_CreateRenderer(win.window, -1, 0);
    if (!win.renderer) return FailOpen("renderer", why, why_len);
    if (SDL_RenderSetLogicalSize(win.renderer, kScreenWidth, kScreenHeight) != 0)
        return FailOpen("logical size", why, why_len);
    win.texture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!win.texture) return FailOpen("texture", why, why_len);
    for (int i = 0; i < 16; ++i)
        paletteArgb[i] = 0xFF000000u | kPaletteRgb[i];
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    SDL_ShowWindow(win.window);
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
    float logical_x = 0, logical_y = 0;
    SDL_RenderWindowToLogical(win.renderer, window_x, window_y, &logical_x, &logical_y);
    x = static_cast<int>(logical_x);
    y = static_cast<int>(logical_y);
    x = x < 0 ? 0 : x >= kScreenWidth ? kScreenWidth - 1 : x;
    y = y < 0 ? 0 : y >= kScreenHeight ? kScreenHeight - 1 : y;
    if (state & SDL_BUTTON_LMASK) buttons |= 1;
    if (state & SDL_BUTTON_RMASK) buttons |= 2;
    if (SDL_GetTicks() - win.pressedAtMs <= kClickHoldMs) buttons |= win.pressedButtons;
    win.pressedButtons = 0;
}

void Idle() {
    if (!win.window) {
        SDL_Delay(kIdleWaitMs);
        return;
    }
    PumpEvents();
    PresentIfDue();
    if (win.keys.count > 0) return;
    SDL_WaitEventTimeout(nullptr, MsUntilFrameDue(kIdleWaitMs));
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
        SDL_WaitEventTimeout(nullptr, MsUntilFrameDue(left));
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
