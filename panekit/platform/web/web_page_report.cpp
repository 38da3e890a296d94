// The page's side is page_results.js (the results log in the page's storage) and
// page_scorm.js (the learning platform's run-time, when the page was launched by one).
#include <emscripten.h>

#include <string>

#include "panekit/platform/page_report.h"

// clang-format off
EM_JS(void, PageResultLine, (const char* header, const char* line), {
    if (Panekit.keepResult) Panekit.keepResult(UTF8ToString(header), UTF8ToString(line));
});
EM_JS(void, PageTestEvent, (const char* json), {
    if (Panekit.testEvent) Panekit.testEvent(JSON.parse(UTF8ToString(json)));
});
// clang-format on

namespace platform {

bool PageKeepsResults() {
    return true;
}

void TellPageResultLine(std::string_view header, std::string_view line) {
    PageResultLine(std::string(header).c_str(), std::string(line).c_str());
}

void TellPageTestEvent(std::string_view json) {
    PageTestEvent(std::string(json).c_str());
}

} // namespace platform
