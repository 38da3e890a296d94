// mathpad: geometry and trigonometry for secondary-school pupils.
#include <cstring>

#include "mathpad/shell/password.h"
#include "mathpad/shell/shell.h"
#include "panekit/platform/harness.h"

namespace {

const char kOwnSettings[] =
    "  MATHPAD_TEACHER_PASSWORD=PASSWORD\n"
    "                             the teacher password (Ctrl+P) on a single-user machine\n"
    "  /etc/panekit-tutors/mathpad-teacher-password\n"
    "                             its hash, from --set-teacher-password; while it is\n"
    "                             there the variable is not read\n"
    "  PANEKIT_TUTORS_SETTINGS=FOLDER\n"
    "                             look for that file in FOLDER instead\n";

} // namespace

int main(int argc, char** argv) {
    // An administrator's command, run alone: the password is read from the terminal, never
    // from the arguments.
    if (argc == 2 && std::strcmp(argv[1], "--set-teacher-password") == 0)
        return SetTeacherPassword();
    platform::StartPlatform(argc, argv, "mathpad", "1.0", kOwnSettings);
    StartMathpad();
}
