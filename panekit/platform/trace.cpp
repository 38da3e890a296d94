#include "panekit/platform/internal/trace.h"

#include <cstdio>
#include <cstdlib>

#include "panekit/platform/mazovia.h"

namespace platform {

namespace {

FILE* traceFile = nullptr;
// Written line by line: a run that is killed keeps every line it traced.
char traceBuffer[1 << 12];

// Mazovia bytes as UTF-8, with '"' and '\' escaped.
void WriteQuoted(std::string_view text) {
    char out[256];
    int n = 0;
    out[n++] = '"';
    for (unsigned char b : text) {
        if (n > static_cast<int>(sizeof out) - 8) {
            std::fwrite(out, 1, n, traceFile);
            n = 0;
        }
        char32_t cp = mazovia::kToUnicode[b];
        if (cp == U'"' || cp == U'\\') out[n++] = '\\';
        if (cp < 0x80) {
            out[n++] = static_cast<char>(cp);
        } else if (cp < 0x800) {
            out[n++] = static_cast<char>(0xC0 | (cp >> 6));
            out[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out[n++] = static_cast<char>(0xE0 | (cp >> 12));
            out[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    out[n++] = '"';
    out[n++] = '\n';
    std::fwrite(out, 1, n, traceFile);
}

} // namespace

bool OpenTrace(const char* path) {
    CloseTrace();
    traceFile = std::fopen(path, "w");
    if (!traceFile) return false;
    std::setvbuf(traceFile, traceBuffer, _IOLBF, sizeof traceBuffer);
    static bool flushAtExit = false;
    if (!flushAtExit) std::atexit(CloseTrace);
    flushAtExit = true;
    return true;
}

bool TraceActive() {
    return traceFile != nullptr;
}

void TraceText(int x, int y, const TracedStyle& style, std::string_view text) {
    if (!traceFile) return;
    std::fprintf(traceFile, "text %d %d font=%d dir=%d size=%d color=%d ", x, y, style.font,
                 style.direction, style.size, style.color);
    WriteQuoted(text);
}

void TraceWait(int ms) {
    if (traceFile) std::fprintf(traceFile, "wait %d\n", ms);
}

void TraceExit(int code) {
    if (traceFile) std::fprintf(traceFile, "exit %d\n", code);
}

void TraceNote(std::string_view line) {
    if (!traceFile) return;
    std::fwrite(line.data(), 1, line.size(), traceFile);
    std::fputc('\n', traceFile);
}

void CloseTrace() {
    if (!traceFile) return;
    std::fclose(traceFile);
    traceFile = nullptr;
}

} // namespace platform
