// mathpad as a whole: start-up, splash, sidebar and the command loop, driven by scripts.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/mathpad_run.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace {

const char* const kCaptions[8] = {"About...",       "Stałe...", "Trygonometria...", "Geometria...",
                                  "Tablica Sin...", "Wzory...", "Zadania...",       "Wyjście"};

TEST(MathpadStart, FirstScreenIsTheSidebarAndTheRunEndsWithCode3) {
    RunRequest request;
    request.program = MATHPAD_PATH;
    RunResult run = RunProgram(request);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    ASSERT_FALSE(run.endShot.empty());
    PngImage shot = ReadShot(run.endShot);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);

    // The splash waited its 1111 ms before the sidebar came.
    EXPECT_EQ(CountWaits(1111, run), 1);
    for (int i = 0; i < 8; ++i) {
        const TraceRecord* caption = FindText(kCaptions[i], run);
        ASSERT_NE(caption, nullptr) << kCaptions[i];
        EXPECT_EQ(caption->x, 19);
        EXPECT_EQ(caption->y, 6 + 29 * i + 10);
        EXPECT_EQ(caption->color, 0);
    }

    const struct {
        int x, y;
        uint32_t rgb;
    } pixels[] = {
        {1, 1, 0xAA0000},     // the sidebar's red outline
        {2, 2, 0xFFFFFF},     // its light bevel
        {161, 300, 0x555555}, // its dark bevel
        {80, 300, 0xAAAAAA},  // the grey face below the buttons
        {7, 50, 0x000000},    // a button's black outline
        {60, 20, 0xAAAAAA},   // a button face
        {496, 1, 0xAA0000},   // the red corner label
        {300, 300, 0x000000}, // the empty work area
    };
    for (const auto& p : pixels)
        EXPECT_EQ(PixelRgb(p.x, p.y, shot), p.rgb) << p.x << "," << p.y;
    // A hot letter is yellow: the "A" of "&About..." sits at x + 8p + 4 with p = 1.
    bool yellow = false;
    for (int y = 16; y < 24; ++y)
        for (int x = 19; x < 27; ++x)
            yellow |= PixelRgb(x, y, shot) == 0xFFFF55;
    EXPECT_TRUE(yellow);
}

TEST(MathpadStart, WithoutADisplayTheProgramEndsWithCode9AndSaysWhy) {
    RunRequest request;
    request.program = MATHPAD_PATH;
    request.harnessOptions = false;
    request.env = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    RunResult run = RunProgram(request);
    EXPECT_EQ(run.exitCode, 9);
    EXPECT_EQ(run.err.rfind("graphics did not start: no display", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(MathpadStart, ShotFirstInTheScriptCatchesTheSplash) {
    RunResult run = RunMathpad("shot splash.png\n", kWithMouse);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    ASSERT_EQ(run.shots.size(), 2u); // end.png and splash.png
    PngImage splash = ReadShot(run.dir + "/splash.png");
    EXPECT_EQ(PixelRgb(66, 66, splash), 0xFF5555); // the window's light red outline
    EXPECT_EQ(PixelRgb(300, 200, splash) == 0x000000, false);
    // The interleaved background shows between x 60 and 65.
    int grey = 0, black = 0;
    for (int x = 60; x < 66; ++x) {
        grey += PixelRgb(x, 100, splash) == 0xAAAAAA;
        black += PixelRgb(x, 100, splash) == 0x000000;
    }
    EXPECT_GT(grey, 0);
    EXPECT_GT(black, 0);
}

TEST(MathpadCommands, CtrlQAndAltWEndThroughTheCurtain) {
    for (const char* key : {"key Ctrl+Q\n", "key Alt+W\n"}) {
        RunResult run = RunMathpad(key, kWithMouse);
        EXPECT_EQ(run.exitCode, 0) << key << run.err;
        EXPECT_EQ(CountWaits(2, run), 240) << key;
        ASSERT_FALSE(run.trace.empty());
        EXPECT_EQ(run.trace.back().kind, "exit");
        PngImage shot = ReadShot(run.endShot);
        EXPECT_EQ(PixelRgb(80, 240, shot), 0x000000u) << key;
    }
}

TEST(MathpadCommands, KeysAndClicksAreReadAsTheSidebarSays) {
    const struct {
        const char* script;
        const char* caption;
        int drawn; // how often the caption is drawn in the whole run
    } cases[] = {
        // A hot letter, also in lower case, opens the "Geometria" menu.
        {"key g\n", "2D...", 1},
        {"key G\n", "2D...", 1},
        // A click on the lower buttons counts up to x 169: pressed, then its menu opens.
        {"click 160 165\n", "Wzory...", 2},
        {"click 160 165\n", "Wzory 2D...", 1},
        // The same x beside the upper buttons does nothing.
        {"click 160 100\n", "Geometria...", 1},
        {"click 150 100\n", "Geometria...", 2},
        {"click 150 100\n", "2D...", 1},
        // A key no caption carries: the loop goes round once more.
        {"key x\n", "Wzory...", 2},
    };
    for (const auto& c : cases) {
        RunResult run = RunMathpad(c.script, kWithMouse);
        EXPECT_EQ(run.exitCode, 3) << c.script << run.err;
        EXPECT_EQ(CountText(c.caption, run), c.drawn) << c.script;
    }
}

TEST(MathpadCommands, AClickFlashesItsButton) {
    RunResult run = RunMathpad("click 100 50\nkey Enter\n", kWithMouse);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    // Eight buttons at start, the pressed one, the constants' OK drawn and pressed, eight again:
    // each drawing pauses 44 ms.
    EXPECT_EQ(CountWaits(44, run), 19);
}

} // namespace

namespace {

int CountTextStartingWith(const RunResult& run, const std::string& prefix) {
    return static_cast<int>(std::count_if(run.trace.begin(), run.trace.end(), [&](const auto& r) {
        return r.kind == "text" && r.text.rfind(prefix, 0) == 0;
    }));
}

TEST(MathpadBoxes, EscAsksBeforeLeaving) {
    RunResult stay = RunMathpad("key Esc\nkey n\n", kWithMouse);
    EXPECT_EQ(stay.exitCode, 3) << stay.err;
    const TraceRecord* question = FindText("Czy jesteś pewien ?", stay);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->x, 133 + 77);
    EXPECT_EQ(question->y, 133 + 53);
    EXPECT_NE(FindText("Do widzenia", stay), nullptr);
    EXPECT_EQ(CountText("Wzory...", stay), 2); // "&Nie" goes back to the sidebar

    RunResult leave = RunMathpad("key Esc\nkey Enter\n", kWithMouse);
    EXPECT_EQ(leave.exitCode, 0) << leave.err;
    EXPECT_EQ(CountWaits(2, leave), 240);

    RunResult button = RunMathpad("click 70 220\nkey o\n", kWithMouse);
    EXPECT_EQ(button.exitCode, 0);
}

TEST(MathpadBoxes, SystemInformationShowsThisMachine) {
    RunResult run = RunMathpad("key Tab\nkey c\nkey Alt+O\n", kWithMouse);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(FindText("Information", run), nullptr);
    EXPECT_NE(FindText("Base Memory: 640", run), nullptr);
    EXPECT_NE(FindText("Card: 640 x 480 VGA", run), nullptr);
    // The current directory's disk, then drive C after "c": two panels with real sizes.
    EXPECT_EQ(CountTextStartingWith(run, "DiskSize: "), 2);
    EXPECT_EQ(CountTextStartingWith(run, "DiskFree: "), 2);
    const TraceRecord* size = nullptr;
    for (const auto& r : run.trace)
        if (r.kind == "text" && r.text.rfind("DiskSize: ", 0) == 0) size = &r;
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->text.substr(size->text.size() - 6), " Bytes");
    EXPECT_EQ(CountTextStartingWith(run, "Disk is not ready"), 0);
    // Alt+O closed it: the sidebar came back.
    EXPECT_EQ(CountText("Wzory...", run), 2);

    RunResult floppy = RunMathpad("key Tab\nkey a\n", kWithMouse);
    EXPECT_EQ(CountTextStartingWith(floppy, "Disk is not ready !!!!"), 1);
    // Ctrl+Q only closes the dialog here.
    RunResult quit = RunMathpad("key Tab\nkey Ctrl+Q\n", kWithMouse);
    EXPECT_EQ(quit.exitCode, 3);
    EXPECT_EQ(CountText("Wzory...", quit), 2);
}

TEST(MathpadBoxes, AboutBoxRunsItsEmblemAndCtrlQEndsTheProgramThere) {
    RunResult run = RunMathpad("key a\nwait 4000\nkey Enter\n", kWithMouse);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_GT(CountWaits(11, run), 20); // the emblem's frames
    EXPECT_EQ(CountText("Wzory...", run), 2);

    RunResult quit = RunMathpad("key a\nwait 3000\nkey Ctrl+Q\n", kWithMouse);
    EXPECT_EQ(quit.exitCode, 0);
    EXPECT_EQ(CountWaits(2, quit), 240);
}

// A setting nobody could type locks teacher mode: one line on stderr, and a box at start that
// says so (closed with Enter before Ctrl+Q ends the run).
TEST(MathpadStart, APasswordSettingNobodyCouldTypeLocksTeacherModeWithABox) {
    const struct {
        const char* setting;
        const char* says;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxyz0123", "longer than the field takes"},
        {"żółw", "a character that cannot be typed"},
        {"sekret7", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        RunRequest request;
        request.program = MATHPAD_PATH;
        request.script = c.says ? "key Enter\nkey Ctrl+Q\n" : "key Ctrl+Q\n";
        request.env = {{"MATHPAD_TEACHER_PASSWORD", c.setting}};
        RunResult run = RunProgram(request);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(CountText("Tryb nauczyciela jest zablokowany.        ", run), c.says ? 1 : 0);
        EXPECT_EQ(CountText("Hasła ze zmiennej nie da się wpisać.", run), c.says ? 1 : 0);
        if (!c.says) {
            EXPECT_EQ(run.err, "");
            continue;
        }
        EXPECT_EQ(run.err.rfind("mathpad: MATHPAD_TEACHER_PASSWORD is not used (", 0), 0u)
            << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("teacher mode is locked for this run"), std::string::npos);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(MathpadBoxes, PasswordEntryIsHiddenInTheTrace) {
    RunRequest request;
    request.program = MATHPAD_PATH;
    request.script = "key Ctrl+P\ntype sekret7\nkey Enter\n";
    request.env = {{"MATHPAD_TEACHER_PASSWORD", "sekret7"}};
    RunResult run = RunProgram(request);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(FindText("Podaj hasło:", run), nullptr);
    EXPECT_NE(FindText("*******", run), nullptr);
    for (const auto& r : run.trace)
        EXPECT_EQ(r.text.find("sekret"), std::string::npos);
}

} // namespace
