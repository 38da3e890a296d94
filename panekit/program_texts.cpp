// The kit's texts that differ between the programs using it, handed over by the program.
#include "panekit/program_texts.h"

namespace {
ProgramTexts texts;
} // namespace

void SetProgramTexts(const ProgramTexts& newTexts) {
    texts = newTexts;
}

const ProgramTexts& CurrentProgramTexts() {
    return texts;
}
