// The kit's one waiting loop: idle work, the mouse and the key test, handed to the screen.
#pragma once

#include <cstdint>

#include "panekit/keys.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"

// What a screen's handler made of its part of a pass.
enum class LoopStep : uint8_t {
    kWaitOn,   // nothing: the pass goes on (after the mouse, to the key test)
    kNextPass, // acted: this pass ends and the wait goes on
    kDone,     // the wait ends
};

// Mouse first: a pass runs the idle work, polls the mouse, then tests for a key. Key first: a
// pass tests for a key and, only when none is waiting, runs the idle work and polls the mouse.
// Every poll and key test lets headless time pass, so a screen keeps the order it was built on.
enum class LoopOrder : uint8_t { kMouseFirst, kKeyFirst };

// How a waiting key is read and handed over.
enum class LoopKeys : uint8_t {
    kCode,  // ReadKeyCode: characters, 300 + scan code for extended keys
    kUpper, // ReadKeyUpper: a-z upper-cased, bare scan codes
};

struct ModalLoopOptions {
    LoopOrder order = LoopOrder::kMouseFirst;
    LoopKeys keys = LoopKeys::kUpper;
    // The mouse is polled (when present) on every pass; false waits for keys alone.
    bool withMouse = true;
};

// The handlers a screen leaves out.
inline LoopStep NoIdleWork() {
    return LoopStep::kWaitOn;
}
inline LoopStep NoClick() {
    return LoopStep::kWaitOn;
}

inline int ReadLoopKey(LoopKeys keys) {
    return keys == LoopKeys::kCode ? ReadKeyCode() : ReadKeyUpper();
}

// Runs passes until a handler answers kDone. idle() and click() take nothing (click() reads
// MouseX, MouseY and MouseButtons of the poll just made); key(k) takes the key read. The key
// test is the platform's own, so whatever it knows of waiting keys holds here at once.
template <typename Idle, typename Click, typename Key>
void RunModalLoop(const ModalLoopOptions& options, Idle&& idle, Click&& click, Key&& key) {
    const bool keyFirst = options.order == LoopOrder::kKeyFirst;
    for (;;) {
        if (keyFirst && dos::KeyPressed()) {
            if (key(ReadLoopKey(options.keys)) == LoopStep::kDone) return;
            continue;
        }
        if (idle() == LoopStep::kDone) return;
        if (options.withMouse && MousePresent) {
            PollMouse(CursorX, CursorY, MouseX, MouseY);
            const LoopStep step = click();
            if (step == LoopStep::kDone) return;
            if (step == LoopStep::kNextPass) continue;
        }
        if (!keyFirst && dos::KeyPressed() && key(ReadLoopKey(options.keys)) == LoopStep::kDone)
            return;
    }
}
