// Capturing the trace of what a piece of code draws and waits, inside a unit test.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Every trace line written while draw runs.
std::vector<std::string> TraceLinesOf(const std::function<void()>& draw);
// Only its "text ..." lines.
std::vector<std::string> TextLinesOf(const std::function<void()>& draw);
// For reading along while the code under test runs with the trace open on path: closes it, adds
// its lines to `lines` and opens it again, which starts the file afresh.
void TakeTraceLines(const std::string& path, std::vector<std::string>& lines);
