// The text-mode console before graphics start: standard output, coloured on a terminal.
#include <unistd.h>

#include <cstdio>

#include "panekit/platform/mazovia.h"
#include "panekit/platform/system.h"

namespace dos {

namespace {

// ANSI colour numbers of the sixteen text colours.
const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool OnTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

} // namespace

void ConsoleClear() {
    if (OnTerminal()) std::fputs("\x1b[2J\x1b[H", stdout);
}

void ConsoleTextColor(int color) {
    if (OnTerminal()) std::printf("\x1b[%d;%dm", color & 8 ? 1 : 22, 30 + kAnsi[color & 7]);
}

void ConsoleBackColor(int color) {
    if (OnTerminal()) std::printf("\x1b[%dm", 40 + kAnsi[color & 7]);
}

void ConsoleWrite(std::string_view mazovia_text) {
    std::fputs(mazovia::ToUtf8(mazovia_text).c_str(), stdout);
    std::fflush(stdout);
}

void ConsoleWriteLine(std::string_view mazovia_text) {
    ConsoleWrite(mazovia_text);
    if (OnTerminal()) std::fputs("\x1b[0m", stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

} // namespace dos
