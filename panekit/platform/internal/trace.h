// The --trace file: a line for every text drawn, every wait and the exit.
#pragma once

// Only the platform, its tests and its font tool see this header (PANEKIT_PLATFORM_INTERNALS).
#ifndef PANEKIT_PLATFORM_INTERNALS
#error                                                                                             \
    "an internal header of panekit/platform: use its public headers (graphics.h, system.h, files.h, harness.h, keycodes.h, mazovia.h)"
#endif

#include <string_view>

namespace platform {

bool OpenTrace(const char* path);
bool TraceActive();
// How a traced text was drawn, as settextstyle and setcolor left it.
struct TracedStyle {
    int font = 0;
    int direction = 0;
    int size = 1;
    int color = 0;
};
// x, y are screen coordinates (viewport offset added); text is Mazovia bytes.
void TraceText(int x, int y, const TracedStyle& style, std::string_view text);
void TraceWait(int ms);
void TraceExit(int code);
// A harness remark, e.g. a dropped script event: written as it stands.
void TraceNote(std::string_view line);
void CloseTrace();

} // namespace platform
