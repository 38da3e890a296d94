// The script reader: any bytes are either queued as events or refused with a line number.
#include <cstdlib>
#include <string>
#include <string_view>

#include "panekit/platform/internal/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const bool queued = platform::QueueScript(text, error);
    // A refused script names its line and queues nothing.
    if (!queued && (error.rfind("line ", 0) != 0 || !platform::ScriptUsedUp())) std::abort();
    if (queued) platform::ScriptEventsLeft();
    platform::ClearScript();
    return 0;
}
