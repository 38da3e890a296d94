#include <cstring>

#include "chempad/shell/chem_shell.h"
#include "chempad/shell/data_places.h"
#include "chempad/shell/file_warnings.h"
#include "chempad/shell/shell_parts.h"
#include "chempad/quizzes/sample_quiz.h"
#include "panekit/platform/files.h"
#include "panekit/smallboxes.h"

namespace {

const PString kTestFile = "CH-TEST.PTC"_mz;
const PString kInfoFile = "CH-INFO.PTC"_mz;

// A file that is there but cannot be read gets its own warning, not the missing one.
void WarnIfUnreadable(int x, int y, const PString& name) {
    const PString problem = DataFileProblem(name);
    if (!problem.Empty()) MissingFileBox(x, y, problem);
}

} // namespace

uint8_t FileExists(const PString& name) {
    const PString found = DataFileToRead(name);
    char path[256];
    std::memcpy(path, found.chars, found.length);
    path[found.length] = '\0';
    return dos::PathExists(path) ? 1 : 0;
}

void MissingFileBox(int x, int y, const PString& message) {
    ShowWarningBox(x, y, bgi::BLACK, kLeaveDrawn, "Uwaga!"_mz, message, MainPane);
    RestoreTable();
}

void CheckDataFiles(int x, int y) {
    if (!FileExists(kTestFile)) {
        MissingFileBox(x, y,
                       TwoLineMessage("Brakuje pliku: CH-TEST.PTC"_mz,
                                      "Nagram automatycznie przekładaowy test!!"_mz));
        const dos::WriteFailure failure = WriteSampleTest(DataFileToWrite(kTestFile));
        if (failure != dos::WriteFailure::kNone)
            MissingFileBox(x, y, NotWrittenMessage(kTestFile, failure));
    } else {
        WarnIfUnreadable(x, y, kTestFile);
    }
    if (!FileExists(kInfoFile))
        MissingFileBox(x, y, "Brakuje pliku: CH-INFO.PTC"_mz);
    else
        WarnIfUnreadable(x, y, kInfoFile);
}
