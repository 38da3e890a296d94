// A pupil stand-in for the teacher's GIFT test: reads each asked question from the trace and
// answers it by plan, typing a text or picking the menu entry that reads as planned.
#include "tests/support/gift_pupil.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "panekit/platform/headless/headless_backend.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

struct Pupil {
    GiftPupilSetup setup;
    std::vector<std::string> trace;
    size_t scanned = 0;
    std::vector<std::string> asked;
    // Menu entries drawn since the last question: their hot letter and text.
    std::vector<std::pair<char, std::string>> entries;
    const GiftPlan* pending = nullptr;
    bool active = false;
} pupil;

std::string Prefix(int x, int y, int color) {
    return "text " + std::to_string(x) + " " + std::to_string(y) +
           " font=0 dir=0 size=1 color=" + std::to_string(color) + " ";
}

const GiftPlan* PlanFor(const std::string& question) {
    for (const GiftPlan& plan : pupil.setup.plans)
        if (plan.question == question) return &plan;
    std::fprintf(stderr, "\n*** No plan for the question \"%s\".\n", question.c_str());
    std::abort();
}

void NoteEntry(const std::string& text) {
    if (text == "Prawda")
        pupil.entries.push_back({'p', text});
    else if (text == "Fałsz")
        pupil.entries.push_back({'f', text});
    else if (text.size() > 3 && text[0] >= 'A' && text[0] <= 'F' && text[1] == '.' &&
             text[2] == ' ')
        pupil.entries.push_back({static_cast<char>(std::tolower(text[0])), text.substr(3)});
}

std::string AnswerPending() {
    const GiftPlan& plan = *pupil.pending;
    if (!plan.pick)
        return plan.answer.empty() ? "key Enter\n" : "type " + plan.answer + "\nkey Enter\n";
    for (const auto& [letter, text] : pupil.entries)
        if (text == plan.answer) return std::string("key ") + letter + "\n";
    return "";
}

void Answer() {
    if (!pupil.active) {
        std::fprintf(stderr, "\n*** Out of queued input.\n");
        std::abort();
    }
    TakeTraceLines(pupil.setup.tracePath, pupil.trace);
    const std::string questionAt =
        Prefix(pupil.setup.questionX, pupil.setup.questionY, pupil.setup.questionColor);
    std::string script;
    for (; pupil.scanned < pupil.trace.size(); ++pupil.scanned) {
        const std::string& line = pupil.trace[pupil.scanned];
        if (line.rfind("text ", 0) != 0) continue;
        const std::string text = QuotedText(line);
        if (line.rfind(questionAt, 0) == 0) {
            pupil.asked.push_back(text);
            pupil.pending = PlanFor(text);
            pupil.entries.clear();
        } else if (text == "Finisz!" || text == "Komunikat!" || text == "Uwaga!") {
            script += "key Enter\n";
        } else {
            NoteEntry(text);
        }
    }
    if (script.empty() && pupil.pending != nullptr) {
        script = AnswerPending();
        if (!script.empty()) pupil.pending = nullptr;
    }
    if (script.empty()) {
        std::fprintf(stderr, "\n*** The pupil has nothing to answer.\n");
        std::abort();
    }
    QueueInput(script.c_str());
}

} // namespace

void StartGiftPupil(const GiftPupilSetup& setup) {
    pupil = Pupil{};
    pupil.setup = setup;
    pupil.active = true;
    platform::SetOutOfInputHandler(Answer);
}

void StopGiftPupil() {
    TakeTraceLines(pupil.setup.tracePath, pupil.trace);
    pupil.active = false;
    platform::SetOutOfInputHandler(nullptr);
}

const std::vector<std::string>& GiftPupilTrace() {
    return pupil.trace;
}

const std::vector<std::string>& GiftPupilAsked() {
    return pupil.asked;
}
