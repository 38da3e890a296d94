// The results log keeps a teacher's text that reads like a spreadsheet formula as text: every
// character a spreadsheet starts a formula with gets the apostrophe, and nothing else does.
// (Control characters never reach the log: a topic's bytes are written as their signs.)
#include <gtest/gtest.h>

#include <string>

#include "panekit/results_log.h"

namespace {

// The log line of a test whose topic is the given text.
std::string LineWithTopic(const std::string& topic) {
    TestOutcome outcome;
    outcome.program = PStringFromUtf8("chempad");
    outcome.topic = PStringFromUtf8(topic);
    outcome.score.asked = 10;
    outcome.grade = 2;
    return ResultsLine({2024, 3, 5, 2}, {9, 7, 3, 50}, outcome, Pupil{});
}

TEST(ResultsGuard, EveryFormulaStartGetsAnApostropheAndOtherTextsNone) {
    const struct {
        const char* topic;
        const char* field;
    } rows[] = {
        {"=1+1", ",'=1+1,"},
        {"+1+1", ",'+1+1,"},
        {"-1+1", ",'-1+1,"},
        {"@SUM(A1)", ",'@SUM(A1),"},
        // Not a formula start: kept as it is.
        {"1+1", ",1+1,"},
        {"Sole", ",Sole,"},
        {"'=x", ",'=x,"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.topic);
        EXPECT_NE(LineWithTopic(row.topic).find(row.field), std::string::npos)
            << LineWithTopic(row.topic);
    }
}

} // namespace
