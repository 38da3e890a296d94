// Events go to the page as JSON objects:
// {"kind": "start" | "question" | "answer" | "result" | "end", "test": NAME, ...}.
#include "panekit/answer_report.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "panekit/platform/mazovia.h"
#include "panekit/platform/page_report.h"
#include "panekit/platform/system.h"

namespace {

constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

std::string currentTest;
int64_t askedAtMs = 0;

int64_t ClockMs() {
    const dos::Time t = dos::GetTime();
    return ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.hundredths * 10LL;
}

std::string JsonText(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Blank-padded fields of the tests' tables say nothing with their trailing blanks.
std::string JsonMazovia(const PString& text) {
    std::string_view bytes = text.View();
    while (!bytes.empty() && bytes.back() == ' ')
        bytes.remove_suffix(1);
    return JsonText(mazovia::ToUtf8(bytes));
}

void Tell(const std::string& kind, const std::string& fields) {
    platform::TellPageTestEvent("{\"kind\":" + JsonText(kind) +
                                ",\"test\":" + JsonText(currentTest) + fields + "}");
}

} // namespace

void BeginTestReport(const char* test) {
    currentTest = test;
    askedAtMs = ClockMs();
    Tell("start", "");
}

void NoteQuestionAsked(const PString& question) {
    askedAtMs = ClockMs();
    Tell("question", ",\"question\":" + JsonMazovia(question));
}

void ReportAnswer(const PString& question, const PString& response, const PString& expected,
                  bool right) {
    int64_t latency = ClockMs() - askedAtMs;
    if (latency < 0) latency += kDayMs; // past midnight
    Tell("answer",
         ",\"question\":" + JsonMazovia(question) + ",\"response\":" + JsonMazovia(response) +
             ",\"expected\":" + JsonMazovia(expected) + ",\"right\":" + (right ? "true" : "false") +
             ",\"latencyMs\":" + std::to_string(latency));
}

void ReportTestResult(const QuizScore& score, int grade, const std::string& csvLine) {
    Tell("result", ",\"asked\":" + std::to_string(score.asked) +
                       ",\"correct\":" + std::to_string(score.correct) +
                       ",\"points\":" + std::to_string(score.points) +
                       ",\"grade\":" + std::to_string(grade) + ",\"line\":" + JsonText(csvLine));
}

void EndTestReport() {
    Tell("end", "");
}
