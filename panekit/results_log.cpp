// A log line is written whole in one append, so two programs logging at once never mix lines.
#include "panekit/results_log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "panekit/answer_report.h"
#include "panekit/platform/file_write.h"
#include "panekit/platform/files.h"
#include "panekit/platform/mazovia.h"
#include "panekit/platform/page_report.h"
#include "panekit/smallboxes.h"

namespace {

// The result box shows "Temat: " and the topic in 39 characters.
constexpr int kTopicChars = 32;

// One warning a run: a teacher who has seen it knows, and the pupils go on.
bool warned = false;

// Quoted when it holds a separator, a quote or a line end; quotes are doubled. A text from a
// teacher's file that starts like a spreadsheet formula gets an apostrophe first, so opening
// the log never runs it; spreadsheets skip leading blanks before a formula, so does the test.
std::string CsvField(const std::string& field) {
    const size_t first = field.find_first_not_of(' ');
    const bool formulaLike =
        first != std::string::npos &&
        std::string_view("=+-@\t\r").find(field[first]) != std::string_view::npos;
    const std::string text = formulaLike ? "'" + field : field;
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// The topic cut as the result box cuts it, its trailing blanks dropped.
std::string ShownTopic(const PString& topic) {
    std::string text(SubPString(topic, 1, kTopicChars).View());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return mazovia::ToUtf8(text);
}

// The grade as the school writes it: the result box shows below 2 as 2 and above 5 as 5.
int SchoolGrade(int grade) {
    return grade < 2 ? 2 : grade > 5 ? 5 : grade;
}

} // namespace

std::string ResultsFileName() {
    const char* setting = std::getenv("TUTOR_RESULTS_FILE");
    return setting ? setting : "";
}

bool ResultsRecorded() {
    return !ResultsFileName().empty() || platform::PageKeepsResults();
}

// The pupil's columns come last, so the lines of a log begun before them keep their places.
std::string ResultsHeader() {
    return "data i godzina,program,test,pytania,poprawne odpowiedzi,punkty,ocena,ocena słownie,"
           "tryb nauczyciela,uczeń,klasa\r\n";
}

std::string ResultsLine(const dos::Date& date, const dos::Time& time, const TestOutcome& outcome,
                        const Pupil& pupil) {
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month,
                  date.day, time.hour, time.minute, time.second);
    PString gradeText;
    GradeText(gradeText, outcome.grade);
    const std::string fields[] = {
        when,
        mazovia::ToUtf8(outcome.program.View()),
        ShownTopic(outcome.topic),
        std::to_string(outcome.score.asked),
        std::to_string(outcome.score.correct),
        std::to_string(outcome.score.points),
        std::to_string(SchoolGrade(outcome.grade)),
        mazovia::ToUtf8(gradeText.View()),
        outcome.teacherMode ? "tak" : "nie",
        mazovia::ToUtf8(pupil.name.View()),
        mazovia::ToUtf8(pupil.form.View()),
    };
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty()) line += ',';
        line += CsvField(field);
    }
    return line + "\r\n";
}

uint8_t LogTestOutcome(const TestOutcome& outcome) {
    if (!ResultsRecorded()) return 0;
    const std::string line = ResultsLine(dos::GetDate(), dos::GetTime(), outcome, CurrentPupil());
    platform::TellPageResultLine(ResultsHeader(), line);
    ReportTestResult(outcome.score, SchoolGrade(outcome.grade), line);
    const std::string name = ResultsFileName();
    if (name.empty()) return 0;
    if (dos::AppendWhole(name.c_str(), ResultsHeader(), line) || warned) return 0;
    warned = true;
    return 1;
}

void ShowResultsLogWarning(int x, int y, bgi::Color closeColor, Pane& pane) {
    // The first line fills the box's 42 characters, so the file name starts the second.
    PString message = "Nie mogę zapisać wyniku testu w pliku:"_mz;
    while (message.length < 42)
        message.Append(' ');
    message.Append(PStringFromUtf8(ResultsFileName()));
    ShowWarningBox(x, y, bgi::BLACK, closeColor, "Uwaga!"_mz, SubPString(message, 1, 126), pane);
}
