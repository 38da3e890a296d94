// chempad's unit tests run on the headless backend, with the kit set up as chempad sets it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "chempad/shell/kit_texts.h"
#include "tests/support/headless_session.h"

#include <unistd.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Data files are looked up in the user's data folder too: one of this process's own,
    // which does not exist, so only what a test puts in its folder is found.
    const std::string userData = (std::filesystem::temp_directory_path() /
                                  ("chempad-unit-user-data-" + std::to_string(getpid())))
                                     .string();
    setenv("XDG_DATA_HOME", userData.c_str(), 1);
    SetProgramTexts(ChempadKitTexts());
    SetInputLineRules(ChempadInputLineRules());
    StartHeadlessSession();
    return RUN_ALL_TESTS();
}
