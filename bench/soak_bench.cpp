// The long soak: seeded random input poured into one program, a million events by default.
//   soak_bench mathpad|chempad [events] [seed]
// Exits 1 on the first crash, sanitizer report, hang or changed data file, naming the run's
// seed and the folder its script and trace were kept in.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/soak.h"

int main(int argc, char** argv) {
    if (argc < 2 ||
        (std::strcmp(argv[1], "mathpad") != 0 && std::strcmp(argv[1], "chempad") != 0)) {
        std::fprintf(stderr, "usage: %s mathpad|chempad [events] [seed]\n", argv[0]);
        return 2;
    }
    const bool chempad = std::strcmp(argv[1], "chempad") == 0;
    SoakSetup setup;
    setup.program = chempad ? CHEMPAD_PATH : MATHPAD_PATH;
    if (chempad) {
        setup.dataFolder = CHEMPAD_RUN_DIR;
        setup.startKeys = "key Space\nkey Enter\n";
    }
    setup.events = argc > 2 ? std::atol(argv[2]) : 1000000;
    setup.seed = argc > 3 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1;
    setup.eventsPerRun = 5000;

    const auto start = std::chrono::steady_clock::now();
    const SoakReport report = Soak(setup);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %ld events in %d runs, %.0f s, seed %u\n", argv[1], report.eventsFed,
                report.runs, seconds, setup.seed);
    if (report.failure.empty()) return 0;
    std::printf("FAILED: %s\n", report.failure.c_str());
    return 1;
}
