#include "panekit/platform/sdl/sdl_present.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/present_rows.h"
#include "panekit/platform/internal/window_layout.h"

namespace platform::sdl {

namespace {

struct Presenter {
    SDL_Window* window = nullptr;
    // Only when the renderer path is chosen.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The picture at 1:1 in ARGB8888, for the renderer and for window surfaces that the fast
    // path cannot write into.
    SDL_Surface* frame = nullptr;
    int surfaceW = 0, surfaceH = 0;
    PictureLayout layout;
    // Sending only the changed rows failed once: from then on whole frames go out.
    bool wholeFrames = false;
};

Presenter presenter;
ShownFrame shown;
uint32_t paletteArgb[16];

bool RendererChosen() {
    const char* path = std::getenv("PANEKIT_PRESENT");
    return path && std::strcmp(path, "renderer") == 0;
}

bool Fail(const char* step, char* why, int why_len) {
    std::snprintf(why, static_cast<size_t>(why_len), "%s: %s", step, SDL_GetError());
    ClosePresenter();
    return false;
}

// 32-bit window surfaces in the frame's own layout that hold the whole scaled picture take the
// converted pixels directly.
bool DirectlyWritable(const SDL_Surface* s, const PictureLayout& l) {
    const SDL_PixelFormat* f = s->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 &&
           f->Bmask == 0x000000FF && l.offsetX >= 0 && l.offsetY >= 0 &&
           l.offsetX + kScreenWidth * l.scale <= s->w &&
           l.offsetY + kScreenHeight * l.scale <= s->h;
}

// The rows of the picture into the window surface by way of the 1:1 frame; a window smaller
// than the picture gets the part of it that it can show.
void BlitRows(RowSpan span, SDL_Surface* s) {
    const uint8_t* page = VisiblePixels();
    ConvertRows(page, span, 1, paletteArgb, static_cast<uint32_t*>(presenter.frame->pixels),
                presenter.frame->pitch / 4);
    const PictureLayout& l = presenter.layout;
    SDL_Rect from = {0, span.first, kScreenWidth, span.last - span.first + 1};
    SDL_Rect to = {l.offsetX, l.offsetY + span.first * l.scale, kScreenWidth * l.scale,
                   from.h * l.scale};
    if (l.scale == 1)
        SDL_BlitSurface(presenter.frame, &from, s, &to);
    else
        SDL_BlitScaled(presenter.frame, &from, s, &to);
}

// Said once: the window goes on with the slower path.
void NoteWholeFrames() {
    if (presenter.wholeFrames) return;
    presenter.wholeFrames = true;
    std::fprintf(stderr, "the window took no partial update (%s); sending whole frames\n",
                 SDL_GetError());
}

bool PresentToSurface() {
    // None while the window has no area (minimised, say, or 0 x 0): shown again when it has.
    SDL_Surface* s = SDL_GetWindowSurface(presenter.window);
    if (!s || s->w <= 0 || s->h <= 0) {
        shown.valid = false;
        return false;
    }
    bool full = presenter.wholeFrames;
    if (s->w != presenter.surfaceW || s->h != presenter.surfaceH) {
        presenter.surfaceW = s->w;
        presenter.surfaceH = s->h;
        presenter.layout = FitPicture(s->w, s->h);
        shown.valid = false;
    }
    if (!shown.valid) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        full = true;
    }
    const uint8_t* page = VisiblePixels();
    RowSpan span = TakeChangedRows(page, shown);
    if (span.last < span.first) return false;
    const PictureLayout& l = presenter.layout;
    if (DirectlyWritable(s, l)) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        uint32_t* origin =
            static_cast<uint32_t*>(s->pixels) + l.offsetY * (s->pitch / 4) + l.offsetX;
        ConvertRows(page, span, l.scale, paletteArgb, origin, s->pitch / 4);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    } else {
        BlitRows(span, s);
    }
    // The display is only ever asked for pixels the window has.
    PixelRect rows = ClipToWindow({l.offsetX, l.offsetY + span.first * l.scale,
                                   kScreenWidth * l.scale, (span.last - span.first + 1) * l.scale},
                                  s->w, s->h);
    if (rows.w == 0 || rows.h == 0) return false;
    if (!full) {
        SDL_Rect update = {rows.x, rows.y, rows.w, rows.h};
        if (SDL_UpdateWindowSurfaceRects(presenter.window, &update, 1) == 0) return true;
        NoteWholeFrames();
    }
    if (SDL_UpdateWindowSurface(presenter.window) != 0) {
        // Nothing reached the window: all of it goes out on the next present.
        shown.valid = false;
        return false;
    }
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
        x = std::clamp(static_cast<int>(logical_x), 0, kScreenWidth - 1);
        y = std::clamp(static_cast<int>(logical_y), 0, kScreenHeight - 1);
        return;
    }
    WindowPointToPicture(presenter.layout, window_x, window_y, x, y);
}

} // namespace platform::sdl
