// chempad's unit tests run on the headless backend, with the kit set up as chempad sets it.
#include <gtest/gtest.h>

#include "chempad/shell/kit_texts.h"
#include "tests/support/headless_session.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SetProgramTexts(ChempadKitTexts());
    SetInputLineRules(ChempadInputLineRules());
    StartHeadlessSession();
    return RUN_ALL_TESTS();
}
