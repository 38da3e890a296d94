#include "tests/support/screen_test.h"

#include <algorithm>

#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/script.h"
#include "tests/support/headless_session.h"

void ScreenTest::SetUpTestSuite() {
    InitMouse();
    HideMouse();
}

void ScreenTest::SetUp() {
    ClearInput();
    MouseFullScreen();
    bgi::setviewport(0, 0, 639, 479, 1);
    bgi::cleardevice();
}

void QueuedInputTest::SetUp() {
    ClearInput();
    FillScreen(bgi::BLACK);
}

void QueuedInputTest::TearDown() {
    EXPECT_TRUE(platform::ScriptUsedUp()) << "a queued key was not read";
    ClearInput();
}

void FillScreen(bgi::Color color) {
    bgi::setfillstyle(bgi::SOLID_FILL, color);
    bgi::bar(0, 0, 639, 479);
}

int CountColor(int x1, int y1, int x2, int y2, int color) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += bgi::getpixel(x, y) == color;
    return n;
}

std::string TextLine(int x, int y, int color, const std::string& text) {
    return "text " + std::to_string(x) + " " + std::to_string(y) +
           " font=0 dir=0 size=1 color=" + std::to_string(color) + " \"" + text + "\"";
}

bool Drawn(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool AnyTextContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind("text ", 0) == 0 && l.find(part) != std::string::npos;
    });
}

std::string QuotedText(const std::string& line) {
    const size_t open = line.find('"');
    return line.substr(open + 1, line.size() - open - 2);
}

std::vector<std::string> TextsAt(const std::vector<std::string>& trace, int x, int y) {
    const std::string prefix = "text " + std::to_string(x) + " " + std::to_string(y) + " ";
    std::vector<std::string> texts;
    for (const std::string& line : trace)
        if (line.rfind(prefix, 0) == 0) texts.push_back(QuotedText(line));
    return texts;
}

std::vector<std::string> FeedbackMessages(const std::vector<std::string>& trace, int x, int y) {
    const std::string prefix =
        "text " + std::to_string(x) + " " + std::to_string(y) + " font=0 dir=0 size=1 color=0 ";
    std::vector<std::string> out;
    std::string last;
    for (const std::string& line : trace) {
        if (line.rfind(prefix, 0) == 0) {
            last = QuotedText(line);
        } else if (line == "wait 999" && !last.empty()) {
            out.push_back(last);
            last.clear();
        }
    }
    return out;
}
