#include "panekit/platform/harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "panekit/platform/headless/headless_backend.h"
#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/internal/trace.h"

namespace platform {

namespace {

constexpr int kBadUsageExitCode = 2;

HarnessOptions options;

const char kUsage[] =
    "Usage: %s [options]\n"
    "  --headless                 no window; the screen lives in memory and waits pass at once\n"
    "  --clock \"YYYY-MM-DD HH:MM:SS.hh\"\n"
    "                             start time of the clock (default: the real time)\n"
    "  --script FILE              input events, read one by one as the program asks for input\n"
    "  --trace FILE               a line for every text drawn, every wait and the exit\n"
    "  --end-shot FILE.png        the screen as PNG when the program ends\n"
    "  --no-mouse                 the mouse driver does not answer\n"
    "  --test NAME                open the graded test NAME at once\n"
    "  --watchdog MS              headless: end a run whose script has not moved on for MS\n"
    "                             milliseconds of virtual time (exit code 4)\n"
    "  --scale N                  window only: integer scale (default: the largest up to 2\n"
    "                             that fits the screen; a larger one than fits is reduced)\n"
    "  --fullscreen               window only: fullscreen (Alt+Enter toggles it)\n"
    "  --help, --version          this text, or the version\n"
    "  --set-teacher-password     (alone) asks twice for the teacher password and stores its\n"
    "                             hash for every account (run it as root)\n"
    "Settings (environment variables and files):\n"
    "  TUTOR_RESULTS_FILE=FILE    every graded test adds a line to this CSV file\n"
    "  TUTOR_PUPIL=\"NAME;CLASS\"   the pupil's name and class for the results log\n"
    "  PANEKIT_PRESENT=renderer   window: draw through SDL's renderer instead of the surface\n"
    "  PANEKIT_PRESENT_LOG=FILE   window: log every present and key (for benchmarks)\n";

[[noreturn]] void RefuseUsage(const char* program, const std::string& why) {
    std::fprintf(stderr, "%s: %s (see --help)\n", program, why.c_str());
    std::exit(kBadUsageExitCode);
}

// "YYYY-MM-DD HH:MM:SS.hh"; the hundredths, or the whole time of day, may be left out.
bool ParseClock(const char* text, CivilTime& t) {
    t = CivilTime{};
    int used = 0;
    int n = std::sscanf(text, "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &used);
    if (n != 3) return false;
    const char* rest = text + used;
    if (*rest == ' ') {
        used = 0;
        n = std::sscanf(rest, " %2d:%2d:%2d%n", &t.hour, &t.minute, &t.second, &used);
        if (n != 3) return false;
        rest += used;
        if (*rest == '.') {
            used = 0;
            if (std::sscanf(rest, ".%2d%n", &t.hundredths, &used) != 1 || used != 3) return false;
            rest += used;
        }
    }
    return *rest == '\0' && IsValidCivilTime(t);
}

bool ParseScale(const char* text, int& scale) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > 16) return false;
    scale = static_cast<int>(v);
    return true;
}

bool ParseWatchdog(const char* text, int& ms) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > 86400000) return false;
    ms = static_cast<int>(v);
    return true;
}

// Small letters only, as the programs name their tests.
bool PlainTestName(const char* text) {
    const size_t length = std::strlen(text);
    if (length == 0 || length > 16) return false;
    for (size_t i = 0; i < length; ++i)
        if (text[i] < 'a' || text[i] > 'z') return false;
    return true;
}

// Splits "--name=value" or takes the value from the next argument.
const char* OptionValue(const char* program, const char* name, const char* inline_value, int argc,
                        char** argv, int& i) {
    if (inline_value) return inline_value;
    if (i + 1 >= argc) RefuseUsage(program, std::string(name) + " needs a value");
    return argv[++i];
}

void ParseOptions(int argc, char** argv, const char* program, const char* version,
                  const char* own_settings) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        const char* value = nullptr;
        size_t eq = name.find('=');
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = argv[i] + eq + 1;
            name.resize(eq);
        }
        bool takesValue = name == "--clock" || name == "--script" || name == "--trace" ||
                          name == "--end-shot" || name == "--scale" || name == "--watchdog" ||
                          name == "--test";
        if (value && !takesValue) RefuseUsage(program, Printable(name) + " takes no value");
        if (takesValue) value = OptionValue(program, name.c_str(), value, argc, argv, i);

        if (name == "--help") {
            std::printf(kUsage, program);
            std::fputs(own_settings, stdout);
            std::exit(0);
        } else if (name == "--version") {
            std::printf("%s %s\n", program, version);
            std::exit(0);
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--no-mouse") {
            options.noMouse = true;
        } else if (name == "--fullscreen") {
            options.fullscreen = true;
        } else if (name == "--scale") {
            if (!ParseScale(value, options.scale))
                RefuseUsage(program,
                            "--scale wants a whole number 1-16, not \"" + Printable(value) + "\"");
        } else if (name == "--clock") {
            CivilTime t;
            if (!ParseClock(value, t))
                RefuseUsage(program, "--clock wants \"YYYY-MM-DD HH:MM:SS.hh\", not \"" +
                                         Printable(value) + "\"");
            options.clockGiven = true;
            options.year = t.year;
            options.month = t.month;
            options.day = t.day;
            options.hour = t.hour;
            options.minute = t.minute;
            options.second = t.second;
            options.hundredths = t.hundredths;
        } else if (name == "--script") {
            options.scriptPath = value;
        } else if (name == "--trace") {
            options.tracePath = value;
        } else if (name == "--watchdog") {
            if (!ParseWatchdog(value, options.watchdogMs))
                RefuseUsage(program, "--watchdog wants milliseconds 1-86400000, not \"" +
                                         Printable(value) + "\"");
        } else if (name == "--test") {
            if (!PlainTestName(value))
                RefuseUsage(program,
                            "--test wants a test's name, not \"" + Printable(value) + "\"");
            options.startTest = value;
        } else if (name == "--end-shot") {
            options.endShotPath = value;
        } else {
            RefuseUsage(program, "unknown option \"" + Printable(argv[i]) + "\"");
        }
    }
}

} // namespace

const HarnessOptions& Options() {
    return options;
}

void StartPlatform(int argc, char** argv, const char* program_name, const char* version,
                   const char* own_settings) {
    options = HarnessOptions{};
    ParseOptions(argc, argv, program_name, version, own_settings);

#if defined(__EMSCRIPTEN__)
    // In a browser the screen is the page's canvas.
    SetActiveBackend(options.headless ? HeadlessBackend() : WebBackend());
#else
    SetActiveBackend(options.headless ? HeadlessBackend() : SdlBackend());
#endif
    if (options.headless) EndRunOnStopSignals();
    if (options.clockGiven) {
        StartClock({options.year, options.month, options.day, options.hour, options.minute,
                    options.second, options.hundredths});
    } else {
        StartClockNow();
    }

    if (options.tracePath && !OpenTrace(options.tracePath)) {
        std::fprintf(stderr, "%s: cannot write the trace %s\n", program_name,
                     Printable(options.tracePath).c_str());
        std::exit(kBadUsageExitCode);
    }
    std::string error;
    if (options.scriptPath && !LoadScript(options.scriptPath, error)) {
        std::fprintf(stderr, "%s: %s\n", program_name, error.c_str());
        TraceExit(kBadUsageExitCode);
        CloseTrace();
        std::exit(kBadUsageExitCode);
    }
}

} // namespace platform
