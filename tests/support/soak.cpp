#include "tests/support/soak.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {

// A day of virtual time is far more than any screen animates for; a run whose script stands
// still that long is stuck.
constexpr const char* kWatchdogMs = "600000";
constexpr int kRealSecondsPerRun = 300;
// Events in a row that no screen took: the program no longer looks at its input.
constexpr int kMostDropsInARow = 200;
// The exit keys end a run at once; rare, so that most of a run's input is read.
constexpr int kExitKeyOneIn = 1500;
constexpr int kMostEmptyRuns = 20;

const char* const kNamedKeys[] = {
    "Enter", "Esc",  "Tab", "Backspace", "Space", "F1",  "F2",  "F3",   "F4",
    "F5",    "F6",   "F7",  "F8",        "F9",    "F10", "Up",  "Down", "Left",
    "Right", "Home", "End", "PgUp",      "PgDn",  "Ins", "Del",
};

// What "type" may type: blanks are left out, the line's own ends would trim them.
const std::vector<std::string> kTypedCharacters = {
    "a",  "b",  "c", "k", "o", "t", "x", "z", "A", "H", "K", "N", "O", "T", "0",
    "1",  "2",  "5", "9", ".", ",", "-", "(", ")", "/", ":", ";", "<", ">", "#",
    "\"", "\\", "ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ż", "Ó",
};

std::string RandomKey(std::mt19937& random) {
    const int pick = static_cast<int>(random() % 100);
    if (pick < 35) return kNamedKeys[random() % std::size(kNamedKeys)];
    if (pick < 70) {
        const char c = "abcdefghijklmnopqrstuvwxyz0123456789;,.-"[random() % 40];
        return std::string(1, c);
    }
    char letter;
    do {
        letter = static_cast<char>('A' + random() % 26);
    } while (letter == 'Q' || letter == 'X');
    return std::string(pick < 88 ? "Ctrl+" : "Alt+") + letter;
}

// One script line of at most `room` events (each character of a "type" line is one); `used`
// says how many it holds.
std::string RandomEvent(std::mt19937& random, int room, int& used) {
    used = 1;
    if (random() % kExitKeyOneIn == 0) return random() % 2 ? "key Ctrl+Q" : "key Ctrl+X";
    const int pick = static_cast<int>(random() % 100);
    auto x = [&] { return std::to_string(static_cast<int>(random() % 660) - 10); };
    auto y = [&] { return std::to_string(static_cast<int>(random() % 500) - 10); };
    if (pick < 45) return "key " + RandomKey(random);
    if (pick < 52) {
        std::string text;
        used = std::min(room, 1 + static_cast<int>(random() % 6));
        for (int n = used; n > 0; --n)
            text += kTypedCharacters[random() % kTypedCharacters.size()];
        return "type " + text;
    }
    if (pick < 78) return "click " + x() + " " + y();
    if (pick < 82) return "rclick " + x() + " " + y();
    if (pick < 92) return "move " + x() + " " + y();
    return "wait " + std::to_string(random() % 400);
}

using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const fs::path& folder) {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (!entry.is_regular_file()) {
            files[name] = "(not a file)";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[name] = std::string((std::istreambuf_iterator<char>(in)), {});
    }
    return files;
}

std::string SnapshotDifference(const Snapshot& before, const Snapshot& after) {
    for (const auto& [name, bytes] : before) {
        auto now = after.find(name);
        if (now == after.end()) return name + " is gone";
        if (now->second != bytes) return name + " changed";
    }
    for (const auto& [name, bytes] : after)
        if (!before.count(name)) return name + " appeared";
    return "";
}

int MostDropsInARow(const RunResult& run) {
    int most = 0, now = 0;
    for (const TraceRecord& r : run.trace) {
        now = r.kind == "drop" ? now + 1 : r.kind == "wait" ? now : 0;
        most = std::max(most, now);
    }
    return most;
}

int UnreadEvents(const RunResult& run) {
    for (const TraceRecord& r : run.trace)
        if (r.kind == "unread") return std::atoi(r.text.c_str());
    return 0;
}

// What went wrong in a run, or an empty text.
std::string RunFault(const RunResult& run) {
    if (run.timedOut) return "hang: no end within " + std::to_string(kRealSecondsPerRun) + " s";
    for (const TraceRecord& r : run.trace)
        if (r.kind == "watchdog") return "hang: the script stood still for 10 minutes";
    if (run.exitCode != 0 && run.exitCode != 3)
        return "crash: exit code " + std::to_string(run.exitCode);
    if (!run.err.empty()) return "report on stderr: " + run.err.substr(0, run.err.find('\n'));
    if (MostDropsInARow(run) >= kMostDropsInARow)
        return "stuck: " + std::to_string(MostDropsInARow(run)) + " events in a row not taken";
    return "";
}

fs::path MakeFolder(const std::string& pattern) {
    std::string path = (fs::temp_directory_path() / pattern).string();
    if (!mkdtemp(path.data())) return {};
    return path;
}

RunResult RunIn(const SoakSetup& setup, const fs::path& folder, const std::string& script) {
    RunRequest request;
    request.program = setup.program;
    request.script = script;
    request.args = {"--clock", "2024-03-13 10:30:00.00", "--watchdog", kWatchdogMs};
    request.runIn = folder.string();
    request.timeoutSeconds = kRealSecondsPerRun;
    return RunProgram(request);
}

} // namespace

std::string RandomScript(uint32_t seed, int events) {
    std::mt19937 random(seed);
    std::string script;
    for (int left = events; left > 0;) {
        int used = 0;
        script += RandomEvent(random, left, used) + "\n";
        left -= used;
    }
    return script;
}

SoakReport Soak(const SoakSetup& setup) {
    SoakReport report;
    const fs::path folder = MakeFolder("panekit-soak-XXXXXX");
    if (folder.empty()) {
        report.failure = "no folder to run in";
        return report;
    }
    if (!setup.dataFolder.empty())
        for (const auto& entry : fs::directory_iterator(setup.dataFolder))
            fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);

    // The first start writes what a first start writes (chempad's sample test); from then on
    // no run may change a file.
    RunResult priming = RunIn(setup, folder, setup.startKeys);
    report.failure = RunFault(priming);
    const Snapshot files = TakeSnapshot(folder);
    fs::remove_all(priming.dir);

    int emptyRuns = 0;
    while (report.failure.empty() && report.eventsFed < setup.events) {
        const int events =
            static_cast<int>(std::min<long>(setup.eventsPerRun, setup.events - report.eventsFed));
        const uint32_t seed = setup.seed * 1000003u + static_cast<uint32_t>(report.runs);
        RunResult run = RunIn(setup, folder, setup.startKeys + RandomScript(seed, events));
        ++report.runs;
        const int taken = std::max(0, events - UnreadEvents(run));
        report.eventsFed += taken;
        emptyRuns = taken == 0 ? emptyRuns + 1 : 0;
        std::string fault = RunFault(run);
        if (fault.empty() && emptyRuns > kMostEmptyRuns) fault = "the runs end before any input";
        if (fault.empty()) fault = SnapshotDifference(files, TakeSnapshot(folder));
        if (fault.empty()) {
            fs::remove_all(run.dir);
            continue;
        }
        report.failure = fault + " (run seed " + std::to_string(seed) + ", " +
                         std::to_string(events) + " events)";
        if (!setup.keepFailedRun) continue;
        const fs::path kept = MakeFolder("panekit-soak-failure-XXXXXX");
        fs::copy(run.dir, kept, fs::copy_options::recursive);
        report.failure += "; its script and trace are in " + kept.string();
    }
    fs::remove_all(folder);
    return report;
}
