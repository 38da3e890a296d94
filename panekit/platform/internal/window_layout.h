// Where the 640 x 480 picture sits in a window of any size: the whole scale a window opens at,
// the scale and black bars of a resized window, and the part of a present a window can take.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

namespace platform {

constexpr int kDefaultLargestScale = 2; // without --scale a window opens at most this large

struct PictureLayout {
    int scale = 1;
    // The picture's top-left corner in the window; negative when the window is smaller than
    // the picture, which then shows its middle.
    int offsetX = 0, offsetY = 0;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The scale a window opens at on a usable area of area_w x area_h (frame_w x frame_h of it
// taken by the window's own borders): the requested one when it fits, else the largest that
// fits (never below 1); requested 0 asks for the largest that fits up to kDefaultLargestScale.
int OpeningScale(int requested, int area_w, int area_h, int frame_w, int frame_h);
// The largest whole scale that fits a window_w x window_h window, centred between black bars.
PictureLayout FitPicture(int window_w, int window_h);
// rect clipped to a window_w x window_h window; w or h 0 when none of it is inside.
PixelRect ClipToWindow(PixelRect rect, int window_w, int window_h);
// A point of the window as a point of the picture, kept inside the picture.
void WindowPointToPicture(const PictureLayout& layout, int window_x, int window_y, int& x, int& y);

} // namespace platform
