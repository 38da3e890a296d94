#include "tests/support/run_program.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

std::vector<std::string> runDirs;
pid_t runDirsOwner = 0;

void RemoveRunDirs() {
    // A forked child (a death test) must leave the parent's directories alone.
    if (getpid() != runDirsOwner || std::getenv("PANEKIT_KEEP_RUNS")) return;
    std::error_code ignored;
    for (const std::string& dir : runDirs)
        fs::remove_all(dir, ignored);
}

std::string MakeRunDir() {
    std::string pattern = (fs::temp_directory_path() / "panekit-run-XXXXXX").string();
    // Kept runs are numbered in the order they start, so two builds' runs of the same test
    // binary can be compared folder by folder (given the same TMPDIR).
    static int keptRuns = 0;
    if (std::getenv("PANEKIT_KEEP_RUNS")) {
        char number[16];
        std::snprintf(number, sizeof number, "%05d", ++keptRuns);
        pattern = (fs::temp_directory_path() / ("panekit-run-" + std::string(number))).string();
        if (mkdir(pattern.c_str(), 0700) != 0) return "";
    } else if (!mkdtemp(pattern.data())) {
        return "";
    }
    if (runDirs.empty()) {
        runDirsOwner = getpid();
        std::atexit(RemoveRunDirs);
    }
    runDirs.push_back(pattern);
    return pattern;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void WriteWhole(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The quoted text of a text line, escapes removed.
std::string Unquote(std::string_view s) {
    std::string out;
    size_t open = s.find('"');
    if (open == std::string_view::npos) return out;
    for (size_t i = open + 1; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) ++i;
        out += s[i];
    }
    return out;
}

// Child side: never returns.
// The trace pipe's end in the child.
constexpr int kTraceFd = 3;

// What the pipe holds now, without waiting.
void DrainPipe(int fd, std::string& into) {
    char chunk[65536];
    ssize_t n;
    while ((n = read(fd, chunk, sizeof chunk)) > 0)
        into.append(chunk, static_cast<size_t>(n));
}

[[noreturn]] void StartChild(const RunRequest& request, const std::string& program,
                             const std::vector<std::string>& args, const std::string& dir,
                             int traceWriteFd) {
    // A test stopped at its time limit takes the program with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(dir.c_str()) != 0) _exit(126);
    // The user's data folder of the run's own, unless the test names one: nothing of the
    // user who runs the tests is read or written.
    setenv("XDG_DATA_HOME", (dir + "/user-data").c_str(), 1);
    // Nor the machine's teacher password settings.
    setenv("PANEKIT_TUTORS_SETTINGS", (dir + "/settings").c_str(), 1);
    // The developer's own settings stay out of the run.
    unsetenv("TUTOR_PUPIL");
    unsetenv("TUTOR_RESULTS_FILE");
    for (const auto& [name, value] : request.env)
        setenv(name.c_str(), value.c_str(), 1);
    int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = open(request.input.empty() ? "/dev/null" : "stdin.txt", O_RDONLY);
    if (out < 0 || err < 0 || in < 0) _exit(126);
    if (!request.runIn.empty() && chdir(request.runIn.c_str()) != 0) _exit(126);
    if (request.fileSizeLimit > 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = {static_cast<rlim_t>(request.fileSizeLimit),
                        static_cast<rlim_t>(request.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    if (request.unprivileged && getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // dup2 onto itself would keep close-on-exec.
    if (traceWriteFd == kTraceFd)
        fcntl(kTraceFd, F_SETFD, 0);
    else if (traceWriteFd >= 0)
        dup2(traceWriteFd, kTraceFd);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

} // namespace

std::vector<TraceRecord> ParseTrace(std::string_view lines) {
    std::vector<TraceRecord> records;
    while (!lines.empty()) {
        size_t end = lines.find('\n');
        std::string line(lines.substr(0, end));
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        if (line.empty()) continue;
        TraceRecord r;
        size_t space = line.find(' ');
        r.kind = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        bool parsed = false;
        if (r.kind == "text") {
            parsed = std::sscanf(rest.c_str(), "%d %d font=%d dir=%d size=%d color=%d", &r.x, &r.y,
                                 &r.font, &r.dir, &r.size, &r.color) == 6;
            if (parsed) r.text = Unquote(rest);
        } else if (r.kind == "wait" || r.kind == "exit") {
            parsed = std::sscanf(rest.c_str(), "%d", &r.value) == 1;
        }
        if (!parsed) r.text = rest;
        records.push_back(r);
    }
    return records;
}

RunResult RunProgram(const RunRequest& request) {
    RunResult result;
    result.dir = MakeRunDir();
    if (result.dir.empty()) return result;
    fs::path dir = result.dir;
    for (const std::string& source : request.copyIn)
        fs::copy(source, dir / fs::path(source).filename(), fs::copy_options::recursive);

    std::string program = fs::absolute(request.program).string();
    std::vector<std::string> args = {program};
    if (!request.script.empty()) WriteWhole(dir / "script.txt", request.script);
    if (!request.input.empty()) WriteWhole(dir / "stdin.txt", request.input);
    // The harness files are written there by the program, whoever it runs as.
    if (request.unprivileged) chmod(dir.c_str(), 0777);
    int tracePipe[2] = {-1, -1};
    if (request.harnessOptions && request.fileSizeLimit > 0 && pipe2(tracePipe, O_CLOEXEC) != 0)
        return result;
    if (request.harnessOptions) {
        const std::string trace = tracePipe[1] >= 0 ? "/dev/fd/" + std::to_string(kTraceFd)
                                                    : (dir / "trace.txt").string();
        args.insert(args.end(),
                    {"--headless", "--trace", trace, "--end-shot", (dir / "end.png").string()});
        if (!request.script.empty())
            args.insert(args.end(), {"--script", (dir / "script.txt").string()});
    }
    args.insert(args.end(), request.args.begin(), request.args.end());

    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) StartChild(request, program, args, result.dir, tracePipe[1]);
    std::string piped;
    if (tracePipe[1] >= 0) {
        close(tracePipe[1]);
        fcntl(tracePipe[0], F_SETFL, O_NONBLOCK);
    }
    if (pid < 0) return result;

    auto start = std::chrono::steady_clock::now();
    auto deadline = start + std::chrono::seconds(request.timeoutSeconds);
    auto signalAt = start + std::chrono::milliseconds(request.signalAfterMs);
    bool signalled = request.signal == 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (!signalled && std::chrono::steady_clock::now() >= signalAt) {
            kill(pid, request.signal);
            signalled = true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        if (tracePipe[0] >= 0) DrainPipe(tracePipe[0], piped);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (tracePipe[0] >= 0) {
        DrainPipe(tracePipe[0], piped);
        close(tracePipe[0]);
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    result.out = ReadWhole(dir / "stdout.txt");
    result.err = ReadWhole(dir / "stderr.txt");
    result.trace = ParseTrace(tracePipe[0] >= 0 ? piped : ReadWhole(dir / "trace.txt"));
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().extension() == ".png") result.shots.push_back(entry.path().string());
    std::sort(result.shots.begin(), result.shots.end());
    if (fs::exists(dir / "end.png")) result.endShot = (dir / "end.png").string();
    return result;
}

unsigned UnprivilegedUid() {
    return getuid() == 0 ? kNobody : getuid();
}

const TraceRecord* FindText(std::string_view text, const RunResult& run) {
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.text == text) return &r;
    return nullptr;
}

int CountText(std::string_view text, const RunResult& run) {
    return static_cast<int>(std::count_if(run.trace.begin(), run.trace.end(), [&](const auto& r) {
        return r.kind == "text" && r.text == text;
    }));
}

std::vector<std::string> TextsAt(const RunResult& run, int x, int y) {
    std::vector<std::string> texts;
    for (const TraceRecord& r : run.trace)
        if (r.kind == "text" && r.x == x && r.y == y) texts.push_back(r.text);
    return texts;
}

std::string LastTextAt(const RunResult& run, int x, int y) {
    const std::vector<std::string> texts = TextsAt(run, x, y);
    return texts.empty() ? std::string() : texts.back();
}

bool DrewTextAt(const RunResult& run, int x, int y, std::string_view text) {
    const std::vector<std::string> texts = TextsAt(run, x, y);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

int CountWaits(int ms, const RunResult& run) {
    return static_cast<int>(std::count_if(run.trace.begin(), run.trace.end(), [&](const auto& r) {
        return r.kind == "wait" && r.value == ms;
    }));
}
