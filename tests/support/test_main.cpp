// Unit tests run on the headless backend with a virtual clock and mathpad's kit texts.
#include <gtest/gtest.h>

#include "mathpad/shell/kit_texts.h"
#include "panekit/program_texts.h"
#include "tests/support/headless_session.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The kit's own tests see the texts mathpad hands over; the input line keeps its defaults.
    SetProgramTexts(MathpadKitTexts());
    StartHeadlessSession();
    return RUN_ALL_TESTS();
}
