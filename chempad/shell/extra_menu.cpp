#include "chempad/shell/extra_menu.h"

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_file.h"
#include "chempad/elements/topic_window.h"
#include "chempad/lists/list_viewer.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/data_places.h"
#include "chempad/shell/file_warnings.h"
#include "chempad/shell/menu_file.h"
#include "panekit/helpers.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"
#include "panekit/progress.h"
#include "panekit/real6.h"
#include "panekit/smallboxes.h"

namespace {

const PString kMenuFile = "Ch-Menu.MEN"_mz;
const PString kInfoFile = "CH-INFO.PTC"_mz;

constexpr uint8_t kUnfold = 1;
constexpr int kEntryChars = 39;
constexpr int kMinimumEntries = 3;
constexpr int kBeforeLoadMs = 22;
constexpr int kPerLineMs = 99;
constexpr int kAfterLoadMs = 33;

void Warn(const PString& message) {
    HideMouse();
    ShowWarningBox(143, 143, bgi::BLACK, kLeaveDrawn, "Uwaga!"_mz, message, MainPane);
}

void Inform(const PString& message) {
    HideMouse();
    ShowInformationBox(143, 143, bgi::BLACK, kLeaveDrawn, "Informacja"_mz, message, MainPane);
}

void WarnNotWritten(dos::WriteFailure failure) {
    Warn(NotWrittenMessage(kMenuFile, failure));
}

void WriteMissingMenu() {
    Warn("Nie mogę znaleźć pliku: Ch-Menu.MEN       Nagram automatycznie przykładowe menu !"_mz);
    const dos::WriteFailure failure = WriteSampleMenu(DataFileToWrite(kMenuFile), 0);
    if (failure != dos::WriteFailure::kNone) WarnNotWritten(failure);
}

// The teacher's short file is kept under a name of its own before the sample takes its place.
void ReplaceShortMenu() {
    Warn("Menu powinno mieć minimum trzy pozycje.    Nagram automatycznie przykładowe menu !"_mz);
    const PString found = DataFileToRead(kMenuFile);
    // A menu where nothing may be written (the installed folder) stays; the sample goes where
    // the program's new files go and is found before it from then on.
    if (!InWritableFolder(found)) {
        const dos::WriteFailure failure = WriteSampleMenu(DataFileToWrite(kMenuFile), 0);
        if (failure != dos::WriteFailure::kNone) WarnNotWritten(failure);
        return;
    }
    const PString backup = BackUpMenuFile(found);
    if (backup.Empty()) {
        Warn(TwoLineMessage("Nie mogę zrobić kopii pliku: Ch-Menu.MEN"_mz,
                            "Menu zostaje bez zmian."_mz));
        return;
    }
    const dos::WriteFailure failure = WriteSampleMenu(found, 1);
    if (failure != dos::WriteFailure::kNone) {
        WarnNotWritten(failure);
        return;
    }
    Inform("Stare menu zachowano w pliku "_mz + backup);
}

Real6 AsReal(int n) {
    return RoundReal6(n);
}

} // namespace

void ExtraMenu(int x, int y) {
    OpenProgressBox(121, 165, bgi::DARKGRAY, "Informacja"_mz, MainPane);
    ProgressMessage("Ładuję dodatkowe menu..."_mz, MainPane);
    if (!FileExists(kMenuFile)) {
        WriteMissingMenu();
        return;
    }
    const int32_t count = CountLines(kMenuFile, Book);
    // A folder, a device or a file without read permission: nothing to show or to back up.
    if (count < 0) {
        Warn(DataFileProblem(kMenuFile));
        return;
    }
    if (count < kMinimumEntries) {
        ReplaceShortMenu();
        return;
    }
    const int last = count - 1 > kBookLines - 1 ? kBookLines - 1 : static_cast<int>(count - 1);
    dos::Delay(kBeforeLoadMs);
    for (int i = 0; i <= last; ++i) {
        SetListItem(i, GetLine(kMenuFile, i, Book), Book);
        ProgressPercent(RatioByte(AsReal(i), AsReal(last)), MainPane);
        dos::Delay(kPerLineMs);
    }
    dos::Delay(kAfterLoadMs);
    SetListColors(bgi::BLACK, bgi::BLUE, bgi::WHITE, bgi::WHITE, bgi::DARKGRAY, Book);
    PlaceList(x, y + 55, kEntryChars, kLeaveDrawn, Book);
    // Leaving the list asks for nothing, so no topic is looked up and none is reported missing.
    if (RunList(kUnfold, "Menu dodatkowe"_mz, PolishListStatus(), Book) == kMenuEscaped) return;
    ShowTopic(kTopicX, kTopicY, kTopicGeneral, kInfoFile, Book.chosenText, Book);
}
