// The sample compounds test written when "CH-TEST.PTC" is missing.
#include "chempad/quizzes/sample_quiz.h"

#include "panekit/helpers.h"
#include "panekit/platform/file_write.h"

namespace {

// A question line holds the name in its first 44 characters and the formula after it.
constexpr int kNameWidth = 44;
constexpr int kQuestionCount = 13;

struct SampleQuestion {
    PString name;
    PString formula;
};

const SampleQuestion kSampleQuestions[kQuestionCount] = {
    {"Azotan srebra"_mz, "AgNO3"_mz},
    {"Chlorek glinu"_mz, "AlCl3"_mz},
    {"Siarczan glinu i potasu"_mz, "AlK(SO4)2"_mz},
    {"Siarczan glinu"_mz, "Al2(SO4)3"_mz},
    {"Chlorek baru"_mz, "BaCl2"_mz},
    {"Chlorek wapnia"_mz, "CaCl2"_mz},
    {"Wodorotlenek wapnia"_mz, "Ca(OH)2"_mz},
    {"Siarczan wapnia"_mz, "CaSO4"_mz},
    {"Siarczan kadmu"_mz, "CdSO4"_mz},
    {"Siarczan miedzi(II)"_mz, "CuSO4"_mz},
    {"Siarczan zelaza(II)"_mz, "FeSO4"_mz},
    {"Bromek potasu"_mz, "KBr"_mz},
    {"Jodek potasu"_mz, "KI"_mz},
};

PString PaddedTo(const PString& text, int width) {
    PString out = text;
    PString blanks;
    Spaces(blanks, width - text.length);
    out.Append(blanks);
    return out;
}

} // namespace

dos::WriteFailure WriteSampleTest(const PString& fileName) {
    if (fileName.Empty()) return dos::WriteFailure::kBadName;
    char name[256];
    for (int i = 0; i < fileName.length; ++i)
        name[i] = fileName.chars[i];
    name[fileName.length] = '\0';
    dos::WholeFile file;
    if (dos::BeginWholeFile(name, file)) {
        // The title in characters 1-45, the prompt from character 56.
        dos::WriteWholeLine((PaddedTo("Związki"_mz, 55) + "Co to jest:"_mz).View(), file);
        for (const SampleQuestion& q : kSampleQuestions)
            dos::WriteWholeLine((PaddedTo(q.name, kNameWidth) + q.formula).View(), file);
    }
    // A teacher's file that appeared meanwhile is kept.
    return dos::FinishWholeFile(false, file);
}
