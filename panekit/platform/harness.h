// Command-line options of both programs: headless runs, scripts, traces and screenshots.
#pragma once

#include <cstdint>

namespace platform {

struct HarnessOptions {
    bool headless = false;
    bool noMouse = false;
    bool fullscreen = false;
    int scale = 0; // 0: pick one that fits the display
    bool clockGiven = false;
    // Start of the clock as civil time, when given.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, hundredths = 0;
    const char* scriptPath = nullptr;
    const char* tracePath = nullptr;
    const char* endShotPath = nullptr;
    // Headless: when not 0, a run whose script has not moved on for this much virtual time
    // is taken as hung and ended (exit code 4, a "watchdog" trace line).
    int watchdogMs = 0;
    // --test NAME: the program opens that graded test straight after starting (a learning
    // platform's package launches each test so); the program knows its names.
    const char* startTest = nullptr;
};

const HarnessOptions& Options();

// Reads the options, opens trace and script, picks the backend. Ends the process for --help,
// --version (exit 0) and for bad options or an unreadable script (exit 2, with a message).
// own_settings: the program's own lines for --help, after the settings every program reads.
void StartPlatform(int argc, char** argv, const char* program_name, const char* version,
                   const char* own_settings = "");

} // namespace platform
