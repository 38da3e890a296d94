// chempad: chemistry for secondary-school pupils.
#include <cstring>

#include "chempad/shell/chem_shell.h"
#include "panekit/platform/harness.h"

namespace {

const char kOwnSettings[] =
    "  CHEMPAD_TEACHER_PASSWORD=PASSWORD\n"
    "                             the teacher password (Ctrl+P) on a single-user machine\n"
    "  /etc/panekit-tutors/chempad-teacher-password\n"
    "                             its hash, from --set-teacher-password; while it is\n"
    "                             there the variable is not read\n"
    "  PANEKIT_TUTORS_SETTINGS=FOLDER\n"
    "                             look for that file in FOLDER instead\n"
    "  XDG_DATA_HOME=FOLDER       the user's data folder is FOLDER/panekit-tutors/\n"
    "                             (default ~/.local/share/panekit-tutors/)\n";

} // namespace

int main(int argc, char** argv) {
    // An administrator's command, run alone: the password is read from the terminal, never
    // from the arguments.
    if (argc == 2 && std::strcmp(argv[1], "--set-teacher-password") == 0)
        return SetTeacherPassword();
    platform::StartPlatform(argc, argv, "chempad", "1.0", kOwnSettings);
    StartChemistry();
}
