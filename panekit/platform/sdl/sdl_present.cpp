#include "panekit/platform/sdl/sdl_present.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/present_rows.h"

namespace platform::sdl {

namespace {

struct Layout {
    int scale = 1;
    int offsetX = 0, offsetY = 0;
};

struct Presenter {
    SDL_Window* window = nullptr;
    // Only when the renderer path is chosen.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The picture at 1:1 in ARGB8888, for the renderer and for window surfaces that the fast
    // path cannot write into.
    SDL_Surface* frame = nullptr;
    int surfaceW = 0, surfaceH = 0;
    Layout layout;
};

Presenter presenter;
ShownFrame shown;
uint32_t paletteArgb[16];

bool RendererChosen() {
    const char* path = std::getenv("PANEKIT_PRESENT");
    return path && std::strcmp(path, "renderer") == 0;
}

// The largest whole scale that fits, centred between black bars (never below 1).
Layout FitLayout(int w, int h) {
    Layout l;
    int sx = w / kScreenWidth, sy = h / kScreenHeight;
    l.scale = sx < sy ? sx : sy;
    if (l.scale < 1) l.scale = 1;
    l.offsetX = (w - kScreenWidth * l.scale) / 2;
    l.offsetY = (h - kScreenHeight * l.scale) / 2;
    return l;
}

bool Fail(const char* step, char* why, int why_len) {
    std::snprintf(why, static_cast<size_t>(why_len), "%s: %s", step, SDL_GetError());
    ClosePresenter();
    return false;
}

// 32-bit window surfaces in the frame's own layout take the converted pixels directly.
bool DirectlyWritable(const SDL_Surface* s, const Layout& l) {
    const SDL_PixelFormat* f = s->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 &&
           f->Bmask == 0x000000FF && l.offsetX >= 0 && l.offsetY >= 0;
}

bool PresentToSurface() {
    SDL_Surface* s = SDL_GetWindowSurface(presenter.window);
    if (!s) return false;
    bool full = false;
    if (s->w != presenter.surfaceW || s->h != presenter.surfaceH) {
        presenter.surfaceW = s->w;
        presenter.surfaceH = s->h;
        presenter.layout = FitLayout(s->w, s->h);
        shown.valid = false;
    }
    if (!shown.valid) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        full = true;
    }
    const uint8_t* page = VisiblePixels();
    RowSpan span = TakeChangedRows(page, shown);
    if (span.last < span.first) return false;
    const Layout& l = presenter.layout;
    SDL_Rect rows = {l.offsetX, l.offsetY + span.first * l.scale, kScreenWidth * l.scale,
                     (span.last - span.first + 1) * l.scale};
    if (DirectlyWritable(s, l)) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        uint32_t* origin = static_cast<uint32_t*>(s->pixels) + l.offsetY * (s->pitch / 4) + l.offsetX;
        ConvertRows(page, span, l.scale, paletteArgb, origin, s->pitch / 4);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    } else {
        ConvertRows(page, span, 1, paletteArgb, static_cast<uint32_t*>(presenter.frame->pixels),
                    presenter.frame->pitch / 4);
        SDL_Rect from = {0, span.first, kScreenWidth, span.last - span.first + 1};
        SDL_Rect to = rows;
        SDL_BlitScaled(presenter.frame, &from, s, &to);
    }
    if (full)
        SDL_UpdateWindowSurface(presenter.window);
    else
        SDL_UpdateWindowSurfaceRects(presenter.window, &rows, 1);
    return true;
}

bool PresentWithRenderer() {
    const uint8_t* page = VisiblePixels();
    RowSpan span = TakeChangedRows(page, shown);
    if (span.last < span.first) return false;
    ConvertRows(page, span, 1, paletteArgb, static_cast<uint32_t*>(presenter.frame->pixels),
                presenter.frame->pitch / 4);
    SDL_UpdateTexture(presenter.texture, nullptr, presenter.frame->pixels, presenter.frame->pitch);
    SDL_SetRenderDrawColor(presenter.renderer, 0, 0, 0, 255);
    SDL_RenderClear(presenter.renderer);
    SDL_RenderCopy(presenter.renderer, presenter.texture, nullptr, nullptr);
    SDL_RenderPresent(presenter.renderer);
    return true;
}

} // namespace

bool OpenPresenter(SDL_Window* window, char* why, int why_len) {
    presenter = Presenter{};
    presenter.window = window;
    shown.valid = false;
    for (int i = 0; i < 16; ++i)
        paletteArgb[i] = 0xFF000000u | kPaletteRgb[i];
    presenter.frame = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
    if (!presenter.frame) return Fail("frame", why, why_len);
    if (!RendererChosen()) return true;
    presenter.renderer = SDL_CreateRenderer(window, -1, 0);
    if (!presenter.renderer) return Fail("renderer", why, why_len);
    if (SDL_RenderSetLogicalSize(presenter.renderer, kScreenWidth, kScreenHeight) != 0)
        return Fail("logical size", why, why_len);
    presenter.texture = SDL_CreateTexture(presenter.renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!presenter.texture) return Fail("texture", why, why_len);
    return true;
}

void ClosePresenter() {
    if (presenter.texture) SDL_DestroyTexture(presenter.texture);
    if (presenter.renderer) SDL_DestroyRenderer(presenter.renderer);
    if (presenter.frame) SDL_FreeSurface(presenter.frame);
    presenter = Presenter{};
    shown.valid = false;
}

bool PresentChanges() {
    if (!presenter.window) return false;
    return presenter.renderer ? PresentWithRenderer() : PresentToSurface();
}

void InvalidatePresenter() {
    shown.valid = false;
}

void WindowToPicture(int window_x, int window_y, int& x, int& y) {
    if (presenter.renderer) {
        float logical_x = 0, logical_y = 0;
        SDL_RenderWindowToLogical(presenter.renderer, window_x, window_y, &logical_x, &logical_y);
        x = static_cast<int>(logical_x);
        y = static_cast<int>(logical_y);
    } else {
        const Layout& l = presenter.layout;
        x = (window_x - l.offsetX) / l.scale;
        y = (window_y - l.offsetY) / l.scale;
        if (window_x < l.offsetX) x = 0;
        if (window_y < l.offsetY) y = 0;
    }
    x = x < 0 ? 0 : x >= kScreenWidth ? kScreenWidth - 1 : x;
    y = y < 0 ? 0 : y >= kScreenHeight ? kScreenHeight - 1 : y;
}

} // namespace platform::sdl
