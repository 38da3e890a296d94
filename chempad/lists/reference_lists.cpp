#include "chempad/lists/reference_lists.h"

#include "chempad/elements/line_book.h"
#include "chempad/lists/list_entries.h"
#include "chempad/lists/list_viewer.h"

namespace {

constexpr uint8_t kUnfold = 1;
constexpr int kNarrowChars = 29;
constexpr int kWideChars = 33;

PString RunReferenceList(int x, int y, int width, const PString& title, const PString* entries,
                         int count) {
    for (int i = 0; i < count; ++i)
        SetListItem(i, entries[i], Book);
    SetListColors(bgi::BLACK, bgi::DARKGRAY, bgi::WHITE, bgi::WHITE, bgi::BLUE, Book);
    PlaceList(x, y, width, kLeaveDrawn, Book);
    RunList(kUnfold, title, PolishListStatus(), Book);
    return Book.chosenText;
}

} // namespace

PString ElementIndexList(int x, int y) {
    return RunReferenceList(x, y, kNarrowChars, "Pierwiastki"_mz, kElementIndexEntries,
                            kElementIndexCount);
}

PString DefinitionsList(int x, int y) {
    return RunReferenceList(x, y, kWideChars, "Definicje"_mz, kDefinitionEntries, kDefinitionCount);
}

PString DictionaryList(int x, int y) {
    return RunReferenceList(x, y, kNarrowChars, "Słowniczek"_mz, kDictionaryEntries,
                            kDictionaryCount);
}
