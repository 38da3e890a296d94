// Running a built program in a fresh directory and reading back its trace and screenshots.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TraceRecord {
    // "text", "wait", "exit", or the first word of any other line (e.g. "drop").
    std::string kind;
    int x = 0, y = 0, font = 0, dir = 0, size = 0, color = 0;
    // wait: milliseconds; exit: the exit code.
    int value = 0;
    // text: what was drawn, as UTF-8 without the escapes; other lines: the rest of the line.
    std::string text;
};

struct RunRequest {
    std::string program;
    // Given after the harness options.
    std::vector<std::string> args;
    // Written to script.txt in the run directory when not empty (and then passed as --script
    // with the harness options).
    std::string script;
    std::vector<std::pair<std::string, std::string>> env;
    // What the program reads on stdin (nothing: /dev/null).
    std::string input;
    // Files or folders copied into the run directory before the start.
    std::vector<std::string> copyIn;
    // Adds --headless, --script script.txt, --trace trace.txt and --end-shot end.png.
    bool harnessOptions = true;
    // Below the tests' own time limit, so the test names the stopped program itself.
    int timeoutSeconds = 10;
    // When not 0: this signal is sent after signalAfterMs of real time.
    int signal = 0;
    int signalAfterMs = 0;
    // When not 0: files larger than this cannot be written, as on a full disk (SIGXFSZ is
    // ignored, so the writes fail with EFBIG instead of ending the program). The trace then
    // comes through a pipe, which the limit does not cut.
    long fileSizeLimit = 0;
    // Runs as the user "nobody" when started as root, so file permissions hold for it too.
    bool unprivileged = false;
    // A folder the test made to run in instead of the run directory; the harness files stay in
    // the run directory.
    std::string runIn;
};

struct RunResult {
    // 128 + the signal number when the program was killed.
    int exitCode = -1;
    bool timedOut = false;
    std::string dir, out, err;
    std::vector<TraceRecord> trace;
    // Full paths of every PNG left in the run directory, sorted by name.
    std::vector<std::string> shots;
    // Full path of end.png, empty when it was not written.
    std::string endShot;
};

// The user id an unprivileged run has: nobody's when the tests run as root, else our own.
unsigned UnprivilegedUid();
// Runs the program with the run directory as its working directory. Run directories are
// removed when the test process ends, unless PANEKIT_KEEP_RUNS is set.
RunResult RunProgram(const RunRequest& request);
// Parses trace lines; lines it cannot read become records of their first word.
std::vector<TraceRecord> ParseTrace(std::string_view lines);
// The first text record drawing exactly `text`, or nullptr.
const TraceRecord* FindText(std::string_view text, const RunResult& run);
// How many text records draw exactly `text`.
int CountText(std::string_view text, const RunResult& run);
// The texts drawn at (x, y), in the order drawn (the run first, like the unit tests' TextsAt).
std::vector<std::string> TextsAt(const RunResult& run, int x, int y);
// The last of them, "" when none was drawn there.
std::string LastTextAt(const RunResult& run, int x, int y);
bool DrewTextAt(const RunResult& run, int x, int y, std::string_view text);
// How many waits last exactly `ms` milliseconds.
int CountWaits(int ms, const RunResult& run);
