// The real SDL windows of mathpad and chempad on a private X server, driven with real X input.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kDarkGrey = 0x555555;
constexpr uint32_t kNoPixel = 0xFF000000;
// The About button's top-left bevel pixel: white when raised, dark grey while pressed.
constexpr int kAboutBevelX = 8, kAboutBevelY = 7;
// The same pixel of the last sidebar button, drawn last.
constexpr int kLastBevelY = 6 + 29 * 7 + 1;

bool OnPath(const char* tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
    return false;
}

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Starts a process with the private display; its output goes to log (or nowhere).
pid_t Spawn(const std::vector<std::string>& args, const std::string& display,
            const std::string& log = "/dev/null", int keep_fd = -1, const std::string& cwd = "") {
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
    }
    if (keep_fd >= 0) fcntl(keep_fd, F_SETFD, 0);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Waits up to timeout_ms for the process to end; its exit code, or -1 while it runs.
int WaitExit(pid_t pid, int timeout_ms) {
    auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (Clock::now() > end) return -1;
        SleepMs(10);
    }
}

// CPU time (user + system) the process used so far, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::stringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    std::vector<std::string> values;
    while (fields >> field)
        values.push_back(field);
    // values[0] is field 3 (state); utime and stime are fields 14 and 15.
    return std::stol(values.at(11)) + std::stol(values.at(12));
}

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// A private X server, a program's window on it, and ways to look at and drive the window.
class ProgramWindow : public testing::Test {
  protected:
    // Starts the server (with extra arguments) in a fresh folder of the test's own.
    void StartServerIn(const std::vector<std::string>& extra_args = {},
                       const std::string& screen = "1280x1024x24") {
        char dir_template[] = "/tmp/window_tests.XXXXXX";
        ASSERT_NE(mkdtemp(dir_template), nullptr);
        dir_ = dir_template;
        StartServer(extra_args, screen);
        ASSERT_NE(display_, nullptr) << "Xvfb did not start; see " << dir_ << "/xvfb.log";
    }

    void TearDown() override {
        if (program_ > 0 && WaitExit(program_, 0) == -1) {
            kill(program_, SIGKILL);
            waitpid(program_, nullptr, 0);
        }
        if (display_) XCloseDisplay(display_);
        if (server_ > 0) {
            kill(server_, SIGTERM);
            if (WaitExit(server_, 5000) == -1) {
                kill(server_, SIGKILL);
                waitpid(server_, nullptr, 0);
            }
        }
        if (!dir_.empty() && !HasFailure()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    // Xvfb picks a free display itself and writes its number to the pipe.
    void StartServer(const std::vector<std::string>& extra_args, const std::string& screen) {
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          screen,
                                         "-nolisten", "tcp"};
        args.insert(args.end(), extra_args.begin(), extra_args.end());
        server_ = Spawn(args, "", dir_ + "/xvfb.log", fds[1]);
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty());
        displayName_ = ":" + number;
        XSetErrorHandler(IgnoreXErrors);
        display_ = XOpenDisplay(displayName_.c_str());
    }

    Window FindProgramWindow(int timeout_ms) {
        Atom pid_atom = XInternAtom(display_, "_NET_WM_PID", False);
        auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
        while (Clock::now() < end) {
            Window root_return, parent, *children = nullptr;
            unsigned count = 0;
            XQueryTree(display_, DefaultRootWindow(display_), &root_return, &parent, &children,
                       &count);
            Window found = 0;
            for (unsigned i = 0; i < count && !found; ++i) {
                Atom type;
                int format;
                unsigned long items, after;
                unsigned char* data = nullptr;
                if (XGetWindowProperty(display_, children[i], pid_atom, 0, 1, False, XA_CARDINAL,
                                       &type, &format, &items, &after, &data) == Success &&
                    data && items == 1 && *reinterpret_cast<long*>(data) == program_) {
                    XWindowAttributes attributes;
                    if (XGetWindowAttributes(display_, children[i], &attributes) &&
                        attributes.map_state == IsViewable)
                        found = children[i];
                }
                if (data) XFree(data);
            }
            if (children) XFree(children);
            if (found) return found;
            SleepMs(20);
        }
        return 0;
    }

    // The program's window is looked up again while it is not readable: a window can be
    // replaced while the program starts.
    bool WaitForSidebar(int timeout_ms) {
        auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
        while (Clock::now() < end) {
            if (window_ == 0 || PixelAt(kAboutBevelX, kLastBevelY) == kNoPixel)
                window_ = FindProgramWindow(1000);
            if (window_ != 0 && PixelAt(kAboutBevelX, kLastBevelY) == kWhite) return true;
            SleepMs(10);
        }
        return false;
    }

    // The window's pixel as 0xRRGGBB, or kNoPixel when it cannot be read.
    uint32_t PixelAt(int x, int y) {
        XImage* image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return kNoPixel;
        uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }

    bool WaitForPixel(int x, int y, uint32_t rgb, int timeout_ms) {
        auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
        while (Clock::now() < end) {
            if (PixelAt(x, y) == rgb) return true;
            SleepMs(5);
        }
        return false;
    }

    int Xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> command = {"xdotool"};
        command.insert(command.end(), args.begin(), args.end());
        pid_t pid = Spawn(command, displayName_);
        return WaitExit(pid, 10000);
    }

    void PressCtrlQ() {
        ASSERT_EQ(Xdotool({"windowfocus", "--sync", std::to_string(window_)}), 0);
        ASSERT_EQ(Xdotool({"key", "--clearmodifiers", "ctrl+q"}), 0);
    }

    std::vector<std::string> TraceLines() {
        std::ifstream file(dir_ + "/trace.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // xdotool's size of the window, and a little time for the program to take it in.
    void ResizeTo(int w, int h) {
        ASSERT_EQ(
            Xdotool({"windowsize", std::to_string(window_), std::to_string(w), std::to_string(h)}),
            0);
        SleepMs(300);
    }

    int CountTrace(const std::string& prefix, const std::string& text) {
        int n = 0;
        for (const std::string& line : TraceLines())
            if (line.rfind(prefix, 0) == 0 && line.find(text) != std::string::npos) ++n;
        return n;
    }

    bool WaitForTrace(const std::string& prefix, const std::string& text, int count,
                      int timeout_ms) {
        auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
        while (Clock::now() < end) {
            if (CountTrace(prefix, text) >= count) return true;
            SleepMs(20);
        }
        return false;
    }

    std::string dir_;
    std::string displayName_;
    Display* display_ = nullptr;
    pid_t server_ = -1;
    pid_t program_ = -1;
    Window window_ = 0;
};

// The formula test's question line (the test window at (66, 33)), drawn in yellow.
const std::string kQuestionTrace = "text 78 122 ";
const std::string kQuestionColor = "color=14";

class MathpadWindow : public ProgramWindow {
  protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing";
        StartServerIn(ServerArgs());
        if (HasFatalFailure()) return;
        program_ = Spawn({MATHPAD_PATH, "--scale", "1", "--trace", dir_ + "/trace.txt"},
                         displayName_, dir_ + "/mathpad.log");
        ASSERT_TRUE(WaitForSidebar(15000)) << "no window of mathpad showed its sidebar";
    }
    virtual std::vector<std::string> ServerArgs() { return {}; }

    // Opens the formula test, gives the window sizes from nothing to the picture's own while
    // the question waits, then answers it.
    void ResizeWhileWaiting() {
        ASSERT_EQ(Xdotool({"windowfocus", "--sync", std::to_string(window_)}), 0);
        for (const char* key : {"z", "t", "Return"})
            ASSERT_EQ(Xdotool({"key", key}), 0);
        ASSERT_TRUE(WaitForTrace(kQuestionTrace, kQuestionColor, 1, 5000)) << "no question";
        const std::pair<int, int> sizes[] = {{1, 1}, {320, 240}, {639, 479}, {640, 480}};
        for (auto [w, h] : sizes) {
            ResizeTo(w, h);
            ASSERT_EQ(WaitExit(program_, 0), -1) << "ended at " << w << " x " << h;
        }
        EXPECT_TRUE(WaitForPixel(kAboutBevelX, kLastBevelY, kWhite, 2000))
            << "the picture did not come back";
        // Hidden and shown again, as a minimised window is.
        ASSERT_EQ(Xdotool({"windowunmap", "--sync", std::to_string(window_)}), 0);
        SleepMs(200);
        ASSERT_EQ(WaitExit(program_, 0), -1) << "ended while hidden";
        ASSERT_EQ(Xdotool({"windowmap", "--sync", std::to_string(window_)}), 0);
        EXPECT_TRUE(WaitForPixel(kAboutBevelX, kLastBevelY, kWhite, 2000))
            << "the picture did not come back after the window was shown again";
        ASSERT_EQ(Xdotool({"windowfocus", "--sync", std::to_string(window_)}), 0);
        for (const char* key : {"x", "Return"})
            ASSERT_EQ(Xdotool({"key", key}), 0);
        EXPECT_TRUE(WaitForTrace(kQuestionTrace, kQuestionColor, 2, 5000))
            << "the answer was not taken: no next question";
        EXPECT_EQ(WaitExit(program_, 0), -1) << "the program ended";
        std::ifstream log(dir_ + "/mathpad.log");
        std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("X Error"), std::string::npos) << text;
    }
};

// A display without the shared-memory extension: pictures go over the plain X protocol.
class MathpadWindowWithoutShm : public MathpadWindow {
  protected:
    std::vector<std::string> ServerArgs() override { return {"-extension", "MIT-SHM"}; }
};

class ChempadWindow : public ProgramWindow {
  protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing";
        StartServerIn();
        if (HasFatalFailure()) return;
        run_ = dir_ + "/run";
        ASSERT_EQ(std::system(("cp -r '" CHEMPAD_RUN_DIR "' '" + run_ + "'").c_str()), 0);
        // The sample test is written by a first start, so this one shows no warning first.
        {
            std::ofstream script(dir_ + "/first.txt");
            script << "key Space\nkey Enter\n";
        }
        pid_t first = Spawn({CHEMPAD_PATH, "--headless", "--script", dir_ + "/first.txt"}, "",
                            dir_ + "/first.log", -1, run_);
        ASSERT_EQ(WaitExit(first, 15000), 3);
        program_ = Spawn({CHEMPAD_PATH, "--scale", "1", "--trace", dir_ + "/trace.txt"},
                         displayName_, dir_ + "/chempad.log", -1, run_);
        window_ = FindProgramWindow(15000);
        ASSERT_NE(window_, 0u) << "no window of chempad";
        ASSERT_TRUE(WaitForTrace("wait 999", "", 1, 15000)) << "no press-any-key box";
        ASSERT_EQ(Xdotool({"windowfocus", "--sync", std::to_string(window_)}), 0);
        // A key ends the box; the legend's white shows the table.
        bool table = false;
        for (int attempt = 0; attempt < 5 && !table; ++attempt) {
            ASSERT_EQ(Xdotool({"key", "space"}), 0);
            table = WaitForPixel(kLegendX, kTitleBarY, kWhite, 2000);
        }
        ASSERT_TRUE(table) << "no periodic table";
    }

    // Oxygen's cell opens its topic, whose title bar covers the legend.
    void OpenOxygen() {
        ASSERT_EQ(Xdotool({"mousemove", "--window", std::to_string(window_), "553", "110"}), 0);
        ASSERT_EQ(Xdotool({"click", "1"}), 0);
        ASSERT_TRUE(WaitForPixel(kLegendX, kTitleBarY, kDarkGrey, 5000)) << "no topic window";
        // Off the scroll bar, which is redrawn under the pointer on every pass.
        ASSERT_EQ(Xdotool({"mousemove", "--window", std::to_string(window_), "300", "300"}), 0);
    }

    // Every drawing of the topic's rows starts with its first row in black at (121, 210).
    int TopicDrawings() { return CountTrace("text 121 210 ", "color=0"); }

    static constexpr int kLegendX = 300, kTitleBarY = 113;
    std::string run_;
};

TEST_F(MathpadWindow, WaitingAtTheSidebarTakesLittleCpu) {
    SleepMs(500);
    long before = CpuTicks(program_);
    auto start = Clock::now();
    SleepMs(2000);
    long used = CpuTicks(program_) - before;
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    double share = used / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
    EXPECT_LT(share, 0.10) << "share of one core while waiting";
}

TEST_F(MathpadWindow, ARealClickFlashesTheSidebarButton) {
    // Given the pointer over "&About..."
    ASSERT_EQ(Xdotool({"mousemove", "--window", std::to_string(window_), "60", "20"}), 0);
    SleepMs(200);
    ASSERT_EQ(PixelAt(kAboutBevelX, kAboutBevelY), kWhite);

    // When the left button goes down briefly, as a hand clicks
    ASSERT_EQ(Xdotool({"mousedown", "1"}), 0);
    bool sunk = WaitForPixel(kAboutBevelX, kAboutBevelY, kDarkGrey, 80);
    ASSERT_EQ(Xdotool({"mouseup", "1"}), 0);
    sunk = sunk || WaitForPixel(kAboutBevelX, kAboutBevelY, kDarkGrey, 500);

    // Then the window showed the button pressed, and it comes back raised
    EXPECT_TRUE(sunk) << "the pressed button never reached the window";
    EXPECT_TRUE(WaitForPixel(kAboutBevelX, kAboutBevelY, kWhite, 2000));

    // And the trace has one more flash of the About button than sidebar drawings.
    // (A box that the click opened takes the first Ctrl+Q; the sidebar ends on the next.)
    int code = -1;
    for (int attempt = 0; attempt < 3 && code == -1; ++attempt) {
        PressCtrlQ();
        code = WaitExit(program_, 3000);
    }
    ASSERT_EQ(code, 0);
    std::vector<std::string> lines = TraceLines();
    int about_flashes = 0, sidebars = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - 1] == "wait 44" && lines[i].rfind("text 19 16 ", 0) == 0 &&
            lines[i].find("\"About...\"") != std::string::npos)
            ++about_flashes;
        if (lines[i].rfind("text 19 219 ", 0) == 0 &&
            lines[i].find("\"Wyjście\"") != std::string::npos)
            ++sidebars;
    }
    EXPECT_GE(sidebars, 1);
    EXPECT_EQ(about_flashes, sidebars + 1);
}

TEST_F(MathpadWindow, CtrlQEndsTheProgramWithExitCodeZero) {
    PressCtrlQ();
    EXPECT_EQ(WaitExit(program_, 10000), 0);
    std::vector<std::string> lines = TraceLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
}

TEST_F(MathpadWindow, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
    // The close button of a window manager sends this message.
    XEvent close = {};
    close.xclient.type = ClientMessage;
    close.xclient.window = window_;
    close.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    ASSERT_NE(XSendEvent(display_, window_, False, NoEventMask, &close), 0);
    XFlush(display_);
    EXPECT_EQ(WaitExit(program_, 10000), 0);
    std::vector<std::string> lines = TraceLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
}

TEST_F(MathpadWindow, AnySizeKeepsAWaitingTestAliveAndItTakesTheAnswer) {
    ResizeWhileWaiting();
}

TEST_F(MathpadWindowWithoutShm, AnySizeKeepsAWaitingTestAliveAndItTakesTheAnswer) {
    ResizeWhileWaiting();
}

// Where a window opens: its scale, its place on the screen and what it says about a scale that
// did not fit.
struct Placement {
    const char* what;
    std::string screen;
    std::vector<std::string> args;
    int width, height;
    bool noted; // one line on stderr about the scale
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.what;
}

class WindowPlacement : public ProgramWindow, public testing::WithParamInterface<Placement> {};

TEST_P(WindowPlacement, AWindowOpensWhollyOnTheScreenAtAScaleThatFits) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing";
    const Placement& c = GetParam();
    StartServerIn({}, c.screen);
    if (HasFatalFailure()) return;
    std::vector<std::string> args = {MATHPAD_PATH};
    args.insert(args.end(), c.args.begin(), c.args.end());
    program_ = Spawn(args, displayName_, dir_ + "/mathpad.log");
    window_ = FindProgramWindow(15000);
    ASSERT_NE(window_, 0u);
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(display_, window_, &a));
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    EXPECT_EQ(a.width, c.width) << c.what;
    EXPECT_EQ(a.height, c.height) << c.what;
    XWindowAttributes root;
    ASSERT_TRUE(XGetWindowAttributes(display_, DefaultRootWindow(display_), &root));
    EXPECT_GE(x, 0) << c.what;
    EXPECT_GE(y, 0) << c.what;
    EXPECT_LE(x + a.width, root.width) << c.what;
    EXPECT_LE(y + a.height, root.height) << c.what;
    PressCtrlQ();
    EXPECT_EQ(WaitExit(program_, 10000), 0);
    std::ifstream log(dir_ + "/mathpad.log");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("does not fit the screen") != std::string::npos, c.noted)
        << c.what << ": " << text;
}

INSTANTIATE_TEST_SUITE_P(
    Scales, WindowPlacement,
    testing::Values(
        Placement{
            "a scale too large for the screen", "1400x1000x24", {"--scale", "3"}, 1280, 960, true},
        Placement{"the default stops at 2 on a large screen", "2600x2000x24", {}, 1280, 960, false},
        Placement{"the default on a small screen", "1024x768x24", {}, 640, 480, false},
        Placement{"a scale that fits", "2600x2000x24", {"--scale", "3"}, 1920, 1440, false}));

TEST_F(ChempadWindow, AHeldDownKeyStopsWhenReleasedAndEscClosesAtOnce) {
    OpenOxygen();
    const int before = TopicDrawings();
    // Given Down held for two seconds with the server's own key repeat
    ASSERT_EQ(Xdotool({"keydown", "Down"}), 0);
    SleepMs(2000);
    ASSERT_EQ(Xdotool({"keyup", "Down"}), 0);
    auto released = Clock::now();
    const int atRelease = TopicDrawings();
    // When Esc follows the release
    ASSERT_EQ(Xdotool({"key", "Escape"}), 0);
    // Then the window closes within half a second of the release
    ASSERT_TRUE(WaitForPixel(kLegendX, kTitleBarY, kWhite, 5000)) << "the topic never closed";
    double closedMs = std::chrono::duration<double, std::milli>(Clock::now() - released).count();
    EXPECT_LT(closedMs, 500.0);
    // And the key did repeat, and at most the step under way ran after the release.
    EXPECT_GE(atRelease - before, 4) << "too few steps: no key repeat reached the window";
    EXPECT_LE(TopicDrawings() - atRelease, 1);
    EXPECT_EQ(WaitExit(program_, 0), -1) << "the program ended";
}

} // namespace
