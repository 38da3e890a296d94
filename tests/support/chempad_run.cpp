#include "tests/support/chempad_run.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;

const std::string kChempadDataDir = std::string(CHEMPAD_RUN_DIR) + "/DATA";

namespace {

// A compounds test file of our own, so the start shows no warning about it.
std::string OwnTestFile() {
    fs::path path = ScratchDir() / "CH-TEST.PTC";
    std::ofstream(path, std::ios::binary) << "Nasz test\r\nH2O\r\n";
    return path.string();
}

} // namespace

fs::path ScratchDir() {
    static int counter = 0;
    // Kept runs drop the process id from the name, so traces that show a path compare equal.
    const bool keep = std::getenv("PANEKIT_KEEP_RUNS") != nullptr;
    const std::string owner = keep ? "kept" : std::to_string(getpid());
    fs::path dir =
        fs::temp_directory_path() / ("chempad-scenario-" + owner + "-" + std::to_string(++counter));
    fs::create_directories(dir);
    static struct Cleanup {
        std::vector<fs::path> dirs;
        ~Cleanup() {
            if (std::getenv("PANEKIT_KEEP_RUNS")) return;
            std::error_code ignored;
            for (const fs::path& d : dirs)
                fs::remove_all(d, ignored);
        }
    } cleanup;
    cleanup.dirs.push_back(dir);
    return dir;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
std::string StartKeys(const RunSetup& setup) {
    std::string keys = "key Space\n";
    if (!setup.testFile) keys += "key Enter\n";
    if (!setup.infoFile) keys += "key Enter\n";
    for (int i = 0; i < setup.startBoxes; ++i)
        keys += "key Enter\n";
    return keys;
}

RunResult RunChempad(const std::string& script, const RunSetup& setup) {
    RunRequest request;
    request.program = CHEMPAD_PATH;
    request.script = script;
    request.args = {"--clock", "2024-03-13 10:30:00.00"};
    request.args.insert(request.args.end(), setup.args.begin(), setup.args.end());
    request.env = setup.env;
    request.copyIn = {kChempadDataDir};
    if (setup.infoFile)
        request.copyIn.push_back(setup.shippedInfo ? std::string(CHEMPAD_RUN_DIR) + "/CH-INFO.PTC"
                                                   : std::string(INFO_FIXTURE));
    if (setup.testFile) request.copyIn.push_back(OwnTestFile());
    request.copyIn.insert(request.copyIn.end(), setup.copyIn.begin(), setup.copyIn.end());
    return RunProgram(request);
}

RunResult RunFromTable(const std::string& afterStart, const RunSetup& setup) {
    return RunChempad(StartKeys(setup) + afterStart, setup);
}

int IndexOfText(const RunResult& run, const std::string& text, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(run.trace.size()); ++i)
        if (run.trace[i].kind == "text" && run.trace[i].text == text) return i;
    return -1;
}

bool AnyTextStartsWith(const RunResult& run, const std::string& prefix, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(run.trace.size()); ++i)
        if (run.trace[i].kind == "text" && run.trace[i].text.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string ShotNamed(const RunResult& run, const std::string& name) {
    for (const std::string& shot : run.shots)
        if (fs::path(shot).filename() == name) return shot;
    return "";
}
