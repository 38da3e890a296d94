// The search box's matching: folding, word endings, edit distance, the ranks over the shipped
// topic file; and the table's keyboard frame over every clickable place.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chempad/elements/element_table.h"
#include "chempad/elements/table_cursor.h"
#include "chempad/elements/table_hits.h"
#include "chempad/elements/table_screen.h"
#include "chempad/extras/polish_input.h"
#include "chempad/shell/search_text.h"
#include "chempad/shell/topic_search.h"
#include "panekit/keys.h"
#include "panekit/platform/graphics.h"

namespace {

PString Mz(const std::string& utf8) {
    return PStringFromUtf8(utf8);
}

TEST(SearchTextTest, EveryLetterFoldsAndPolishLettersMeetTheirBase) {
    const struct {
        const char* text;
        const char* caseFolded;
        const char* plain;
    } rows[] = {
        {"ŻÓŁW Ąę", "żółw ąę", "zolw ae"},
        {"WIĄZANIE", "wiązanie", "wiazanie"},
        {"ŚĆŃŹ", "śćńź", "scnz"},
        {"pH 7,0", "ph 7,0", "ph 7,0"},
        {"Ęę", "ęę", "ee"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CaseFolded(Mz(row.text)), Mz(row.caseFolded));
        EXPECT_EQ(PlainFolded(Mz(row.text)), Mz(row.plain));
    }
}

TEST(SearchTextTest, WordEndingsOfBothNumbersAndTheCommonCasesMeet) {
    const struct {
        const char* typed;
        const char* key;
        StemMatch expected;
    } rows[] = {
        {"metal", "Metale", StemMatch::kAllWords},
        {"metalami", "Metale", StemMatch::kAllWords},
        {"kwasów", "Kwasy", StemMatch::kAllWords},
        {"wiązania jonowego", "Wiązanie jonowe", StemMatch::kAllWords},
        {"WIAZANIACH", "wiązanie", StemMatch::kAllWords},
        {"sole", "Sól", StemMatch::kAllWords},
        {"konfiguracji elektronowej", "Konfiguracja elektronowa", StemMatch::kAllWords},
        {"wiązanie", "Wiązanie jonowe", StemMatch::kFirstWords},
        // A stem keeps three letters: "tlen" is no shorter form of "tlenki".
        {"tlen", "Tlenki", StemMatch::kNone},
        {"jonowe wiązanie", "Wiązanie jonowe", StemMatch::kNone},
        {"wiązanie jonowe metali", "Wiązanie jonowe", StemMatch::kNone},
        {"", "Tlen", StemMatch::kNone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " / " + row.key);
        EXPECT_EQ(MatchStems(Mz(row.typed), Mz(row.key)), row.expected);
    }
}

TEST(SearchTextTest, EditDistanceCountsInsertionsDeletionsAndChanges) {
    const struct {
        const char* a;
        const char* b;
        int distance;
    } rows[] = {
        {"destylcja", "destylacja", 1},
        {"wodur", "wodor", 1},
        {"", "tlen", 4},
        {"tlen", "", 4},
        {"kot", "kot", 0},
        {"abc", "cab", 2},
        {"metal", "metale", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " / " + row.b);
        EXPECT_EQ(EditDistance(Mz(row.a), Mz(row.b)), row.distance);
        EXPECT_EQ(EditDistance(Mz(row.b), Mz(row.a)), row.distance);
    }
}

// The ranks over the shipped file: which rank answers and the key it lands on (for an element,
// the element's name). The scenario tests show the windows these open.
class SearchRankTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        index_ = new SearchIndex;
        ASSERT_TRUE(LoadSearchIndex(PString(INFO_FILE), *index_, book_));
    }
    static void TearDownTestSuite() { delete index_; }
    static SearchIndex* index_;
    static LineBook book_;
};
SearchIndex* SearchRankTest::index_ = nullptr;
LineBook SearchRankTest::book_;

TEST_F(SearchRankTest, EachRankAnswersInItsTurn) {
    const struct {
        const char* typed;
        SearchRank rank;
        const char* key; // the key found, the element's name, or empty
    } rows[] = {
        {"Tlen", SearchRank::kExactKey, "Tlen"},
        {"WODÓR", SearchRank::kExactKey, "Wodór"},
        {"  mieszanina  ", SearchRank::kExactKey, "mieszanina"},
        {"Fe", SearchRank::kElement, "Żelazo"},
        {"I", SearchRank::kElement, "Jod"},
        {"Lr", SearchRank::kElement, "Lorens"},
        {"ferrum", SearchRank::kElement, "Żelazo"},
        {"CO", SearchRank::kFormula, ""},
        {"O2", SearchRank::kFormula, ""},
        {"Ca(OH)2", SearchRank::kFormula, ""},
        // The program's keys come before the aliases that begin alike.
        {"fe", SearchRank::kPrefix, "Ferm"},
        {"wod", SearchRank::kPrefix, "Woda królewska"},
        {"neo", SearchRank::kPrefix, "Neodym"},
        {"wiazanie", SearchRank::kPlain, "wiązanie"},
        {"olow", SearchRank::kPlain, "Ołów"},
        {"kwasow", SearchRank::kPlain, "Kwasy"},
        {"destylcja", SearchRank::kNear, ""},
        {"qqqqqq", SearchRank::kNothing, ""},
        {"   ", SearchRank::kNothing, ""},
    };
    FormulaMass mass;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const SearchAnswer answer = AnswerSearch(Mz(row.typed), *index_, mass);
        EXPECT_EQ(static_cast<int>(answer.rank), static_cast<int>(row.rank));
        if (row.rank == SearchRank::kElement) {
            EXPECT_EQ(answer.elementName, Mz(row.key));
            ASSERT_GE(answer.key, 0);
            EXPECT_EQ(index_->keys[answer.key].key, Mz(row.key));
        } else if (row.key[0] != '\0') {
            ASSERT_GE(answer.key, 0);
            EXPECT_EQ(index_->keys[answer.key].key, Mz(row.key));
        }
    }
}

// Every key and alias of the file, typed as it stands or in capitals, opens its own topic, and
// every symbol its element: no key hides another or a symbol.
TEST_F(SearchRankTest, EveryKeyOpensItsOwnTopicAndEverySymbolItsElement) {
    FormulaMass mass;
    ASSERT_GT(index_->count, 900);
    for (int i = 0; i < index_->count; ++i) {
        const TopicHeading& key = index_->keys[i];
        PString capitals = key.key;
        PolishUpperText(capitals, key.key);
        for (const PString& typed : {key.key, capitals}) {
            const SearchAnswer answer = AnswerSearch(typed, *index_, mass);
            ASSERT_EQ(static_cast<int>(answer.rank), static_cast<int>(SearchRank::kExactKey))
                << typed.View();
            EXPECT_EQ(index_->keys[answer.key].topic, key.topic) << typed.View();
        }
    }
    for (int n = 1; n <= kElementCount; ++n) {
        const SearchAnswer answer = AnswerSearch(ElementByNumber(n).symbol, *index_, mass);
        EXPECT_EQ(static_cast<int>(answer.rank), static_cast<int>(SearchRank::kElement)) << n;
        EXPECT_EQ(answer.elementName, ElementByNumber(n).name) << n;
    }
}

TEST_F(SearchRankTest, NearKeysComeNearestFirstOnePerTopic) {
    FormulaMass mass;
    const SearchAnswer answer = AnswerSearch(Mz("wodur"), *index_, mass);
    ASSERT_EQ(static_cast<int>(answer.rank), static_cast<int>(SearchRank::kNear));
    ASSERT_GE(answer.nearCount, 1);
    EXPECT_EQ(index_->keys[answer.near[0]].key, Mz("Wodór"));
    std::set<uint32_t> topics;
    for (int k = 0; k < answer.nearCount; ++k) {
        EXPECT_LE(EditDistance(Mz("wodur"), PlainFolded(index_->keys[answer.near[k]].key)), 1);
        EXPECT_TRUE(topics.insert(index_->keys[answer.near[k]].topic).second)
            << "two keys of one topic";
    }
    // "anoda", "katoda" and many more lie within three edits of a long misspelling; eight at most.
    const SearchAnswer many = AnswerSearch(Mz("elektrolizza"), *index_, mass);
    EXPECT_LE(many.nearCount, kMaxNearKeys);
}

// ---- the keyboard frame on the table ----

struct Target {
    int mode;
    std::string key;
    bool operator<(const Target& o) const { return std::tie(mode, key) < std::tie(o.mode, o.key); }
};

// The boxes as drawn on the screen, with their keys: cells, period numbers, group labels and
// legend captions.
struct DrawnBox {
    int left, top, right, bottom;
    Target target;
};

std::vector<DrawnBox> DrawnBoxes() {
    std::vector<DrawnBox> boxes;
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = ElementByNumber(n);
        const int x = 30 + 33 * (e.column - 1);
        const int y = e.row == kRowLanthanides ? 380
                      : e.row == kRowActinides ? 425
                                               : 50 + 45 * (e.row - 1);
        boxes.push_back({x, y, x + 33, y + 45, {4, std::string(e.name.View())}});
    }
    for (int p = 1; p <= 7; ++p)
        boxes.push_back(
            {15, 50 + 45 * (p - 1), 30, 95 + 45 * (p - 1), {3, "Okres " + std::to_string(p)}});
    const std::string transition(Mz("Przejściowe").View());
    const struct {
        int x, y, w, h;
        const char* key;
    } labels[] = {
        {30, 28, 33, 22, "Litowce"},    {63, 73, 33, 22, "Berylowce"},
        {96, 163, 33, 22, ""},          {129, 163, 33, 22, ""},
        {162, 163, 33, 22, ""},         {195, 163, 33, 22, ""},
        {228, 163, 33, 22, ""},         {261, 158, 99, 27, ""},
        {360, 163, 33, 22, ""},         {393, 163, 33, 22, ""},
        {426, 73, 33, 22, "Borowce"},   {459, 73, 33, 22, "Węglowce"},
        {492, 73, 33, 22, "Azotowce"},  {525, 73, 33, 22, "Tlenowce"},
        {558, 73, 33, 22, "Fluorowce"}, {591, 28, 33, 22, "Gazy szlachetne"},
    };
    for (const auto& l : labels)
        boxes.push_back({l.x,
                         l.y,
                         l.x + l.w,
                         l.y + l.h,
                         {2, l.key[0] ? std::string(Mz(l.key).View()) : transition}});
    const struct {
        int top, bottom;
        const char* key;
    } legend[] = {
        {54, 69, "Metale"}, {73, 88, "Niemetale"}, {91, 107, "Metaloidy"}, {110, 124, "Gazy"}};
    for (const auto& l : legend)
        boxes.push_back({163, l.top, 361, l.bottom, {1, l.key}});
    return boxes;
}

// What a left click at (x, y) opens, as the main loop opens it.
std::vector<Target> OpenedAt(int x, int y) {
    std::vector<Target> opened;
    TableTarget targets[kMaxTableTargets];
    const int count = TableTargetsAt(x, y, targets, kMaxTableTargets);
    for (int i = 0; i < count; ++i)
        opened.push_back({targets[i].mode, std::string(targets[i].key->View())});
    if (const PString* legend = LegendKeyAt(x, y))
        opened.push_back({1, std::string(legend->View())});
    return opened;
}

TEST(TableCursorTest, RightReachesEveryPlaceOnceWithItsFrameOnTheDrawnBox) {
    TableCursor cursor;
    ShowTableScreen("Tytul"_mz, Table);
    const std::vector<DrawnBox> boxes = DrawnBoxes();
    ASSERT_EQ(boxes.size(), static_cast<size_t>(kTablePlaceCount));
    std::set<int> reached;
    ShowTableCursor(cursor);
    HideTableCursor(cursor);
    const int first = cursor.place;
    for (int step = 0; step < kTablePlaceCount; ++step) {
        int x, y;
        TableCursorPoint(cursor, x, y);
        const std::vector<Target> opened = OpenedAt(x, y);
        ASSERT_EQ(opened.size(), 1u) << "step " << step << " at " << x << "," << y;
        // The frame lies on the drawn box of what it opens (mouse positions are 4 to its left).
        const TablePlace& place = cursor.places[cursor.place];
        int found = -1;
        for (size_t b = 0; b < boxes.size(); ++b)
            if (boxes[b].left == place.left + kFingertipDx && boxes[b].top <= place.top + 1 &&
                boxes[b].right == place.right + kFingertipDx && boxes[b].bottom == place.bottom)
                found = static_cast<int>(b);
        ASSERT_GE(found, 0) << "step " << step;
        EXPECT_EQ(boxes[found].target.mode, opened[0].mode) << boxes[found].target.key;
        EXPECT_EQ(boxes[found].target.key, opened[0].key);
        EXPECT_TRUE(reached.insert(found).second) << "reached twice: " << boxes[found].target.key;
        MoveTableCursor(kScanRight, cursor);
    }
    EXPECT_EQ(reached.size(), boxes.size());
    EXPECT_EQ(cursor.place, first) << "Right goes round to the start";
    MoveTableCursor(kScanLeft, cursor);
    MoveTableCursor(kScanRight, cursor);
    EXPECT_EQ(cursor.place, first);
}

TEST(TableCursorTest, UpAndDownMoveToTheNeighbourAboveAndBelow) {
    // From hydrogen: Down, Down reaches sodium; Up from it lithium; Up from hydrogen stays or
    // goes to a label above it; Down from the last actinide stays.
    const struct {
        const char* moves; // U and D
        const char* lands;
    } rows[] = {
        {"D", "Lit"},     {"DD", "Sód"},     {"DDD", "Potas"},    {"DDU", "Lit"},
        {"U", "Litowce"}, {"UU", "Litowce"}, {"DDDDDD", "Frans"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.moves);
        TableCursor cursor;
        ShowTableScreen("Tytul"_mz, Table);
        ShowTableCursor(cursor);
        HideTableCursor(cursor);
        for (const char* m = row.moves; *m; ++m)
            MoveTableCursor(*m == 'U' ? kScanUp : kScanDown, cursor);
        int x, y;
        TableCursorPoint(cursor, x, y);
        const std::vector<Target> opened = OpenedAt(x, y);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].key, std::string(Mz(row.lands).View()));
    }
}

TEST(TableCursorTest, TheFrameIsSeenAndLeavesNoPixelBehind) {
    ShowTableScreen("Tytul"_mz, Table);
    std::vector<uint8_t> before(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            before[y * 640 + x] = static_cast<uint8_t>(bgi::getpixel(x, y));
    TableCursor cursor;
    for (int step = 0; step < kTablePlaceCount; ++step) {
        ShowTableCursor(cursor);
        const TablePlace& place = cursor.places[cursor.place];
        EXPECT_EQ(bgi::getpixel(place.left + kFingertipDx, place.top), 12) << "step " << step;
        EXPECT_EQ(bgi::getpixel(place.right + kFingertipDx - 1, place.bottom - 1), 12);
        HideTableCursor(cursor);
        MoveTableCursor(kScanRight, cursor);
    }
    int changed = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            changed += bgi::getpixel(x, y) != before[y * 640 + x];
    EXPECT_EQ(changed, 0);
}

} // namespace
