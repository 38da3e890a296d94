// chempad: chemistry for secondary-school pupils.
#include "chempad/shell/chem_shell.h"
#include "panekit/platform/harness.h"

namespace {

const char kOwnSettings[] =
    "  CHEMPAD_TEACHER_PASSWORD=PASSWORD\n"
    "                             the teacher password (Ctrl+P) instead of the shipped one\n"
    "  /etc/panekit-tutors/       the teacher password's settings file, when set there\n"
    "  XDG_DATA_HOME=FOLDER       the user's data folder is FOLDER/panekit-tutors/\n"
    "                             (default ~/.local/share/panekit-tutors/)\n";

} // namespace

int main(int argc, char** argv) {
    platform::StartPlatform(argc, argv, "chempad", "1.0", kOwnSettings);
    StartChemistry();
}
