#include "tests/support/each_program.h"

#include "chempad/shell/kit_texts.h"
#include "mathpad/shell/kit_texts.h"

namespace {

InputLineRules MathpadRules() {
    return InputLineRules{};
}

const ProgramCase kPrograms[] = {
    {"mathpad", MathpadKitTexts, MathpadRules, 16, "Oczywiście !!!", "MathPad - geometry tutor", 7,
     335},
    {"chempad", ChempadKitTexts, ChempadInputLineRules, 17, "Chyba polubisz chemię !!!",
     "ChemPad - chemistry helper", 5, 345},
};

} // namespace

void PrintTo(const ProgramCase& program, std::ostream* out) {
    *out << program.name;
}

void HandOver(const ProgramCase& program) {
    SetProgramTexts(program.texts());
    SetInputLineRules(program.rules());
}

void HandOverMathpad() {
    HandOver(kPrograms[0]);
}

testing::internal::ParamGenerator<ProgramCase> EachProgram() {
    return testing::ValuesIn(kPrograms);
}

std::string ProgramName(const testing::TestParamInfo<ProgramCase>& info) {
    return info.param.name;
}
