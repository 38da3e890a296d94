#include "panekit/platform/sdl/present_log.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "panekit/platform/internal/framebuffer.h"

namespace platform::sdl {

namespace {

std::FILE* logFile = nullptr;

long long NowUs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

void Log(const char* what, const char* detail = nullptr) {
    if (!logFile) return;
    if (detail)
        std::fprintf(logFile, "%s %lld %s\n", what, NowUs(), detail);
    else
        std::fprintf(logFile, "%s %lld\n", what, NowUs());
    std::fflush(logFile);
}

bool VisiblePageBlank() {
    const uint8_t* page = VisiblePixels();
    return std::all_of(page, page + kScreenWidth * kScreenHeight, [](uint8_t c) { return c == 0; });
}

} // namespace

void OpenPresentLog() {
    const char* path = std::getenv("PANEKIT_PRESENT_LOG");
    if (!path || !path[0] || logFile) return;
    logFile = std::fopen(path, "w");
    if (!logFile) std::fprintf(stderr, "cannot write the present log %s\n", path);
}

void ClosePresentLog() {
    if (logFile) std::fclose(logFile);
    logFile = nullptr;
}

void LogPresent() {
    if (logFile) Log("present", VisiblePageBlank() ? "blank" : "content");
}

void LogKey() {
    Log("key");
}

} // namespace platform::sdl
