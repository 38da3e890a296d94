#include "panekit/platform/sdl/present_log.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace platform::sdl {

namespace {

std::FILE* logFile = nullptr;

long long NowUs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

void Log(const char* what) {
    if (!logFile) return;
    std::fprintf(logFile, "%s %lld\n", what, NowUs());
    std::fflush(logFile);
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

void LogPresent() { Log("present"); }

void LogKey() { Log("key"); }

} // namespace platform::sdl
