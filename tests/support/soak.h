// Seeded random input poured into a whole program, run after run, and the checks that each run
// came through: no crash, no sanitizer report, no hang, no data file changed.
#pragma once

#include <cstdint>
#include <string>

struct SoakSetup {
    std::string program;
    // Copied into the folder the program runs in (its data files); empty for none.
    std::string dataFolder;
    // Script lines that bring the program to its home screen; the priming run uses them too.
    std::string startKeys;
    uint32_t seed = 1;
    long events = 10000;
    // Events per program run; a run that ends early (an exit key) is followed by the next.
    int eventsPerRun = 2000;
    // A failed run's script, trace and end shot are copied to a folder that stays.
    bool keepFailedRun = true;
};

struct SoakReport {
    // Events the runs took or dropped; the rest of a run's script was never read.
    long eventsFed = 0;
    int runs = 0;
    // Empty when every run came through; else what went wrong, the seed of the run and the
    // folder its script, trace and end shot were kept in.
    std::string failure;
};

// One run's script: `events` random events (keys, typed characters, clicks, moves, short
// waits), as the harness counts them.
std::string RandomScript(uint32_t seed, int events);
SoakReport Soak(const SoakSetup& setup);
