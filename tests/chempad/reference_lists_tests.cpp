// The three reference lists: their entries reach topics of the shipped "CH-INFO.PTC", and each
// list opens with its own title and width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_file.h"
#include "chempad/lists/list_entries.h"
#include "chempad/lists/reference_lists.h"
#include "panekit/platform/mazovia.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

const PString kShippedInfo = PString(INFO_FILE);

std::string Utf8(const PString& text) {
    return mazovia::ToUtf8(text.View());
}

struct ListCase {
    const char* name;
    const PString* entries;
    int count;
};

const ListCase kLists[] = {
    {"element index", kElementIndexEntries, kElementIndexCount},
    {"definitions", kDefinitionEntries, kDefinitionCount},
    {"dictionary", kDictionaryEntries, kDictionaryCount},
};

TEST(ReferenceLists, EveryEntryIsAHeadingOfTheShippedTopics) {
    LineBook book;
    for (const ListCase& list : kLists)
        for (int i = 0; i < list.count; ++i)
            EXPECT_EQ(FindLine(kShippedInfo, list.entries[i], book), 1)
                << list.name << ": " << Utf8(list.entries[i]);
}

TEST(ReferenceLists, KeepTheirOrderAndTheirOddities) {
    EXPECT_EQ(Utf8(kElementIndexEntries[0]), "Aktyn");
    EXPECT_EQ(Utf8(kElementIndexEntries[71]), "Proaktyn");
    EXPECT_EQ(Utf8(kElementIndexEntries[77]), "Rubid");
    EXPECT_EQ(Utf8(kElementIndexEntries[109]), "Żelazo");
    EXPECT_EQ(Utf8(kDefinitionEntries[1]), "Definicja Bronsteda i Lawry`ego");
    EXPECT_EQ(Utf8(kDefinitionEntries[25]), "Równanie stanu Clapeyrona");
    // Counted from 1, as the list shows them twice.
    EXPECT_EQ(Utf8(kDictionaryEntries[47]), "Masa atomowa");
    EXPECT_EQ(Utf8(kDictionaryEntries[55]), "Masa atomowa");
    EXPECT_EQ(Utf8(kDictionaryEntries[92]), "Skład róźnych środowisk");
    EXPECT_EQ(Utf8(kDictionaryEntries[123]), "Żele");
}

class ReferenceListTest : public ScreenTest {};

TEST_F(ReferenceListTest, EachListOpensWithItsTitleWidthAndStatus) {
    const struct {
        PString (*open)(int, int);
        int widthChars;
        const char* title;
        const char* firstEntry;
    } cases[] = {
        {ElementIndexList, 29, "Pierwiastki   000 z 109", "Aktyn"},
        {DefinitionsList, 33, "Definicje   000 z 25", "Definicja Arrheniusa"},
        {DictionaryList, 29, "Słowniczek   000 z 123", "Alkohol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QueueInput("key Esc\n");
        PString chosen("not yet");
        std::vector<std::string> trace = TraceLinesOf([&] { chosen = c.open(kListX, kListY); });
        EXPECT_TRUE(chosen.Empty()) << "Esc hands back nothing";
        EXPECT_TRUE(Drawn(trace, TextLine(kListX + 9, kListY + 11, 15, c.title)));
        EXPECT_TRUE(Drawn(trace, TextLine(kListX + 12, kListY + 34, 15, c.firstEntry)));
        EXPECT_TRUE(Drawn(trace, TextLine(kListX + 12, kListY + 89, 15,
                                          "\u2193\u2191 -Poruszanie  Esc -Wyjście")));
        const int closeX = kListX + 8 * c.widthChars + 39;
        EXPECT_TRUE(Drawn(trace, TextLine(closeX, kListY + 10, 0, "X")));
        EXPECT_EQ(CountColor(kListX + 6, kListY + 30, kListX + 10, kListY + 44, 1), 5 * 15)
            << "the first row highlighted in blue";
    }
}

TEST_F(ReferenceListTest, ThePickIsTheEntrysText) {
    // "Wodór" is entry 106 of the index.
    std::string keys;
    for (int i = 0; i < 106; ++i)
        keys += "key Down\n";
    QueueInput((keys + "key Enter\n").c_str());
    EXPECT_EQ(Utf8(ElementIndexList(kListX, kListY)), "Wodór");
}

} // namespace
