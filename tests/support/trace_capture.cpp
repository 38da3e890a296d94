#include "tests/support/trace_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "panekit/platform/internal/trace.h"

std::vector<std::string> TraceLinesOf(const std::function<void()>& draw) {
    // A file per process: ctest runs the tests side by side.
    const std::string path =
        testing::TempDir() + "panekit_trace_" + std::to_string(getpid()) + ".txt";
    EXPECT_TRUE(platform::OpenTrace(path.c_str()));
    draw();
    platform::CloseTrace();
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::remove(path.c_str());
    return lines;
}

std::vector<std::string> TextLinesOf(const std::function<void()>& draw) {
    std::vector<std::string> texts;
    for (auto& line : TraceLinesOf(draw))
        if (line.rfind("text ", 0) == 0) texts.push_back(std::move(line));
    return texts;
}

void TakeTraceLines(const std::string& path, std::vector<std::string>& lines) {
    platform::CloseTrace();
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    in.close();
    platform::OpenTrace(path.c_str());
}
