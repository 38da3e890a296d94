#include "panekit/platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

#include "panekit/platform/keycodes.h"
#include "panekit/platform/mazovia.h"

namespace platform::sdl {

namespace {

struct NamedKey {
    int32_t keycode;
    KeyStroke stroke;
};

// Keys that give a stroke of their own whatever the modifiers.
constexpr NamedKey kNamedKeys[] = {
    {SDLK_RETURN, {kKeyEnter, 0}},
    {SDLK_KP_ENTER, {kKeyEnter, 0}},
    {SDLK_ESCAPE, {kKeyEsc, 0}},
    {SDLK_TAB, {kKeyTab, 0}},
    {SDLK_BACKSPACE, {kKeyBackspace, 0}},
    {SDLK_F1, {0, kScanF1}},
    {SDLK_F2, {0, kScanF2}},
    {SDLK_F3, {0, kScanF3}},
    {SDLK_F4, {0, kScanF4}},
    {SDLK_F5, {0, kScanF5}},
    {SDLK_F6, {0, kScanF6}},
    {SDLK_F7, {0, kScanF7}},
    {SDLK_F8, {0, kScanF8}},
    {SDLK_F9, {0, kScanF9}},
    {SDLK_F10, {0, kScanF10}},
    {SDLK_HOME, {0, kScanHome}},
    {SDLK_UP, {0, kScanUp}},
    {SDLK_PAGEUP, {0, kScanPageUp}},
    {SDLK_LEFT, {0, kScanLeft}},
    {SDLK_RIGHT, {0, kScanRight}},
    {SDLK_END, {0, kScanEnd}},
    {SDLK_DOWN, {0, kScanDown}},
    {SDLK_PAGEDOWN, {0, kScanPageDown}},
    {SDLK_INSERT, {0, kScanInsert}},
    {SDLK_DELETE, {0, kScanDelete}},
};

// The keypad with Num Lock off: its keys are the PC keypad's, whose scan codes are the
// cursor keys' codes.
constexpr NamedKey kKeypadKeys[] = {
    {SDLK_KP_7, {0, kScanHome}},   {SDLK_KP_8, {0, kScanUp}},
    {SDLK_KP_9, {0, kScanPageUp}}, {SDLK_KP_4, {0, kScanLeft}},
    {SDLK_KP_6, {0, kScanRight}},  {SDLK_KP_1, {0, kScanEnd}},
    {SDLK_KP_2, {0, kScanDown}},   {SDLK_KP_3, {0, kScanPageDown}},
    {SDLK_KP_0, {0, kScanInsert}}, {SDLK_KP_PERIOD, {0, kScanDelete}},
};

template <int N> const KeyStroke* FindNamedKey(int32_t keycode, const NamedKey (&table)[N]) {
    for (const NamedKey& key : table)
        if (key.keycode == keycode) return &key.stroke;
    return nullptr;
}

constexpr int kSlots = kKeyQueueLength + 1;

QueuedStroke& Slot(int i, KeyQueue& queue) {
    return queue.strokes[(queue.head + i) % kSlots];
}

void PushStroke(KeyStroke stroke, bool repeat, int32_t keycode, KeyQueue& queue) {
    if (repeat && queue.count > 0) return;
    // A full queue drops the newest key, as a full BIOS buffer does; Esc still gets in.
    const bool esc = stroke.ch == kKeyEsc && stroke.scan == 0;
    if (queue.count >= (esc ? kSlots : kKeyQueueLength)) return;
    Slot(queue.count, queue) = {stroke, repeat, keycode};
    ++queue.count;
}

void PushFromLastKey(KeyStroke stroke, KeyQueue& queue) {
    PushStroke(stroke, queue.lastDownRepeat, queue.lastDownKey, queue);
}

void ReleaseHeld(KeyQueue& queue) {
    if (queue.holding) PushFromLastKey(queue.heldStroke, queue);
    queue.holding = false;
    queue.awaitingText = false;
}

char32_t FoldCase(char32_t cp) {
    return (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp;
}

// A typed character as a Mazovia byte; 0 for control characters and characters it lacks.
uint8_t TypedByte(char32_t cp) {
    int byte = mazovia::FromUnicode(cp);
    return byte >= 32 ? static_cast<uint8_t>(byte) : 0;
}

} // namespace

bool IsFullscreenToggle(int32_t keycode, uint16_t mod) {
    return (mod & KMOD_ALT) && (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER);
}

void QueueKeyDown(int32_t keycode, int scancode, uint16_t mod, bool repeat, KeyQueue& queue) {
    // A new key down means the previous one brought no text.
    ReleaseHeld(queue);
    queue.lastDownRepeat = repeat;
    queue.lastDownKey = keycode;
    if (const KeyStroke* named = FindNamedKey(keycode, kNamedKeys)) {
        PushFromLastKey(*named, queue);
        return;
    }
    if (!(mod & KMOD_NUM)) {
        if (const KeyStroke* pad = FindNamedKey(keycode, kKeypadKeys)) {
            PushFromLastKey(*pad, queue);
            return;
        }
    }
    bool ctrl = mod & KMOD_CTRL;
    bool alt = mod & KMOD_ALT;
    if (!ctrl && !alt) return; // the text event brings the character
    queue.awaitingText = true;
    queue.heldOwnChar = FoldCase(static_cast<char32_t>(keycode));
    // Ctrl and Alt together are AltGr: only the text it types counts.
    if ((ctrl && alt) || scancode < SDL_SCANCODE_A || scancode > SDL_SCANCODE_Z) return;
    const char letter = static_cast<char>('A' + (scancode - SDL_SCANCODE_A));
    queue.holding = true;
    queue.heldStroke = alt ? KeyStroke{0, LetterScan(letter)}
                           : KeyStroke{static_cast<uint8_t>(CtrlKey(letter)), 0};
}

void QueueText(const char* utf8, KeyQueue& queue) {
    std::string_view text(utf8, std::strlen(utf8));
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = mazovia::NextCodePoint(text, i);
        uint8_t byte = TypedByte(cp);
        if (queue.awaitingText) {
            queue.awaitingText = false;
            // Some systems also type the plain character with Alt held: that is not new input.
            if (FoldCase(cp) == queue.heldOwnChar) continue;
            // AltGr typed a character of its own: the text wins over the combination, even
            // one the code page lacks.
            queue.holding = false;
        }
        if (byte != 0) PushFromLastKey({byte, 0}, queue);
    }
}

void QueueKeyUp(int32_t keycode, KeyQueue& queue) {
    int kept = 0;
    for (int i = 0; i < queue.count; ++i) {
        const QueuedStroke s = Slot(i, queue);
        if (!(s.repeat && s.keycode == keycode)) Slot(kept++, queue) = s;
    }
    queue.count = kept;
    // Text that comes after the key is up repeats nothing.
    if (queue.lastDownKey == keycode) queue.lastDownRepeat = false;
}

void EndKeyPump(KeyQueue& queue) {
    ReleaseHeld(queue);
}

bool TakeKeyStroke(KeyStroke& out, KeyQueue& queue) {
    if (queue.count == 0) return false;
    out = queue.strokes[queue.head].stroke;
    queue.head = (queue.head + 1) % kSlots;
    --queue.count;
    return true;
}

} // namespace platform::sdl
