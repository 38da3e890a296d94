// The search box as a pupil uses it, through the whole program with the shipped texts: what
// each typed text opens, the "Czy chodziło o:" list, and the table's keyboard frame opening
// what a click opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "panekit/platform/mazovia.h"
#include "tests/support/chempad_run.h"
#include "tests/support/png_reader.h"

namespace {

std::string ToUtf8(const std::string& mazovia) {
    std::string out;
    for (unsigned char byte : mazovia) {
        const char32_t cp = mazovia::kToUnicode[byte];
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// The first text line of every topic of the shipped file, by its heading (UTF-8).
const std::map<std::string, std::string>& FirstLines() {
    static const std::map<std::string, std::string> lines = [] {
        std::map<std::string, std::string> first;
        std::ifstream in(std::string(CHEMPAD_RUN_DIR) + "/CH-INFO.PTC", std::ios::binary);
        std::string line, heading;
        bool atHeading = true;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (atHeading) {
                heading = ToUtf8(line);
                atHeading = false;
                first.emplace(heading, "");
            } else if (line.rfind("*END", 0) == 0) {
                atHeading = true;
            } else if (first[heading].empty()) {
                first[heading] = ToUtf8(line.substr(0, 53));
            }
        }
        return first;
    }();
    return lines;
}

enum class Opens { kTopic, kMolarMass, kNearList, kWarning };

struct SearchCase {
    const char* typed;
    Opens opens;
    // kTopic: the topic's heading in the file; kNearList: the first entry of the list.
    const char* topic;
    // kTopic: the heading the window shows; kMolarMass: its first row.
    const char* shows;
};

// clang-format off
const SearchCase kSearchCases[] = {
    // Element symbols, with their case, open the element, headed by its name.
    {"Fe", Opens::kTopic, "Żelazo", "Żelazo"},
    {"Si", Opens::kTopic, "Krzem", "Krzem"},
    {"W", Opens::kTopic, "Wolfram", "Wolfram"},
    {"Cu", Opens::kTopic, "Miedź", "Miedź"},
    {"C", Opens::kTopic, "Węgiel", "Węgiel"},
    {"S", Opens::kTopic, "Siarka", "Siarka"},
    {"O", Opens::kTopic, "Tlen", "Tlen"},
    {"Na", Opens::kTopic, "Sód", "Sód"},
    {"Ne", Opens::kTopic, "Neon", "Neon"},
    {"K", Opens::kTopic, "Potas", "Potas"},
    {"H", Opens::kTopic, "Wodór", "Wodór"},
    {"N", Opens::kTopic, "Azot", "Azot"},
    {"I", Opens::kTopic, "Jod", "Jod"},
    {"J", Opens::kTopic, "Jod", "Jod"},
    {"Co", Opens::kTopic, "Kobalt", "Kobalt"},
    {"Hg", Opens::kTopic, "Rtęć", "Rtęć"},
    {"Lr", Opens::kTopic, "Lorens", "Lorens"},
    {"Ferrum", Opens::kTopic, "Żelazo", "Żelazo"},
    {"natrium", Opens::kTopic, "Sód", "Sód"},
    // Formulas of more than one atom, or with a count or a bracket.
    {"CO", Opens::kMolarMass, "", "Masa molowa: 28,01 g/mol"},
    {"NO", Opens::kMolarMass, "", "Masa molowa: 30,01 g/mol"},
    {"NiO", Opens::kMolarMass, "", "Masa molowa: 74,69 g/mol"},
    {"H2O", Opens::kMolarMass, "", "Masa molowa: 18,02 g/mol"},
    {"NaCl", Opens::kMolarMass, "", "Masa molowa: 58,44 g/mol"},
    {"CuSO4*5H2O", Opens::kMolarMass, "", "Masa molowa: 249,69 g/mol"},
    {"O2", Opens::kMolarMass, "", "Masa molowa: 32,00 g/mol"},
    {"CO2", Opens::kMolarMass, "", "Masa molowa: 44,01 g/mol"},
    {"Ca(OH)2", Opens::kMolarMass, "", "Masa molowa: 74,09 g/mol"},
    // A key or alias in any case, Polish capitals too; the window shows the text as typed.
    {"Tlen", Opens::kTopic, "Tlen", "Tlen"},
    {"TLEN", Opens::kTopic, "Tlen", "TLEN"},
    {"wodór", Opens::kTopic, "Wodór", "wodór"},
    {"WODÓR", Opens::kTopic, "Wodór", "WODÓR"},
    {"ŻELAZO", Opens::kTopic, "Żelazo", "ŻELAZO"},
    {"pH", Opens::kTopic, "pH", "pH"},
    {"KWASY", Opens::kTopic, "Kwasy", "KWASY"},
    {"TŁUSZCZE", Opens::kTopic, "Tłuszcze", "TŁUSZCZE"},
    {"STOPIEŃ UTLENIENIA", Opens::kTopic, "Stopień utlenienia", "STOPIEŃ UTLENIENIA"},
    {"MIESZANINY", Opens::kTopic, "Mieszaniny", "MIESZANINY"},
    // The other grammatical number.
    {"metal", Opens::kTopic, "metal", "metal"},
    {"niemetal", Opens::kTopic, "niemetal", "niemetal"},
    {"kwas", Opens::kTopic, "kwas", "kwas"},
    {"tlenek", Opens::kTopic, "tlenek", "tlenek"},
    {"alkan", Opens::kTopic, "alkan", "alkan"},
    {"izotopy", Opens::kTopic, "izotopy", "izotopy"},
    {"wiązania jonowe", Opens::kTopic, "wiązania jonowe", "wiązania jonowe"},
    {"sól", Opens::kTopic, "sól", "sól"},
    {"zasada", Opens::kTopic, "zasada", "zasada"},
    {"nawóz", Opens::kTopic, "nawóz", "nawóz"},
    {"paliwo", Opens::kTopic, "paliwo", "paliwo"},
    {"katalizatory", Opens::kTopic, "katalizatory", "katalizatory"},
    {"roztwory", Opens::kTopic, "roztwory", "roztwory"},
    {"cukier", Opens::kTopic, "cukier", "cukier"},
    // Typed without Polish letters: headed by the key found.
    {"wiazanie", Opens::kTopic, "wiązanie", "wiązanie"},
    {"wegiel", Opens::kTopic, "Węgiel", "Węgiel"},
    {"zelazo", Opens::kTopic, "Żelazo", "Żelazo"},
    {"olow", Opens::kTopic, "Ołów", "Ołów"},
    {"MIEDZ", Opens::kTopic, "Miedź", "Miedź"},
    {"stezenie molowe", Opens::kTopic, "stężenie molowe", "stężenie molowe"},
    {"elektroujemnosc", Opens::kTopic, "Elektroujemność", "Elektroujemność"},
    {"twardosc wody", Opens::kTopic, "twardość wody", "twardość wody"},
    {"rozpuszczalnosc", Opens::kTopic, "Rozpuszczalność", "Rozpuszczalność"},
    // Other endings of the words.
    {"kwasow", Opens::kTopic, "Kwasy", "Kwasy"},
    {"wiazania jonowego", Opens::kTopic, "Wiązanie jonowe", "Wiązanie jonowe"},
    {"konfiguracji elektronowej", Opens::kTopic, "Konfiguracja elektronowa",
     "Konfiguracja elektronowa"},
    {"metalami", Opens::kTopic, "Metale", "Metale"},
    // The beginning of a key, as the search always found it.
    {"neo", Opens::kTopic, "Neodym", "neo"},
    {"hydrol", Opens::kTopic, "hydroliza soli", "hydrol"},
    // Misspelt: the nearest keys to choose from.
    {"destylcja", Opens::kNearList, "destylacja", ""},
    {"wodur", Opens::kNearList, "Wodór", ""},
    {"elektroujemnośś", Opens::kNearList, "Elektroujemność", ""},
    // Nothing near.
    {"qqqqqq", Opens::kWarning, "", ""},
    {"xyzzy", Opens::kWarning, "", ""},
};
// clang-format on

class SearchCaseTest : public ::testing::TestWithParam<SearchCase> {};

RunResult SearchFor(const std::string& typed, const std::string& after) {
    RunSetup setup;
    setup.shippedInfo = true;
    return RunFromTable("key Ctrl+F\ntype " + typed + "\nkey Enter\n" + after, setup);
}

TEST_P(SearchCaseTest, OpensWhatThePupilMeant) {
    const SearchCase& c = GetParam();
    SCOPED_TRACE(std::string("typed: ") + c.typed);
    const RunResult run = SearchFor(c.typed, "key Enter\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int quick = IndexOfText(run, "Szybka informacja");
    const int mass = IndexOfText(run, "Masa molowa");
    const int list = IndexOfText(run, "Czy chodziło o:");
    const int warning = IndexOfText(run, std::string("Nie mogę znaleźć: ") + c.typed);
    switch (c.opens) {
    case Opens::kTopic: {
        ASSERT_GE(quick, 0);
        EXPECT_EQ(mass, -1);
        EXPECT_EQ(list, -1);
        EXPECT_FALSE(AnyTextStartsWith(run, "Nie mogę znaleźć"));
        const int heading = IndexOfText(run, c.shows, quick);
        ASSERT_GE(heading, 0) << "heading " << c.shows;
        EXPECT_EQ(run.trace[heading].color, 1);
        const auto first = FirstLines().find(c.topic);
        ASSERT_NE(first, FirstLines().end()) << "no topic " << c.topic;
        const int row = IndexOfText(run, first->second, heading);
        ASSERT_GE(row, 0) << "the topic's first row " << first->second;
        EXPECT_EQ(run.trace[row].y, 99 + 111);
        break;
    }
    case Opens::kMolarMass:
        ASSERT_GE(mass, 0);
        EXPECT_EQ(quick, -1);
        EXPECT_GE(IndexOfText(run, c.shows, mass), 0) << c.shows;
        EXPECT_GE(IndexOfText(run, c.typed, mass), 0) << "the formula as the heading";
        break;
    case Opens::kNearList:
        ASSERT_GE(list, 0);
        EXPECT_EQ(run.trace[list].color, 15);
        EXPECT_GE(IndexOfText(run, std::string("1. ") + c.topic, list), 0);
        // Enter picks the first entry, which opens headed by its key.
        ASSERT_GE(IndexOfText(run, "Szybka informacja", list), 0);
        EXPECT_GE(IndexOfText(run, c.topic, IndexOfText(run, "Szybka informacja", list)), 0);
        EXPECT_EQ(warning, -1);
        break;
    case Opens::kWarning:
        EXPECT_GE(warning, 0);
        EXPECT_EQ(list, -1);
        EXPECT_EQ(quick, -1);
        break;
    }
}

std::string CaseName(const ::testing::TestParamInfo<SearchCase>& info) {
    return "row" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(ShippedTexts, SearchCaseTest, ::testing::ValuesIn(kSearchCases), CaseName);

TEST(ChempadSearchList, ListsTheNearestKeysAndEscLeavesTheTableWhole) {
    RunSetup setup;
    setup.shippedInfo = true;
    // The cursor rests where the box, the list and the window all hold it.
    const RunResult run = RunFromTable("move 200 150\nwait 50\nshot before.png\nkey Ctrl+F\n"
                                       "type wodur\nkey Enter\nwait 50\nshot list.png\nkey Esc\n"
                                       "wait 50\nshot after.png\n",
                                       setup);
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const int list = IndexOfText(run, "Czy chodziło o:");
    ASSERT_GE(list, 0);
    // A title bar at the search box's corner, rows of the kit's pick menu below it.
    EXPECT_EQ(run.trace[list].x, 121 + 9);
    const int entry = IndexOfText(run, "1. Wodór", list);
    ASSERT_GE(entry, 0);
    EXPECT_EQ(run.trace[entry].x, 121 + 1 + 21);
    EXPECT_EQ(run.trace[entry].y, 126 + 27 + 7);
    EXPECT_EQ(IndexOfText(run, "Szybka informacja", list), -1) << "Esc opens nothing";
    EXPECT_FALSE(AnyTextStartsWith(run, "Nie mogę znaleźć"));
    const PngImage before = ReadShot(ShotNamed(run, "before.png"));
    const PngImage after = ReadShot(ShotNamed(run, "after.png"));
    int changed = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            changed += PixelRgb(x, y, before) != PixelRgb(x, y, after);
    EXPECT_EQ(changed, 0);
}

// ---- the keyboard frame opens what a click opens ----

// A (title, heading) pair for every topic window opened, in order.
std::vector<std::pair<std::string, std::string>> OpenedTopics(const RunResult& run) {
    static const char* titles[] = {"Informacja", "Informacja o grupach", "Informacja o okresach",
                                   "Informacja o pierwiastku"};
    std::vector<std::pair<std::string, std::string>> opened;
    for (size_t i = 0; i + 1 < run.trace.size(); ++i) {
        const TraceRecord& r = run.trace[i];
        if (r.kind != "text" || r.color != 15 || r.y != 99 + 11) continue;
        if (std::find_if(std::begin(titles), std::end(titles),
                         [&](const char* t) { return r.text == t; }) == std::end(titles))
            continue;
        for (size_t j = i + 1; j < run.trace.size(); ++j)
            if (run.trace[j].kind == "text" && run.trace[j].color == 1 &&
                run.trace[j].x == 99 + 22) {
                opened.push_back({r.text, run.trace[j].text});
                break;
            }
    }
    return opened;
}

TEST(ChempadTableFrame, EveryPlaceOpensByEnterWhatAClickThereOpens) {
    // Clicks in the middle of every box the table draws: the occupied cells row by row
    // (columns of each row, L and A being the separate rows), period numbers, group labels and
    // legend captions.
    const struct {
        int y;
        int firstColumn, lastColumn;
        int secondFirst, secondLast; // 0: none
    } rows[] = {
        {50, 1, 1, 18, 18}, {95, 1, 2, 13, 18}, {140, 1, 2, 13, 18},
        {185, 1, 18, 0, 0}, {230, 1, 18, 0, 0}, {275, 1, 18, 0, 0},
        {320, 1, 10, 0, 0}, {380, 5, 18, 0, 0}, {425, 5, 18, 0, 0},
    };
    std::string clicks;
    int places = 0;
    auto clickAt = [&](int x, int y) {
        // The mouse position is 4 pixels left of the fingertip.
        clicks += "click " + std::to_string(x - 4) + " " + std::to_string(y) + "\nkey Esc\n";
        ++places;
    };
    for (const auto& row : rows) {
        for (int c = row.firstColumn; c <= row.lastColumn; ++c)
            clickAt(30 + 33 * (c - 1) + 16, row.y + 22);
        for (int c = row.secondFirst; c && c <= row.secondLast; ++c)
            clickAt(30 + 33 * (c - 1) + 16, row.y + 22);
    }
    for (int p = 1; p <= 7; ++p)
        clickAt(22, 50 + 45 * (p - 1) + 22);
    const int labels[][2] = {{30, 28},   {63, 73},   {96, 163},  {129, 163}, {162, 163}, {195, 163},
                             {228, 163}, {310, 170}, {360, 163}, {393, 163}, {426, 73},  {459, 73},
                             {492, 73},  {525, 73},  {558, 73},  {591, 28}};
    for (const auto& l : labels)
        clickAt(l[0] + 16, l[1] + 11);
    for (int top : {54, 73, 92, 111})
        clickAt(260, top + 7);
    ASSERT_EQ(places, 137);

    std::string keys = "key Right\n"; // shows the frame on hydrogen
    for (int i = 0; i < places; ++i)
        keys += "key Enter\nkey Esc\nkey Right\n";

    RunSetup setup;
    setup.shippedInfo = true;
    const RunResult clicked = RunFromTable(clicks, setup);
    const RunResult typed = RunFromTable(keys, setup);
    ASSERT_EQ(clicked.exitCode, 3) << clicked.err;
    ASSERT_EQ(typed.exitCode, 3) << typed.err;
    auto byClick = OpenedTopics(clicked);
    auto byKey = OpenedTopics(typed);
    ASSERT_EQ(byClick.size(), 137u);
    ASSERT_EQ(byKey.size(), 137u);
    std::sort(byClick.begin(), byClick.end());
    std::sort(byKey.begin(), byKey.end());
    EXPECT_EQ(byKey, byClick);
    EXPECT_FALSE(AnyTextStartsWith(typed, "Nie mogę znaleźć"));
}

TEST(ChempadTableFrame, AScreenWithoutArrowsLooksAsBeforeAndTheFrameGoesWithEsc) {
    // The cursor rests inside the topic window, which holds it.
    const RunResult run = RunFromTable("move 300 200\nwait 50\nshot plain.png\nkey Right\n"
                                       "key Right\nwait 50\nshot framed.png\nkey Enter\nkey Esc\n"
                                       "wait 50\nshot back.png\n");
    ASSERT_EQ(run.exitCode, 3) << run.err;
    const PngImage plain = ReadShot(ShotNamed(run, "plain.png"));
    const PngImage framed = ReadShot(ShotNamed(run, "framed.png"));
    const PngImage back = ReadShot(ShotNamed(run, "back.png"));
    // One step right of hydrogen in reading order: the legend's first entry, at (163, 54).
    EXPECT_EQ(PixelRgb(163, 54, framed), 0xFF5555u);
    EXPECT_EQ(PixelRgb(361, 69, framed), 0xFF5555u);
    EXPECT_EQ(PixelRgb(163, 54, plain), 0xFFFFFFu) << "the legend's white before";
    int outside = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool onBox = x >= 163 && x <= 361 && y >= 54 && y <= 69;
            if (!onBox) outside += PixelRgb(x, y, plain) != PixelRgb(x, y, framed);
        }
    EXPECT_EQ(outside, 0) << "the frame changes nothing beside its box";
    int changed = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            changed += PixelRgb(x, y, framed) != PixelRgb(x, y, back);
    EXPECT_EQ(changed, 0) << "after the topic, the table and its frame as they were";
}

} // namespace
