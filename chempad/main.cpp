// chempad: chemistry for secondary-school pupils.
#include <cstring>

#include "chempad/shell/chem_shell.h"
#include "panekit/platform/harness.h"

int main(int argc, char** argv) {
    // An administrator's command, run alone: the password is read from the terminal, never
    // from the arguments.
    if (argc == 2 && std::strcmp(argv[1], "--set-teacher-password") == 0)
        return SetTeacherPassword();
    platform::StartPlatform(argc, argv, "chempad", "1.0");
    StartChemistry();
}
