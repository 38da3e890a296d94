// A pupil stand-in for the teacher's GIFT test: reads each asked question from the trace and
// answers it by plan, typing a text or picking the menu entry that reads as planned.
#pragma once

#include <string>
#include <vector>

struct GiftPlan {
    // The question's first line as the test draws it.
    std::string question;
    // Typed as it stands, or with pick the entry whose text (after "A. ") it is.
    std::string answer;
    bool pick = false;
};

struct GiftPupilSetup {
    std::string tracePath;
    // Where and in which colour the first line of a question is drawn.
    int questionX = 0;
    int questionY = 0;
    int questionColor = 0;
    std::vector<GiftPlan> plans;
};

// Installs the out-of-input handler with the plan; every box ("Finisz!", "Komunikat!",
// "Uwaga!") is closed with Enter. A question without a plan aborts the run.
void StartGiftPupil(const GiftPupilSetup& setup);
// Removes the handler; the trace read so far stays readable.
void StopGiftPupil();
// Every trace line read while the pupil answered, and the asked questions in order.
const std::vector<std::string>& GiftPupilTrace();
const std::vector<std::string>& GiftPupilAsked();
