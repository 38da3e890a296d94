// Running mathpad headless through a script with a fixed clock.
#pragma once

#include <string>

#include "tests/support/run_program.h"

struct MathpadRun {
    // Without a mouse no hand cursor stands in the shots.
    bool mouse = false;
    // The tests draw their questions from the clock, so a fixed start makes every run repeat.
    std::string clock = "2024-03-15 10:30:00.00";
    // MATHPAD_TEACHER_PASSWORD, TUTOR_RESULTS_FILE and TUTOR_PUPIL; each left unset when empty.
    std::string teacherPassword{};
    std::string resultsFile{};
    // The teacher password's settings folder (PANEKIT_TUTORS_SETTINGS); the run's own when empty.
    std::string settingsFolder{};
    std::string pupil{};
};

inline const MathpadRun kWithMouse{.mouse = true};

RunResult RunMathpad(const std::string& script, const MathpadRun& setup = {});
