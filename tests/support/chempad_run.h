// Running chempad headless in a run folder of its own, with the data files a test asks for.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"

// The stroke fonts the build wrote for the program.
extern const std::string kChempadDataDir;

// A folder of its own that disappears with the test process.
std::filesystem::path ScratchDir();
std::string ReadWhole(const std::filesystem::path& path);

struct RunSetup {
    bool infoFile = true;
    // The texts the program ships with instead of the small test file.
    bool shippedInfo = false;
    bool testFile = true;
    std::vector<std::pair<std::string, std::string>> env;
    std::vector<std::string> args;
    // Warning boxes the start shows besides the missing files' (each closed with Enter).
    int startBoxes = 0;
    // More files or folders copied into the run folder.
    std::vector<std::string> copyIn;
};

// The keys the start needs before the main loop: any key for the press-any-key box, then OK
// for each missing-file warning.
std::string StartKeys(const RunSetup& setup);
RunResult RunChempad(const std::string& script, const RunSetup& setup = {});
// The start keys, then the script, from the table screen.
RunResult RunFromTable(const std::string& afterStart, const RunSetup& setup = {});

// Index of the first text record drawing `text` at or after `from`; -1 when there is none.
int IndexOfText(const RunResult& run, const std::string& text, int from = 0);
bool AnyTextStartsWith(const RunResult& run, const std::string& prefix, int from = 0);
// The full path of the run's screenshot with that file name, empty when there is none.
std::string ShotNamed(const RunResult& run, const std::string& name);
