#include "tests/support/mathpad_run.h"

RunResult RunMathpad(const std::string& script, const MathpadRun& setup) {
    RunRequest request;
    request.program = MATHPAD_PATH;
    request.script = script;
    request.args = {"--clock", setup.clock};
    if (!setup.mouse) request.args.push_back("--no-mouse");
    if (!setup.teacherPassword.empty())
        request.env.push_back({"MATHPAD_TEACHER_PASSWORD", setup.teacherPassword});
    if (!setup.resultsFile.empty())
        request.env.push_back({"TUTOR_RESULTS_FILE", setup.resultsFile});
    if (!setup.settingsFolder.empty())
        request.env.push_back({"PANEKIT_TUTORS_SETTINGS", setup.settingsFolder});
    if (!setup.pupil.empty()) request.env.push_back({"TUTOR_PUPIL", setup.pupil});
    request.copyIn = setup.copyIn;
    return RunProgram(request);
}
