// Every key the program asks "CH-INFO.PTC" for, gathered from the tables that ask for it.
#include "chempad/shell/info_keys.h"

#include "chempad/elements/table_hits.h"
#include "chempad/extras/bonds_browser.h"
#include "chempad/lists/list_entries.h"
#include "chempad/shell/menu_file.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct KeyList {
    InfoKey* keys;
    int max;
    int count;
};

void AddKey(const PString& key, const char* askedBy, KeyList& list) {
    for (int i = 0; i < list.count; ++i)
        if (list.keys[i].key == &key || *list.keys[i].key == key) return;
    if (list.count < list.max) list.keys[list.count++] = {&key, askedBy};
}

void AddTable(const PString* entries, int count, const char* askedBy, KeyList& list) {
    for (int i = 0; i < count; ++i)
        AddKey(entries[i], askedBy, list);
}

// The table screen's targets as the main loop opens them: cells (mode 4), period numbers
// (3), group labels (2), and the legend, opened in mode 1.
constexpr int kLegendMode = 1;

struct Sighting {
    const PString* key;
    int mode;
};

const char* TargetKind(int mode) {
    switch (mode) {
    case 4:
        return "an element cell of the table";
    case 3:
        return "a period number of the table";
    case 2:
        return "a group label of the table";
    default:
        return "the legend of the table";
    }
}

void See(const PString* key, int mode, Sighting* seen, int& count) {
    for (int i = 0; i < count; ++i)
        if (seen[i].key == key) return;
    if (count < kMaxInfoKeys) seen[count++] = {key, mode};
}

// Every pixel the mouse can click, through the hit tests the main loop runs, so a key
// reaches the list exactly when a click can open it.
void AddTableScreen(KeyList& list) {
    static Sighting seen[kMaxInfoKeys];
    int seenCount = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            TableTarget targets[kMaxTableTargets];
            const int count = TableTargetsAt(x, y, targets, kMaxTableTargets);
            for (int i = 0; i < count; ++i)
                See(targets[i].key, targets[i].mode, seen, seenCount);
            if (const PString* legend = LegendKeyAt(x, y))
                See(legend, kLegendMode, seen, seenCount);
        }
    for (int mode : {4, 3, 2, kLegendMode})
        for (int i = 0; i < seenCount; ++i)
            if (seen[i].mode == mode) AddKey(*seen[i].key, TargetKind(mode), list);
}

} // namespace

int GatherInfoKeys(InfoKey* keys, int max) {
    KeyList list{keys, max, 0};
    AddTableScreen(list);
    AddTable(kElementIndexEntries, kElementIndexCount, "the element index", list);
    AddTable(kDefinitionEntries, kDefinitionCount, "the definitions list", list);
    AddTable(kDictionaryEntries, kDictionaryCount, "the dictionary", list);
    AddTable(kSampleMenuItems, kSampleMenuCount, "the sample extra menu", list);
    for (int i = 0; i < kBondTopicCount; ++i)
        AddKey(BondTopicKey(i), "the bonds window", list);
    return list.count;
}
