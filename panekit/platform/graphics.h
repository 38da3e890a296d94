// BGI-style drawing on the kit's own 640 x 480, sixteen-colour framebuffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "panekit/platform/graphics.h"

namespace bgi {

enum GraphResult : int {
    grOk = 0,
    grNotDetected = -2,
    grFileNotFound = -3,
    grInvalidFont = -13,
};

enum PutOp : int { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };
enum Fill : int { EMPTY_FILL = 0, SOLID_FILL = 1, INTERLEAVE_FILL = 9 };
enum Font : int { DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2 };
// The sixteen colours of the default palette, which is never changed.
enum Color : int {
    BLACK = 0,
    BLUE = 1,
    GREEN = 2,
    CYAN = 3,
    RED = 4,
    MAGENTA = 5,
    BROWN = 6,
    LIGHTGRAY = 7,
    DARKGRAY = 8,
    LIGHTBLUE = 9,
    LIGHTGREEN = 10,
    LIGHTCYAN = 11,
    LIGHTRED = 12,
    LIGHTMAGENTA = 13,
    YELLOW = 14,
    WHITE = 15,
};

struct viewporttype {
    int left, top, right, bottom, clip;
};

// Lifecycle. driver 0 auto-detects; the path is accepted and ignored (no driver files).
void initgraph(int* driver, int* mode, const char* path);
int graphresult();
void closegraph();
void cleardevice();
void setbkcolor(Color color);
int getmaxx();
int getmaxy();
int getmaxcolor();
int getgraphmode();
const char* getmodename(int mode);

// Lines, shapes and pixels in the current colour; coordinates are viewport-relative.
void setcolor(Color color);
Color getcolor();
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void lineto(int x, int y);
void bar(int left, int top, int right, int bottom);
void circle(int x, int y, int radius);
void arc(int x, int y, int start_deg, int end_deg, int radius);
void ellipse(int x, int y, int start_deg, int end_deg, int xradius, int yradius);
void pieslice(int x, int y, int start_deg, int end_deg, int radius);
void putpixel(int x, int y, Color color);
Color getpixel(int x, int y);
void setfillstyle(Fill pattern, Color color);

// Text: font 0 is the 8 x 8 bitmap font, fonts 1 and 2 built-in stroke fonts, higher numbers
// fonts registered from files. The text is Mazovia bytes.
void settextstyle(int font, int direction, int charsize);
void outtextxy(int x, int y, std::string_view text);
// Pixels the text takes along its direction in the current style.
int textwidth(std::string_view text);
// Returns the font number, or a negative GraphResult for a malformed font image.
int registerbgifont(const void* font_image, long size_bytes);

// Images: a header of width and height, then one byte per pixel.
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* buffer);
void putimage(int left, int top, const void* buffer, int op);

void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);
void clearviewport();
void setactivepage(int page);

} // namespace bgi

namespace platform {

// Why the last initgraph failed, for the one line on stderr.
const char* OpenFailureReason();
// What runs when the window is closed; without a handler the program ends with 0.
void SetQuitHandler(void (*handler)());

} // namespace platform
