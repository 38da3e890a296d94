// Native runs: there is no page to tell.
#include "panekit/platform/page_report.h"

namespace platform {

bool PageKeepsResults() {
    return false;
}

void TellPageResultLine(std::string_view, std::string_view) {}

void TellPageTestEvent(std::string_view) {}

} // namespace platform
