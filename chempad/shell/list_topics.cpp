// The three reference lists as the main loop and the main menu open them: the list, then the
// chosen entry's topic. Leaving a list still opens the topic window, which then says it found
// nothing for the empty key.
#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_window.h"
#include "chempad/lists/reference_lists.h"
#include "chempad/shell/shell_parts.h"

namespace {

const PString kInfoFile = "CH-INFO.PTC"_mz;

constexpr int kIndexMode = 5;
constexpr int kDictionaryMode = 6;
constexpr int kDefinitionsMode = 7;

} // namespace

void ShowElementIndex() {
    ShowTopic(kTopicX, kTopicY, kIndexMode, kInfoFile, ElementIndexList(kListX, kListY), Book);
}

void ShowDictionary() {
    ShowTopic(kTopicX, kTopicY, kDictionaryMode, kInfoFile, DictionaryList(kListX, kListY), Book);
}

void ShowDefinitions() {
    ShowTopic(kTopicX, kTopicY, kDefinitionsMode, kInfoFile, DefinitionsList(kListX, kListY), Book);
}
