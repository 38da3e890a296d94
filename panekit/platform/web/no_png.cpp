// The page passes its program no --end-shot and no script, and a browser's memory file system
// is no place for screenshots: the page build writes no PNG (and needs no zlib).
#include "panekit/platform/internal/png.h"

namespace platform {

bool WritePng(const char*, const uint8_t*, int, int) {
    return false;
}

bool WriteScreenShot(const char*) {
    return false;
}

} // namespace platform
