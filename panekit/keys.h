// Reading keys, upper-casing and the hot letters marked with "&" in captions.
#pragma once

#include <cstdint>

#include "panekit/pane.h"
#include "panekit/platform/keycodes.h"

int ReadKeyCode();
int ReadKeyUpper();
uint8_t UpCaseChar(uint8_t ch);
void UpperText(PString& out, const PString& text);
uint8_t IsHotKey(const PString& caption, int key, Pane& pane);
int HotKeyCode(const PString& caption, int key, Pane& pane);
int AltKeyOf(const PString& caption, Pane& pane);
// The BIOS lock flags: insert, caps, num and scroll, each counting when non-zero.
void SetLockKeys(int insert, int caps, int num, int scroll, Pane& pane);
