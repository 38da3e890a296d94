// Formulas typed into chempad's search: the grammar, the molar masses and the window's lines.
#include <gtest/gtest.h>

#include <string>

#include "chempad/elements/atomic_weights.h"
#include "chempad/elements/line_book.h"
#include "chempad/elements/molar_mass.h"
#include "chempad/elements/molar_mass_window.h"
#include "chempad/elements/topic_file.h"

namespace {

// "·" is written as UTF-8 here and read as its Mazovia byte.
PString Formula(const char* utf8) {
    return PStringFromUtf8(utf8);
}

struct MassRow {
    const char* formula;
    const char* mass; // two decimals, decimal comma
};

TEST(MolarMass, KnownCompoundsWithKalziumsWeights) {
    const MassRow rows[] = {
        {"H2O", "18,02"},
        {"H2SO4", "98,08"},
        {"Ca(OH)2", "74,09"},
        {"Al2(SO4)3", "342,15"},
        {"NaCl", "58,44"},
        {"C6H12O6", "180,16"},
        // 249,685 exactly: rounded half up, where a binary sum lands just below the half.
        {"CuSO4*5H2O", "249,69"},
        {"CuSO4·5H2O", "249,69"},
        {"(NH4)2SO4", "132,14"},
        {"K4(Fe(CN)6)", "368,34"},
        {"AlK(SO4)2*12H2O", "474,39"},
        {"AgNO3", "169,87"},
        // The table's J and today's I are both iodine; Lw and Lr element 103.
        {"KJ", "166,00"},
        {"KI", "166,00"},
        {"LwCl3", "368,36"},
        {"LrCl3", "368,36"},
        {"UnqCl4", "406,81"},
        {"O", "16,00"},
    };
    for (const MassRow& row : rows) {
        FormulaMass mass;
        ASSERT_TRUE(ReadFormula(Formula(row.formula), mass)) << row.formula;
        EXPECT_EQ(std::string(WeightText(mass.scaled, 2).View()), row.mass) << row.formula;
    }
}

TEST(MolarMass, TextsThatAreNoFormula) {
    const char* texts[] = {
        "",           "Xy2",
        "Tlen",       "h2o",
        "H2O)",       "(H2O",
        "((H2O)",     "()",
        "H0",         "H02",
        "Ca(OH)0",    "CuSO4*0H2O",
        "CuSO4*",     "*H2O",
        "CuSO4**H2O", "5H2O",
        "H2O ",       " H2O",
        "H-O",        "Hxx",
        "Unnn",       "H100000",
        "H99999H",    "(H10)10000",
        "(H2)50000",  "H50000*2H25000",
        "CuSO4*(H2O", "H2O*5(H2O",
    };
    for (const char* text : texts) {
        FormulaMass mass;
        EXPECT_FALSE(ReadFormula(Formula(text), mass)) << '"' << text << '"';
    }
}

TEST(MolarMass, AtomsUpToTheLimitAreRead) {
    FormulaMass mass;
    ASSERT_TRUE(ReadFormula(Formula("H99999"), mass));
    EXPECT_EQ(mass.elements[0].count, 99999);
    ASSERT_TRUE(ReadFormula(Formula("(H3)33333"), mass));
    EXPECT_EQ(mass.elements[0].count, 99999);
    EXPECT_FALSE(ReadFormula(Formula("(H3)33334"), mass));
}

struct ElementsRow {
    const char* formula;
    // Symbol and count of each element, in the order they first appear.
    std::vector<std::pair<const char*, int>> elements;
};

TEST(MolarMass, ElementsInTheOrderTheyFirstAppearWithTheirCounts) {
    const ElementsRow rows[] = {
        {"H2SO4", {{"H", 2}, {"S", 1}, {"O", 4}}},
        {"Al2(SO4)3", {{"Al", 2}, {"S", 3}, {"O", 12}}},
        {"CuSO4*5H2O", {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}},
        {"CH3COOH", {{"C", 2}, {"H", 4}, {"O", 2}}},
        {"JI", {{"J", 2}}},
        {"Co", {{"Co", 1}}},
        {"CO", {{"C", 1}, {"O", 1}}},
        {"((CH3)3C)2O", {{"C", 8}, {"H", 18}, {"O", 1}}},
    };
    for (const ElementsRow& row : rows) {
        FormulaMass mass;
        ASSERT_TRUE(ReadFormula(Formula(row.formula), mass)) << row.formula;
        ASSERT_EQ(mass.elementCount, static_cast<int>(row.elements.size())) << row.formula;
        for (size_t e = 0; e < row.elements.size(); ++e) {
            EXPECT_EQ(std::string(mass.elements[e].symbol.View()), row.elements[e].first)
                << row.formula;
            EXPECT_EQ(mass.elements[e].count, row.elements[e].second) << row.formula;
        }
    }
}

TEST(MolarMass, WeightTextRoundsTheExactDecimalHalfUp) {
    const struct {
        int64_t scaled;
        int decimals;
        const char* text;
    } rows[] = {
        {24968500000, 2, "249,69"},
        {24968499999, 2, "249,68"},
        {100794000, 5, "1,00794"},
        {2430500000, 4, "24,3050"},
        {14500000000, 0, "145"},
        {5, 8, "0,00000005"},
        {0, 2, "0,00"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(std::string(WeightText(row.scaled, row.decimals).View()), row.text) << row.text;
}

TEST(MolarMass, EveryElementHasAPositiveWeightAndItsNumber) {
    for (int n = 1; n <= kElementCount; ++n) {
        EXPECT_EQ(kAtomicWeights[n - 1].number, n);
        EXPECT_GT(kAtomicWeights[n - 1].scaled, 0) << n;
    }
    // Both spellings of every symbol name their own element and no other.
    for (int n = 1; n <= kElementCount; ++n)
        for (const PString& symbol :
             {ElementByNumber(n).symbol, PString(kAtomicWeights[n - 1].symbol)}) {
            FormulaMass mass;
            ASSERT_TRUE(ReadFormula(symbol, mass)) << n;
            EXPECT_EQ(mass.elements[0].number, n) << symbol.View();
            EXPECT_EQ(mass.scaled, kAtomicWeights[n - 1].scaled) << n;
        }
    EXPECT_STREQ(kAtomicWeights[52].symbol, "I");
    EXPECT_STREQ(kAtomicWeights[102].symbol, "Lr");
}

TEST(MolarMassWindow, LinesHoldTheMassAndOneRowPerElementWithoutAnEmptyRow) {
    LineBook book;
    book.lines[20] = "left over"_mz;
    FormulaMass mass;
    ASSERT_TRUE(ReadFormula(Formula("H2SO4"), mass));
    MolarMassLines(mass, book);
    const std::string expected[] = {
        "Masa molowa: 98,08 g/mol",
        std::string(48, '-'),
        "Symbol Liczba    Masa atomowa            Iloczyn",
        "H           2         1,00794            2,01588",
        "S           1          32,065             32,065",
        "O           4         15,9994            63,9976",
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::string(book.lines[i + 1].View()), expected[i]) << i;
    EXPECT_EQ(book.lineCount, 7) << "the line after the last row, as a topic's end mark";
    for (int i = 7; i <= kTopicLines; ++i)
        EXPECT_TRUE(book.lines[i].Empty()) << i;
    for (int i = 1; i < 7; ++i)
        EXPECT_LE(book.lines[i].length, 53) << "fits the window's rows";
}

// An element without a standard weight shows the mass number of its longest-lived isotope in
// brackets, as the table's cells do, and the window says where a cell gives another value.
TEST(MolarMassWindow, MassNumbersStandInBracketsAndDifferencesFromTheCellAreExplained) {
    const struct {
        const char* formula;
        std::vector<std::string> rows; // after the header rows
    } cases[] = {
        {"Tc2O7",
         {"Tc          2            (98)              (196)",
          "O           7         15,9994           111,9958",
          "W nawiasie: liczba masowa najtrwalszego izotopu.",
          "Tc: w tabeli (99) według dawniejszych danych"}},
        // At and Fr agree with their cells; Po's cell gives a decimal weight.
        {"AtFrPo",
         {"At          1           (210)              (210)",
          "Fr          1           (223)              (223)",
          "Po          1           (209)              (209)",
          "W nawiasie: liczba masowa najtrwalszego izotopu.",
          "Po: w tabeli 210,0 według dawniejszych danych"}},
        {"RaCl2",
         {"Ra          1           (226)              (226)",
          "Cl          2          35,453             70,906",
          "W nawiasie: liczba masowa najtrwalszego izotopu.",
          "Ra: w tabeli 226,0, ta sama liczba bez nawiasu"}},
        {"Unh",
         {"Unh         1           (271)              (271)",
          "W nawiasie: liczba masowa najtrwalszego izotopu.",
          "Unh: tabela nie podaje masy tego pierwiastka"}},
        // Measured weights only: no line about mass numbers.
        {"UO2",
         {"U           1       238,02891          238,02891",
          "O           2         15,9994            31,9988"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        LineBook book;
        FormulaMass mass;
        ASSERT_TRUE(ReadFormula(Formula(c.formula), mass));
        MolarMassLines(mass, book);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(book.lines[4 + i], Formula(c.rows[i].c_str())) << c.rows[i];
        EXPECT_TRUE(book.lines[4 + c.rows.size()].Empty()) << "nothing more";
        for (size_t i = 1; i < 4 + c.rows.size(); ++i)
            EXPECT_LE(book.lines[i].length, 53) << "fits the window's rows";
    }
}

} // namespace
