// The mouse and the kit's own 16 x 16 hand cursor, drawn with image operations.
#pragma once

#include <cstdint>

extern uint8_t MousePresent;
extern uint16_t MouseButtons;
extern int16_t MouseX, MouseY;
extern int16_t CursorX, CursorY;

void InitMouse();
void MouseReset();
void MakeMouseCursor();
void MouseStart();
void MouseFullScreen();
void MouseStatus(int16_t& x, int16_t& y, uint16_t& buttons);
void MouseXRange(int16_t min, int16_t max);
void MouseYRange(int16_t min, int16_t max);
// The pointer stays inside a window of that rectangle.
void ConfineMouse(int x, int y, int w, int h);
// Reads position and buttons; moves the cursor only when the position changed.
void PollMouse(int16_t& lastX, int16_t& lastY, int16_t& x, int16_t& y);
void EraseCursorAt(int16_t x, int16_t y);
void DrawCursorAt(int16_t x, int16_t y);
void HideMouse();
void ShowMouse();
// 1 when the last poll found the left button alone down inside the rectangle (edges included).
uint8_t LeftClickIn(int left, int top, int right, int bottom);
