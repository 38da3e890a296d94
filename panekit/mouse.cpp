#include "panekit/mouse.h"

#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"

uint8_t MousePresent = 0;
uint16_t MouseButtons = 0;
int16_t MouseX = 0, MouseY = 0;
int16_t CursorX = 0, CursorY = 0;

namespace {

// A black hand with a white outline; rows of 16 bits, the most significant bit leftmost.
constexpr uint16_t kCursorShape[16] = {
    0x0C00, 0x1200, 0x1200, 0x1200, 0x1200, 0x1200, 0x3BC0, 0x4A78,
    0x925E, 0x9257, 0x8255, 0xC1D5, 0x607D, 0x2003, 0x3006, 0x1004,
};
constexpr uint16_t kCursorMask[16] = {
    0xF3FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xC03F, 0x8007,
    0x0001, 0x0000, 0x0000, 0x0000, 0x8000, 0xC000, 0xC001, 0xE003,
};

// Reserved once: 16 x 16 pixels and the image header.
constexpr unsigned kCursorImageBytes = 4 + 16 * 16;
uint8_t maskImage[kCursorImageBytes];
uint8_t shapeImage[kCursorImageBytes];
uint8_t backgroundImage[kCursorImageBytes];

void CaptureRows(const uint16_t (&rows)[16], uint8_t* image) {
    for (int r = 0; r < 16; ++r)
        for (int j = 0; j < 16; ++j)
            if (rows[r] & (1u << j))
                bgi::putpixel(15 - j, r, static_cast<bgi::Color>(bgi::getmaxcolor()));
    bgi::getimage(0, 0, 15, 15, image);
    bgi::clearviewport();
}

// The cursor draws on the whole screen, whatever viewport the caller has set.
struct WholeScreen {
    bgi::viewporttype saved;
    WholeScreen() {
        bgi::getviewsettings(&saved);
        bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 1);
    }
    ~WholeScreen() {
        bgi::setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
    }
};

} // namespace

void InitMouse() {
    MouseReset();
    if (MousePresent) MouseStart();
}

void MouseReset() {
    MousePresent = dos::MouseReset() != 0 ? 1 : 0;
}

void MakeMouseCursor() {
    bgi::setactivepage(1);
    bgi::clearviewport();
    CaptureRows(kCursorMask, maskImage);
    CaptureRows(kCursorShape, shapeImage);
    bgi::getimage(0, 0, 15, 15, backgroundImage);
    bgi::clearviewport();
    bgi::setactivepage(0);
}

void MouseStart() {
    MakeMouseCursor();
    MouseFullScreen();
    DrawCursorAt(CursorX, CursorY);
}

void MouseFullScreen() {
    MouseXRange(0, static_cast<int16_t>(bgi::getmaxx()));
    MouseYRange(0, static_cast<int16_t>(bgi::getmaxy()));
}

void MouseStatus(int16_t& x, int16_t& y, uint16_t& buttons) {
    int mx = 0, my = 0, b = 0;
    dos::MouseStatus(mx, my, b);
    x = static_cast<int16_t>(mx);
    y = static_cast<int16_t>(my);
    buttons = static_cast<uint16_t>(b);
}

void MouseXRange(int16_t min, int16_t max) {
    dos::MouseXLimits(min, max);
}

void MouseYRange(int16_t min, int16_t max) {
    dos::MouseYLimits(min, max);
}

void ConfineMouse(int x, int y, int w, int h) {
    MouseXRange(static_cast<int16_t>(x + 9), static_cast<int16_t>(x + w - 22));
    MouseYRange(static_cast<int16_t>(y + 9), static_cast<int16_t>(y + h - 22));
}

void PollMouse(int16_t& lastX, int16_t& lastY, int16_t& x, int16_t& y) {
    MouseStatus(x, y, MouseButtons);
    if (x == lastX && y == lastY) return;
    EraseCursorAt(lastX, lastY);
    DrawCursorAt(x, y);
    lastX = x;
    lastY = y;
}

void EraseCursorAt(int16_t x, int16_t y) {
    WholeScreen whole;
    bgi::putimage(x, y, backgroundImage, bgi::COPY_PUT);
}

void DrawCursorAt(int16_t x, int16_t y) {
    WholeScreen whole;
    bgi::getimage(x, y, x + 15, y + 15, backgroundImage);
    bgi::putimage(x, y, maskImage, bgi::AND_PUT);
    bgi::putimage(x, y, shapeImage, bgi::XOR_PUT);
}

void HideMouse() {
    if (MousePresent) EraseCursorAt(CursorX, CursorY);
}

void ShowMouse() {
    if (MousePresent) DrawCursorAt(CursorX, CursorY);
}

uint8_t LeftClickIn(int left, int top, int right, int bottom) {
    return MouseButtons == 1 && MouseX >= left && MouseX <= right && MouseY >= top &&
                   MouseY <= bottom
               ? 1
               : 0;
}
