// Scripted input: script lines parsed into events and handed to the program as it asks.
//
// Lines: key NAME | type TEXT | move X Y | click X Y | rclick X Y | wait MS | shot FILE.png,
// blank lines and '#' comments. A key goes to the next key test, a mouse event to the next mouse
// read; a wait holds what follows back; a shot is taken when the program next waits or looks
// for input; an input event not taken within kScriptDropMs of reaching the head is dropped.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr int kScriptDropMs = 5000;

// Appends the events of script text, lines counted from 1 in `lines`. On a malformed line
// nothing is queued and `error` reads "line N: why".
bool QueueScript(std::string_view lines, std::string& error);
// Appends the events of a script file; `error` reads "FILE:N: why" or names the unreadable file.
bool LoadScript(const char* path, std::string& error);
void ClearScript();
bool ScriptUsedUp();

// Carries out what is due by now: shots at the head, waits that have passed, stale drops.
void RunDueScriptEvents();
// Events not yet taken or dropped.
int ScriptEventsLeft();
// The virtual time by which the script should next move on: when its head became the head,
// plus the head's length when it is a wait.
int64_t ScriptDueAt();
// When a wait heads the queue: the elapsed time it ends at; otherwise -1.
int64_t ScriptWaitEnd();
// Control bytes and '\' as \xNN, so an error message quoting script or option text stays one
// readable line.
std::string Printable(std::string_view text);
// A key event heads the queue (what is due is carried out first).
bool ScriptKeyWaiting();
// The next keyboard byte of the head key: its character, or 0 and then its scan code.
unsigned char TakeScriptKeyByte();
// Takes a mouse event from the head: position and buttons (1 left, 2 right, 0 for a move).
bool TakeScriptMouse(int& x, int& y, int& buttons);

} // namespace platform
