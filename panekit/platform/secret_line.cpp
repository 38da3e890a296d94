#include "panekit/platform/secret_line.h"

#include <cstdio>
#include <cstring>

#include <termios.h>
#include <unistd.h>

namespace dos {

namespace {

constexpr size_t kMostSecretBytes = 1024;

} // namespace

bool ReadSecretLine(const char* prompt, std::string& out) {
    out.clear();
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios saved{};
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    // Byte by byte, so nothing after the line is taken from the input and no stdio buffer
    // keeps a copy of the secret.
    bool ended = false, tooLong = false;
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1) {
        if (c == '\n') {
            ended = true;
            break;
        }
        if (out.size() >= kMostSecretBytes)
            tooLong = true;
        else
            out += c;
    }
    c = 0;
    if (terminal) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    if (!out.empty() && out.back() == '\r') out.pop_back();
    if (tooLong) explicit_bzero(out.data(), out.size());
    if (tooLong) out.clear();
    return (ended || !out.empty()) && !tooLong;
}

} // namespace dos
