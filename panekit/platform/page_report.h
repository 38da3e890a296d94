// What a program tells the web page around it: results lines and graded answers. Outside a
// browser there is no page, and nothing is told.
#pragma once

#include <string_view>

namespace platform {

// Whether a page keeps the results (then every graded test is recorded there).
bool PageKeepsResults();
// A results line for the page's own log; header is the log's first line.
void TellPageResultLine(std::string_view header, std::string_view line);
// One event of a graded test as a JSON object (see answer_report.h for the kinds).
void TellPageTestEvent(std::string_view json);

} // namespace platform
