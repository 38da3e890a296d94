#include "chempad/shell/extra_menu.h"

#include "chempad/elements/line_book.h"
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

// The entries of the file, read once for the whole list.
PString Entries[kMenuEntries];

const PString kShortMenu =
    "Menu powinno mieć minimum trzy pozycje.    Nagram automatycznie przykładowe menu !"_mz;

// The teacher's short file is kept under a name of its own before the sample takes its place.
void ReplaceShortMenu(const PString& found) {
    Warn(kShortMenu);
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

// A short menu where nothing may be written (a read-only working folder, the installed folder)
// stays as it is; a later copy with entries enough stands in for it, and when there is none the
// sample goes where the program's new files go, to stand in from the next F8 on. The count of
// the entries read, or 0 when the list is not shown this time.
int32_t StandInForShortMenu(const PString& found) {
    PString places[3];
    const int count = DataFilePlaces(kMenuFile, places);
    int i = 0;
    while (i < count && places[i] != found)
        ++i;
    for (++i; i < count; ++i) {
        const int32_t entries = ReadMenuFile(places[i], Entries);
        if (entries >= kMinimumEntries) return entries;
    }
    const PString target = DataFileToWrite(kMenuFile);
    if (target != found && FileExists(target) && InWritableFolder(target)) {
        ReplaceShortMenu(target);
        return 0;
    }
    Warn(kShortMenu);
    const dos::WriteFailure failure = WriteSampleMenu(target, 0);
    if (failure != dos::WriteFailure::kNone) WarnNotWritten(failure);
    return 0;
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
    const PString found = DataFileToRead(kMenuFile);
    int32_t count = ReadMenuFile(found, Entries);
    // A folder, a device or a file that cannot be read: nothing to show or to back up.
    if (count < 0) {
        Warn(DataFileProblem(kMenuFile));
        return;
    }
    if (count < kMinimumEntries) {
        if (InWritableFolder(found)) {
            ReplaceShortMenu(found);
            return;
        }
        count = StandInForShortMenu(found);
        if (count == 0) return;
    }
    const int last = static_cast<int>(count - 1);
    dos::Delay(kBeforeLoadMs);
    for (int i = 0; i <= last; ++i) {
        SetListItem(i, Entries[i], Book);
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
