#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/system.h"

namespace dos {

namespace {

// A native key already announced by KeyPressed; an extended one is read in two bytes.
platform::KeyStroke native{};
int nativeBytesLeft = 0;

bool PollNative() {
    if (!platform::ActiveBackend().pollKey(native)) return false;
    nativeBytesLeft = native.ch == 0 ? 2 : 1;
    return true;
}

uint8_t TakeNativeByte() {
    --nativeBytesLeft;
    return native.ch != 0 || nativeBytesLeft == 1 ? native.ch : native.scan;
}

} // namespace

bool KeyPressed() {
    if (nativeBytesLeft > 0 || platform::ScriptKeyWaiting() || PollNative()) return true;
    platform::ActiveBackend().idle();
    // A key that ended the idle wait is waiting now, not on the loop's next pass.
    return PollNative();
}

uint8_t ReadKey() {
    for (;;) {
        if (nativeBytesLeft > 0) return TakeNativeByte();
        if (platform::ScriptKeyWaiting()) return platform::TakeScriptKeyByte();
        if (PollNative()) continue;
        platform::ActiveBackend().idle();
    }
}

} // namespace dos
