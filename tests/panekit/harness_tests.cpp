// The headless harness: script lines, input hand-over, timing, trace, screenshots, clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "panekit/platform/graphics.h"
#include "panekit/platform/headless/headless_backend.h"
#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/clock.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/png.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/platform/system.h"
#include "tests/support/headless_session.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {

// ctest runs every test as a process of its own, side by side: the process id keeps names apart.
std::string TempPath(const std::string& name) {
    return (fs::path(testing::TempDir()) / ("harness_" + std::to_string(getpid()) + "_" + name))
        .string();
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void FillScreen(int color) {
    std::memset(platform::PagePixels(0), color, platform::kScreenWidth * platform::kScreenHeight);
}

int ShotColor(const std::string& path) {
    PngImage image;
    std::string why;
    if (!ReadPng(path, image, why)) return -1;
    return PixelIndex(320, 240, image);
}

// Keeps the session clock running as if the test had not touched it.
class HarnessTest : public testing::Test {
  protected:
    void SetUp() override {
        ClearInput();
        dos::MouseReset();
        clockAtStart_ = platform::ClockNowMs();
        virtualAtStart_ = VirtualMs();
    }
    void TearDown() override {
        ClearInput();
        dos::MouseReset();
        int weekday;
        platform::StartClock(
            platform::CivilTimeAt(clockAtStart_ + VirtualMs() - virtualAtStart_, weekday));
    }

    // Reads one key as ReadKeyCode would: a character, or 300 + scan code.
    int ReadKeyCode() {
        uint8_t ch = dos::ReadKey();
        return ch != 0 ? ch : 300 + dos::ReadKey();
    }

    // Runs body with the trace going to a file; returns what was written.
    template <class Body> std::string Traced(Body body) {
        std::string path = TempPath("trace.txt");
        EXPECT_TRUE(platform::OpenTrace(path.c_str()));
        body();
        platform::CloseTrace();
        return ReadText(path);
    }

  private:
    int64_t clockAtStart_ = 0;
    int64_t virtualAtStart_ = 0;
};

using ScriptKeysTest = HarnessTest;

TEST_F(ScriptKeysTest, EveryKeyNameGivesItsDosCode) {
    struct Row {
        const char* line;
        int code;
    };
    const Row rows[] = {
        {"key o", 'o'},    {"key O", 'O'},       {"key 5", '5'},     {"key #", '#'},
        {"key ą", 0x86},   {"key Ż", 0xA1},      {"key Enter", 13},  {"key Esc", 27},
        {"key Tab", 9},    {"key Backspace", 8}, {"key Space", 32},  {"key esc", 27},
        {"key Ctrl+A", 1}, {"key Ctrl+Q", 17},   {"key Ctrl+X", 24}, {"key ctrl+z", 26},
        {"key F1", 359},   {"key F2", 360},      {"key F5", 363},    {"key F10", 368},
        {"key Up", 372},   {"key Down", 380},    {"key Left", 375},  {"key Right", 377},
        {"key Home", 371}, {"key End", 379},     {"key PgUp", 373},  {"key PgDn", 381},
        {"key Ins", 382},  {"key Del", 383},     {"key alt+w", 317}, {"key Enter # comment", 13},
    };
    for (const Row& row : rows) {
        QueueInput(row.line);
        EXPECT_EQ(ReadKeyCode(), row.code) << row.line;
        EXPECT_TRUE(platform::ScriptUsedUp()) << row.line;
    }
}

TEST_F(ScriptKeysTest, AltLettersGiveTheirScanCodes) {
    // 300 + scan code of each letter A..Z.
    const int codes[26] = {330, 348, 346, 332, 318, 333, 334, 335, 323, 336, 337, 338, 350,
                           349, 324, 325, 316, 319, 331, 320, 322, 347, 317, 345, 321, 344};
    for (int i = 0; i < 26; ++i) {
        std::string line = std::string("key Alt+") + static_cast<char>('A' + i);
        QueueInput(line.c_str());
        EXPECT_EQ(ReadKeyCode(), codes[i]) << line;
    }
}

TEST_F(ScriptKeysTest, ExtendedKeyStaysWaitingBetweenItsTwoBytes) {
    QueueInput("key F1\nkey a");
    EXPECT_TRUE(dos::KeyPressed());
    EXPECT_EQ(dos::ReadKey(), 0);
    EXPECT_TRUE(dos::KeyPressed());
    EXPECT_EQ(dos::ReadKey(), 59);
    EXPECT_EQ(dos::ReadKey(), 'a');
}

TEST_F(ScriptKeysTest, TypeGivesEachCharacterAsMazoviaKey) {
    QueueInput("type zażółć 1,5 #x\ntype ĄĆĘŁŃÓŚŹŻ");
    const uint8_t expected[] = {'z', 'a', 0xA7, 0xA2, 0x92, 0x8D, ' ',  '1',  ',',  '5',  ' ',
                                '#', 'x', 0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1};
    for (uint8_t b : expected)
        EXPECT_EQ(dos::ReadKey(), b);
    EXPECT_TRUE(platform::ScriptUsedUp());
}

TEST_F(ScriptKeysTest, CommentsAndBlankLinesAreSkipped) {
    QueueInput("# a script\n\n   # indented comment\r\nkey a\r\nwait 5 # five\nkey b # b\n");
    EXPECT_EQ(dos::ReadKey(), 'a');
    int64_t start = VirtualMs();
    EXPECT_EQ(dos::ReadKey(), 'b');
    EXPECT_EQ(VirtualMs() - start, 5);
    EXPECT_TRUE(platform::ScriptUsedUp());
}

TEST_F(ScriptKeysTest, MalformedLineIsRefusedWithItsNumber) {
    struct Row {
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"key Enter\nkey Foo", "line 2: unknown key name \"Foo\""},
        {"\n# c\nkey", "line 3:"},
        {"key Ctrl+1", "line 1:"},
        {"key Alt+Ż", "line 1:"},
        {"key Enter Esc", "line 1:"},
        {"key F11", "line 1:"},
        {"type a\tb", "line 1:"},
        {"type", "line 1:"},
        {"type ☃", "line 1:"},
        {"move 10", "line 1:"},
        {"move 10 20\nclick 1 2 3", "line 2:"},
        {"rclick a b", "line 1:"},
        {"wait", "line 1:"},
        {"wait -5", "line 1:"},
        {"wait 10 20", "line 1:"},
        {"wait 1.5", "line 1:"},
        {"shot", "line 1:"},
        {"key a\nkey b\nkey c\njump 1", "line 4: unknown command \"jump\""},
        {"Key a", "line 1:"},
        {"key \x01\x1b[2J", "line 1: unknown key name \"\\x01\\x1B[2J\""},
        {"key a\rkey Foo", "line 2: unknown key name \"Foo\""},
    };
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(platform::QueueScript(row.script, error)) << row.script;
        EXPECT_EQ(error.rfind(row.error, 0), 0u) << row.script << " -> " << error;
        EXPECT_TRUE(platform::ScriptUsedUp()) << "nothing of a bad script is queued";
    }
}

TEST_F(ScriptKeysTest, LinesMayEndWithLfCrLfOrCrAlone) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        const std::string e = end;
        QueueInput(("key a" + e + "# note" + e + e + "wait 5" + e + "key Esc" + e).c_str());
        EXPECT_EQ(dos::ReadKey(), 'a');
        int64_t start = VirtualMs();
        EXPECT_EQ(dos::ReadKey(), 27);
        EXPECT_EQ(VirtualMs() - start, 5);
        EXPECT_TRUE(platform::ScriptUsedUp());
    }
}

using HandOverTest = HarnessTest;

TEST_F(HandOverTest, ALongWaitPassesInOneStepWhileTheProgramOnlyLooksForInput) {
    QueueInput("wait 86400000\nkey a");
    const int64_t start = VirtualMs();
    int looks = 0;
    while (!dos::KeyPressed())
        ++looks;
    EXPECT_EQ(VirtualMs() - start, 86400000);
    EXPECT_LT(looks, 2000) << "its last second is stepped, not the whole day";
    EXPECT_EQ(dos::ReadKey(), 'a');
}

TEST_F(HandOverTest, ALoopThatAlsoWaitsSeesTheWaitStepByStep) {
    QueueInput("wait 5000\nkey a");
    int passes = 0;
    while (!dos::KeyPressed()) {
        dos::Delay(99);
        ++passes;
    }
    EXPECT_GE(passes, 5000 / 100);
    EXPECT_EQ(dos::ReadKey(), 'a');
}

TEST_F(HandOverTest, KeysGoToKeyTestsAndMouseEventsToMouseReads) {
    QueueInput("move 10 20\nkey a\nclick 30 40\nrclick 50 60\nkey b");
    int x, y, b;
    EXPECT_FALSE(dos::KeyPressed()) << "a key test does not take a mouse event";
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(b, 0);
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(x, 10) << "the position stays";
    EXPECT_TRUE(dos::KeyPressed());
    EXPECT_EQ(dos::ReadKey(), 'a');
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(b, 1) << "the click is down for one read";
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(b, 0) << "then up";
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(b, 2);
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(dos::ReadKey(), 'b');
}

TEST_F(HandOverTest, MousePositionIsClampedToTheLimits) {
    dos::MouseXLimits(200, 100);
    dos::MouseYLimits(10, 458);
    // The wait keeps the session from running out of input while the pointer is read.
    QueueInput("click 5 500\nmove 150 9\nwait 1000");
    int x, y, b;
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 458);
    dos::MouseStatus(x, y, b);
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 10);
    dos::MouseXLimits(0, 120);
    dos::MouseStatus(x, y, b);
    EXPECT_EQ(x, 120) << "new limits move the pointer inside";
}

TEST_F(HandOverTest, WaitHoldsTheFollowingEventsBack) {
    QueueInput("wait 300\nkey x");
    int64_t start = VirtualMs();
    EXPECT_EQ(dos::ReadKey(), 'x');
    EXPECT_EQ(VirtualMs() - start, 300);

    QueueInput("wait 300\nkey y");
    dos::Delay(1000);
    start = VirtualMs();
    EXPECT_TRUE(dos::KeyPressed()) << "the program's own wait lets the script's wait pass";
    EXPECT_EQ(VirtualMs(), start);
    EXPECT_EQ(dos::ReadKey(), 'y');
}

TEST_F(HandOverTest, EventNotTakenWithinFiveSecondsIsDroppedWithATraceLine) {
    int64_t start = 0, taken = 0;
    std::string trace = Traced([&] {
        QueueInput("click 7 8\nkey q");
        start = VirtualMs();
        EXPECT_EQ(dos::ReadKey(), 'q');
        taken = VirtualMs();
    });
    EXPECT_EQ(taken - start, platform::kScriptDropMs);
    EXPECT_EQ(trace, "drop line 1: click 7 8\n");
}

TEST_F(HandOverTest, DropClockStartsWhenTheEventBecomesTheHead) {
    std::string trace = Traced([&] {
        QueueInput("key a\nwait 100\nkey b\nkey c");
        dos::Delay(4999);
        EXPECT_TRUE(dos::KeyPressed()) << "4999 ms is still in time";
        EXPECT_EQ(dos::ReadKey(), 'a');
        dos::Delay(5099);
        EXPECT_TRUE(dos::KeyPressed()) << "b has waited 4999 ms since the wait ended";
        dos::Delay(1);
        EXPECT_TRUE(dos::KeyPressed());
        EXPECT_EQ(dos::ReadKey(), 'c') << "b dropped; c only just became the head";
    });
    EXPECT_EQ(trace, "wait 4999\nwait 5099\nwait 1\ndrop line 3: key b\n");
}

TEST_F(HandOverTest, ShotIsTakenWhenTheProgramNextLooksForInput) {
    std::string path = TempPath("shot.png");
    fs::remove(path);
    std::string script = "key a\nshot " + path + "\nkey b";
    QueueInput(script.c_str());
    FillScreen(2);
    EXPECT_EQ(dos::ReadKey(), 'a');
    EXPECT_FALSE(fs::exists(path)) << "not before the key ahead of it is taken";
    FillScreen(4);
    EXPECT_TRUE(dos::KeyPressed());
    EXPECT_EQ(ShotColor(path), 4);
    FillScreen(0);
}

TEST_F(HandOverTest, RunningOutOfInputEndsTheRunWithCodeThree) {
    EXPECT_EXIT(
        {
            platform::SetOutOfInputHandler(nullptr);
            dos::KeyPressed();
        },
        testing::ExitedWithCode(3), "");
}

TEST_F(HandOverTest, SessionAbortsLoudlyWhenATestRunsOutOfInput) {
    EXPECT_DEATH(dos::ReadKey(), "queued input was used up");
}

TEST_F(HarnessTest, WindowCloseRunsTheQuitHandlerOnce) {
    static int calls;
    calls = 0;
    platform::SetQuitHandler([] {
        ++calls;
        platform::RequestQuit();
    });
    platform::RequestQuit();
    platform::SetQuitHandler(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EXIT(platform::RequestQuit(), testing::ExitedWithCode(0), "");
}

TEST_F(HarnessTest, TraceLinesEscapeQuotesAndBackslashesAndShowUtf8) {
    std::string trace = Traced([] {
        platform::TraceText(10, 20, {.font = 1, .size = 4, .color = bgi::YELLOW},
                            "a\"b\\c \x86\xA7 \x01");
        platform::TraceText(-3, 479, {.direction = 1, .size = 2}, "");
        dos::Delay(43);
        platform::TraceExit(9);
    });
    EXPECT_EQ(trace, "text 10 20 font=1 dir=0 size=4 color=14 \"a\\\"b\\\\c ąż ☺\"\n"
                     "text -3 479 font=0 dir=1 size=2 color=0 \"\"\n"
                     "wait 43\n"
                     "exit 9\n");
    std::vector<TraceRecord> records = ParseTrace(trace);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].text, "a\"b\\c ąż ☺");
    EXPECT_EQ(records[0].color, 14);
    EXPECT_EQ(records[1].x, -3);
    EXPECT_EQ(records[1].dir, 1);
    EXPECT_EQ(records[2].value, 43);
    EXPECT_EQ(records[3].kind, "exit");
}

TEST(PngTest, ScreenShotRoundTripsEveryPixelAndThePalette) {
    uint8_t* page = platform::PagePixels(0);
    for (int y = 0; y < platform::kScreenHeight; ++y)
        for (int x = 0; x < platform::kScreenWidth; ++x)
            page[y * platform::kScreenWidth + x] = static_cast<uint8_t>((x * 7 + y * 3) % 16);
    std::string path = TempPath("round.png");
    ASSERT_TRUE(platform::WriteScreenShot(path.c_str()));

    PngImage image;
    std::string why;
    ASSERT_TRUE(ReadPng(path, image, why)) << why;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            wrong += PixelIndex(x, y, image) != (x * 7 + y * 3) % 16;
    EXPECT_EQ(wrong, 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(image.palette[i], platform::kPaletteRgb[i]);
    EXPECT_EQ(PixelRgb(0, 2, image), 0xAA5500u); // colour 6
    FillScreen(0);
}

using ClockTest = HarnessTest;

TEST_F(ClockTest, DateWeekdayAndTimeFollowTheStartAndElapsedTime) {
    struct Row {
        platform::CivilTime start;
        int advanceMs;
        dos::Date date;
        dos::Time time;
    };
    const Row rows[] = {
        {{2024, 3, 15, 10, 30, 0, 0}, 1234, {2024, 3, 15, 5}, {10, 30, 1, 23}},
        {{2024, 2, 28, 23, 59, 59, 99}, 10, {2024, 2, 29, 4}, {0, 0, 0, 0}},
        {{2023, 2, 28, 23, 59, 59, 99}, 10, {2023, 3, 1, 3}, {0, 0, 0, 0}},
        {{1999, 12, 31, 23, 59, 59, 50}, 509, {2000, 1, 1, 6}, {0, 0, 0, 0}},
        {{2100, 2, 28, 12, 0, 0, 0}, 86400000, {2100, 3, 1, 1}, {12, 0, 0, 0}},
        {{1969, 12, 31, 8, 5, 9, 7}, 0, {1969, 12, 31, 3}, {8, 5, 9, 7}},
    };
    for (const Row& row : rows) {
        platform::StartClock(row.start);
        dos::Delay(row.advanceMs);
        dos::Date d = dos::GetDate();
        dos::Time t = dos::GetTime();
        std::string at = std::to_string(row.start.year) + "-" + std::to_string(row.start.month);
        EXPECT_EQ(d.year, row.date.year) << at;
        EXPECT_EQ(d.month, row.date.month) << at;
        EXPECT_EQ(d.day, row.date.day) << at;
        EXPECT_EQ(d.dayOfWeek, row.date.dayOfWeek) << at;
        EXPECT_EQ(t.hour, row.time.hour) << at;
        EXPECT_EQ(t.minute, row.time.minute) << at;
        EXPECT_EQ(t.second, row.time.second) << at;
        EXPECT_EQ(t.hundredths, row.time.hundredths) << at;
    }
}

TEST_F(ClockTest, RandomRepeatsWithinOneHundredthAndIsTheSameEverywhere) {
    auto draw = [] {
        dos::Randomize();
        std::vector<uint32_t> v;
        for (int i = 0; i < 8; ++i)
            v.push_back(dos::Random(1000));
        return v;
    };
    platform::StartClock({2024, 3, 15, 10, 30, 0, 0});
    std::vector<uint32_t> first = draw();
    EXPECT_EQ(std::vector<uint32_t>(first.begin(), first.begin() + 3),
              (std::vector<uint32_t>{796, 269, 80}));
    dos::Delay(9);
    EXPECT_EQ(draw(), first) << "same hundredth, same numbers";
    dos::Delay(1);
    EXPECT_NE(draw(), first) << "the next hundredth";

    dos::Randomize();
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(dos::Random(7), 7u);
    EXPECT_EQ(dos::Random(1), 0u);
}

// Whole-process checks through a tiny program.
RunResult RunProbe(const std::string& script, std::vector<std::string> args = {},
                   const char* poll = nullptr) {
    RunRequest request;
    request.program = HARNESS_PROBE_PATH;
    request.script = script;
    request.args = std::move(args);
    if (poll) request.env = {{"PROBE_POLL", poll}};
    return RunProgram(request);
}

std::vector<std::string> OutputLines(const RunResult& run) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : run.out) {
        if (c != '\n') {
            line += c;
        } else {
            lines.push_back(line);
            line.clear();
        }
    }
    return lines;
}

TEST(HarnessProcessTest, UsedUpScriptEndsWithCodeThreeAfterTheEndShot) {
    RunResult run = RunProbe("shot splash.png\nkey 4\nshot four.png\nkey w\nkey 7");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(ShotColor(run.dir + "/splash.png"), 1) << "a first shot catches the first wait";
    EXPECT_EQ(ShotColor(run.dir + "/four.png"), 4);
    EXPECT_EQ(ShotColor(run.endShot), 7);
    std::vector<std::string> kinds;
    for (const TraceRecord& r : run.trace)
        kinds.push_back(r.kind == "text" ? r.kind : r.kind + " " + std::to_string(r.value));
    EXPECT_EQ(kinds, (std::vector<std::string>{"text", "wait 500", "wait 300", "exit 3"}));
    const TraceRecord* text = FindText("probe \"x\" \\ ż", run);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, 8);
    EXPECT_EQ(text->y, 8);
    EXPECT_EQ(text->color, 14);
}

TEST(HarnessProcessTest, WithoutScriptTheFirstLookForInputEndsTheRun) {
    RunResult run = RunProbe("");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(ShotColor(run.endShot), 2);
}

TEST(HarnessProcessTest, ProgramsOwnHaltWritesTheEndShotAndExitLine) {
    RunResult run = RunProbe("key 6\nkey x");
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(ShotColor(run.endShot), 6);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back().kind, "exit");
    EXPECT_EQ(run.trace.back().value, 5);
}

TEST(HarnessProcessTest, StopSignalsEndTheRunWithItsExitLineAndEndShot) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        RunRequest request;
        request.program = HARNESS_PROBE_PATH;
        request.script = "key 4\nkey b";
        request.signal = signal;
        request.signalAfterMs = 300;
        RunResult run = RunProgram(request);
        EXPECT_EQ(run.exitCode, 128 + signal) << run.err;
        ASSERT_FALSE(run.trace.empty());
        EXPECT_EQ(run.trace.back().kind, "exit");
        EXPECT_EQ(run.trace.back().value, 128 + signal);
        EXPECT_EQ(ShotColor(run.endShot), 4);
    }
}

TEST(HarnessProcessTest, AKilledRunKeepsEveryLineItTraced) {
    RunRequest request;
    request.program = HARNESS_PROBE_PATH;
    request.script = "key b";
    request.signal = SIGKILL;
    request.signalAfterMs = 300;
    RunResult run = RunProgram(request);
    EXPECT_EQ(run.exitCode, 128 + SIGKILL);
    const std::string trace = ReadText(run.dir + "/trace.txt");
    ASSERT_GT(trace.size(), 0u);
    EXPECT_EQ(trace.back(), '\n') << "no line is cut";
    EXPECT_EQ(run.trace.front().kind, "text");
}

TEST(HarnessProcessTest, InputIsHandedOverInScriptOrder) {
    RunResult run = RunProbe("move 10 20\nkey a\nclick 30 40\nwait 100\nkey Up");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(
        OutputLines(run),
        (std::vector<std::string>{"mouse yes", "t=500 mouse 10 20 0", "t=500 key 97 0",
                                  "t=500 mouse 30 40 1", "t=501 mouse 30 40 0", "t=601 key 0 72"}));
}

TEST(HarnessProcessTest, EventTheProgramNeverAsksForIsDropped) {
    RunResult run = RunProbe("click 5 5\nkey a", {}, "keys");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(OutputLines(run), (std::vector<std::string>{"mouse yes", "t=5000 key 97 0"}));
    bool dropped = false;
    for (const TraceRecord& r : run.trace)
        dropped |= r.kind == "drop" && r.text == "line 1: click 5 5";
    EXPECT_TRUE(dropped);
}

TEST(HarnessProcessTest, NoMouseMeansTheDriverDoesNotAnswer) {
    RunResult run = RunProbe("click 5 5", {"--no-mouse"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(OutputLines(run), (std::vector<std::string>{"mouse no", "t=501 mouse 0 0 0"}));
}

TEST(HarnessProcessTest, ClockOptionGivesDateTimeAndSeed) {
    RunResult run = RunProbe("key d\nkey r", {"--clock", "2024-02-29 23:59:59.95"}, "keys");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    std::vector<std::string> lines = OutputLines(run);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "date 2024-03-01 5 time 00:00:00.45");
    RunResult again = RunProbe("key d\nkey r", {"--clock=2024-02-29 23:59:59.95"}, "keys");
    EXPECT_EQ(OutputLines(again), lines) << "the same clock gives the same random numbers";
}

TEST(HarnessProcessTest, BadOptionsAndScriptsEndWithCodeTwoAndSayWhy) {
    struct Row {
        std::vector<std::string> args;
        const char* says;
    };
    const Row rows[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"extra"}, "extra"},
        {{"--scale", "0"}, "--scale"},
        {{"--scale"}, "--scale"},
        // A test's name is small letters, as the programs name them.
        {{"--test", "Symbole"}, "--test wants a test's name, not \"Symbole\""},
        {{"--test", "../x"}, "--test"},
        {{"--test", ""}, "--test"},
        {{"--test"}, "--test"},
        {{"--headless=yes"}, "--headless"},
        {{"--clock", "2024-02-30 10:00:00.00"}, "--clock"},
        {{"--clock", "2024-03-01 24:00:00"}, "--clock"},
        {{"--script", "missing.txt"}, "missing.txt"},
        {{"--script", "script.txt"}, "script.txt:3: unknown key name \"Foo\""},
        // A device is refused where it passes the line limit, not read until memory runs out.
        {{"--script", "/dev/zero"}, "/dev/zero:1: the line is longer than 16384 bytes"},
    };
    for (const Row& row : rows) {
        RunRequest request;
        request.program = HARNESS_PROBE_PATH;
        request.harnessOptions = false;
        request.script = "key a\n\nkey Foo\n";
        request.args = row.args;
        request.args.insert(request.args.begin(), "--headless");
        RunResult run = RunProgram(request);
        EXPECT_EQ(run.exitCode, 2) << row.says;
        EXPECT_NE(run.err.find(row.says), std::string::npos) << run.err;
        EXPECT_EQ(run.err.rfind("harness_probe: ", 0), 0u) << run.err;
    }
}

// The limit names the line it was passed on, whichever line ends the script uses.
TEST(HarnessProcessTest, AScriptLineOverTheLimitIsRefusedWithItsNumber) {
    const struct {
        std::string script;
        const char* says;
    } cases[] = {
        {"key a\r\nkey b\r\n\r\n" + std::string(20000, 'x'), "script.txt:4: the line is longer"},
        {"key a\rkey b\r" + std::string(16385, 'y') + "\rkey c\r",
         "script.txt:3: the line is longer"},
        {"type " + std::string(16379, 'z') + "\nkey Esc\n", nullptr},
    };
    for (const auto& c : cases) {
        RunRequest request;
        request.program = HARNESS_PROBE_PATH;
        request.harnessOptions = false;
        request.script = c.script;
        request.args = {"--headless", "--script", "script.txt"};
        RunResult run = RunProgram(request);
        if (!c.says) {
            EXPECT_NE(run.exitCode, 2) << run.err;
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(HarnessProcessTest, HelpAndVersion) {
    RunRequest request;
    request.program = HARNESS_PROBE_PATH;
    request.harnessOptions = false;
    request.args = {"--help"};
    RunResult help = RunProgram(request);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--clock", "--script", "--trace", "--end-shot",
                               "--no-mouse", "--scale", "--fullscreen", "--version", "--test"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    request.args = {"--version"};
    RunResult version = RunProgram(request);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "harness_probe 0.1\n");
}

} // namespace
