#include <cstring>

#include "chempad/quizzes/sample_quiz.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/data_places.h"
#include "chempad/shell/file_warnings.h"
#include "chempad/shell/shell_parts.h"
#include "panekit/platform/file_write.h"
#include "panekit/platform/files.h"
#include "panekit/smallboxes.h"

namespace {

const PString kTestFile = "CH-TEST.PTC"_mz;
const PString kInfoFile = "CH-INFO.PTC"_mz;

// A file that is there but cannot be read gets its own warning, not the missing one; so does
// a teacher's copy that another copy stands in for.
void WarnIfUnreadable(int x, int y, const PString& name) {
    const PString problem = FirstCopyProblem(name);
    if (!problem.Empty()) MissingFileBox(x, y, problem);
}

constexpr long kStaleAfterSeconds = 60 * 60;

// The files chempad writes whole: the sample test, the menu and the menu's backups.
bool WrittenByChempad(std::string_view name) {
    if (name == "CH-TEST.PTC" || name == "Ch-Menu.MEN" || name == "Ch-Menu.BAK") return true;
    return name.size() == 11 && name.substr(0, 9) == "Ch-Menu.B" && name[9] >= '0' &&
           name[9] <= '9' && name[10] >= '0' && name[10] <= '9';
}

} // namespace

void RemoveStaleTemporaryFiles() {
    PString places[3];
    const int count = DataFilePlaces(kTestFile, places);
    // The installed folder is never written, so only the first two places can hold any.
    for (int i = 0; i < count && i < 2; ++i) {
        std::string path(places[i].View());
        const size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        dos::RemoveStaleWholeFiles(folder.c_str(), WrittenByChempad, kStaleAfterSeconds);
    }
}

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
