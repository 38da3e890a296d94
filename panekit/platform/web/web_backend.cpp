#include "panekit/platform/web/web_backend.h"

#include <emscripten.h>

#include <cstdint>

#include "panekit/platform/internal/file_events.h"
#include "panekit/platform/internal/frame_pacing.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/present_rows.h"
#include "panekit/platform/web/web_keys.h"

// The page's side (page.js) keeps the DOM events in a queue and draws on the canvas.
// clang-format off
// fields: kind, x, y, and the button (pointer) or the modifier flags (key).
EM_JS(int, PageTakeEvent, (int* fields, char* code, int code_size, char* key, int key_size), {
    const event = Panekit.nextEvent();
    if (!event) return 0;
    HEAP32[fields >> 2] = event.kind;
    HEAP32[(fields >> 2) + 1] = event.x;
    HEAP32[(fields >> 2) + 2] = event.y;
    HEAP32[(fields >> 2) + 3] = event.extra;
    stringToUTF8(event.code, code, code_size);
    stringToUTF8(event.key, key, key_size);
    return event.kind;
});
EM_JS(void, PagePresent, (const uint32_t* pixels, int first_row, int row_count), {
    Panekit.present(HEAPU8, pixels, first_row, row_count);
});
// The page keeps the file in the browser's storage before it is put in place; the answer is a
// dos::WriteFailure.
EM_ASYNC_JS(int, PageKeepFile, (const char* name, const char* content, int change), {
    return await Panekit.keepFile(UTF8ToString(name), UTF8ToString(content), change);
});
// Resolves on the next input event or after ms; `resting` tells the page that nothing is left
// to show or to read (the test driver waits for that).
EM_ASYNC_JS(void, PageWait, (int ms, int resting), { await Panekit.wait(ms, resting); });
// clang-format on

namespace platform {

namespace {

constexpr int kClickHoldMs = 100; // a click shorter than a poll interval is still seen
constexpr int kKeyQueueLength = 64;
constexpr int kNameCapacity = 32;

// What page.js reports, in fields[0].
enum PageEvent : int { kNoEvent = 0, kKeyDown, kMouseMove, kMouseDown, kMouseUp };

struct KeyRing {
    KeyStroke strokes[kKeyQueueLength];
    int head = 0;
    int count = 0;
};

struct Page {
    bool open = false;
    FramePacing pacing;
    int mouseX = kScreenWidth / 2, mouseY = kScreenHeight / 2;
    int pressedButtons = 0; // went down since the last mouse read
    int heldButtons = 0;
    int64_t pressedAtMs = 0;
    bool eventSeen = false; // a pump took an event in since the last idle
    KeyRing keys;
};

Page page;
ShownFrame shown;
// The converted picture, RGBA bytes as the canvas takes them.
uint32_t rgba[kScreenWidth * kScreenHeight];
uint32_t paletteRgba[16];

dos::WriteFailure KeepInPage(const char* name, const char* content, FileChange change) {
    const int answer = PageKeepFile(name, content, static_cast<int>(change));
    if (answer < 0 || answer > static_cast<int>(dos::WriteFailure::kOther))
        return dos::WriteFailure::kOther;
    return static_cast<dos::WriteFailure>(answer);
}

int64_t Now() {
    return static_cast<int64_t>(emscripten_get_now());
}

void PushStroke(KeyStroke stroke) {
    // A full queue drops the newest key, as a full BIOS buffer does.
    if (page.keys.count == kKeyQueueLength) return;
    page.keys.strokes[(page.keys.head + page.keys.count) % kKeyQueueLength] = stroke;
    ++page.keys.count;
}

// MouseEvent.button numbers, and the driver's button bits.
enum DomButton : int { kDomLeftButton = 0, kDomRightButton = 2 };
constexpr int kLeftButtonBit = 1;
constexpr int kRightButtonBit = 2;

int ButtonBit(int dom_button) {
    if (dom_button == kDomLeftButton) return kLeftButtonBit;
    if (dom_button == kDomRightButton) return kRightButtonBit;
    return 0;
}

// fields: kind, x, y, button or modifiers.
void TakeEvent(const int fields[4], const char* code, const char* key) {
    switch (fields[0]) {
    case kKeyDown: {
        KeyStroke stroke;
        if (web::TranslateKeyDown(code, key, static_cast<unsigned>(fields[3]), stroke))
            PushStroke(stroke);
        break;
    }
    case kMouseDown:
        page.pressedButtons |= ButtonBit(fields[3]);
        page.heldButtons |= ButtonBit(fields[3]);
        page.pressedAtMs = Now();
        [[fallthrough]];
    case kMouseMove:
        page.mouseX = fields[1];
        page.mouseY = fields[2];
        break;
    case kMouseUp:
        page.heldButtons &= ~ButtonBit(fields[3]);
        page.mouseX = fields[1];
        page.mouseY = fields[2];
        break;
    default:
        break;
    }
}

void PumpEvents() {
    int fields[4];
    char code[kNameCapacity];
    char key[kNameCapacity];
    while (PageTakeEvent(fields, code, kNameCapacity, key, kNameCapacity) != kNoEvent) {
        page.eventSeen = true;
        TakeEvent(fields, code, key);
    }
}

// A write that left every pixel as it was sends no frame.
void Present() {
    RowSpan span = TakeChangedRows(VisiblePixels(), shown);
    if (span.last >= span.first) {
        ConvertRows(VisiblePixels(), span, 1, paletteRgba, rgba, kScreenWidth);
        PagePresent(rgba, span.first, span.last - span.first + 1);
    }
    NotePresented(Now(), page.pacing);
}

void PresentIfDue() {
    if (FrameDue(Now(), page.pacing)) Present();
}

bool Open(const HarnessOptions&, char*, int) {
    page = Page{};
    shown.valid = false;
    // ImageData wants R, G, B, A in memory order: little-endian 0xAABBGGRR.
    for (int i = 0; i < 16; ++i) {
        const uint32_t rgb = kPaletteRgb[i];
        paletteRgba[i] = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
    }
    page.open = true;
    SetFileKeeper(KeepInPage);
    TakeVisibleChanged();
    Present();
    return true;
}

// The picture stays on the page as the program left it, under the page's closing note.
void Close() {
    if (!page.open) return;
    Present();
    page.open = false;
}

bool PollKey(KeyStroke& out) {
    if (!page.open) return false;
    if (page.keys.count == 0) PumpEvents();
    if (page.keys.count == 0) return false;
    out = page.keys.strokes[page.keys.head];
    page.keys.head = (page.keys.head + 1) % kKeyQueueLength;
    --page.keys.count;
    return true;
}

void ReadMouse(int& x, int& y, int& buttons) {
    x = y = buttons = 0;
    if (!page.open) return;
    PumpEvents();
    x = page.mouseX;
    y = page.mouseY;
    buttons = page.heldButtons;
    if (Now() - page.pressedAtMs <= kClickHoldMs) buttons |= page.pressedButtons;
    page.pressedButtons = 0;
}

void Idle() {
    if (!page.open) {
        PageWait(kScriptPollMs, 0);
        return;
    }
    PumpEvents();
    PresentIfDue();
    // An event taken in since the last sleep (a pointer move, say, by the key poll's pump) is the
    // program's to look at before anything sleeps.
    if (page.eventSeen) {
        page.eventSeen = false;
        return;
    }
    if (page.keys.count > 0 || PassStillToReadClock(Now())) return;
    // kUntilEvent reaches the page as a wait without a timer: the event that comes resolves it.
    const int wait = IdleWaitMs(page.heldButtons != 0, Now());
    PageWait(MsUntilFrameDue(wait, Now(), page.pacing), page.pacing.framePending ? 0 : 1);
    PumpEvents();
    PresentIfDue();
}

void Sleep(int ms) {
    int64_t end = Now() + (ms > 0 ? ms : 0);
    for (;;) {
        if (page.open) {
            PumpEvents();
            PresentIfDue();
        }
        int64_t now = Now();
        if (now >= end) return;
        int left = static_cast<int>(end - now);
        PageWait(MsUntilFrameDue(left, now, page.pacing), 0);
    }
}

int64_t ElapsedMs() {
    return Now();
}

} // namespace

const Backend& WebBackend() {
    static const Backend backend = {"web", Open, Close, PollKey, ReadMouse, Idle, Sleep, ElapsedMs};
    return backend;
}

} // namespace platform
