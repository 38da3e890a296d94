// The shape calculators through their real dialogs: captions, results, the cut to 11
// characters, and how bad or empty fields end or read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathpad/geometry/shape_calc.h"
#include "mathpad/geometry/shape_results.h"
#include "panekit/platform/graphics.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

constexpr int kX = 199;
constexpr int kY = 44;
// Where the S and V texts land, and the window they sit in.
constexpr int kAreaX = kX + 34, kAreaY = kY + 159;
constexpr int kVolumeY = kY + 171;
constexpr int kWidth = 333, kHeight = 222;

class ShapeCalcTest : public QueuedInputTest {};

void RunShapeCalc(int fieldCount, int kind, const PString& captions) {
    switch (fieldCount) {
    case 1:
        ShapeCalc1(kX, kY, bgi::LIGHTBLUE, kind, "T"_mz);
        break;
    case 2:
        ShapeCalc2(kX, kY, bgi::LIGHTBLUE, kind, "T"_mz, captions);
        break;
    case 3:
        ShapeCalc3(kX, kY, bgi::LIGHTBLUE, kind, "T"_mz, captions);
        break;
    case 4:
        ShapeCalc4(kX, kY, bgi::LIGHTBLUE, kind, "T"_mz, captions);
        break;
    default:
        FAIL() << "no calculator has " << fieldCount << " fields";
    }
}

// Each text typed into the next field and accepted with Enter; the script ends with the
// given closing key in the following field 1.
std::string Fields(const std::vector<std::string>& texts, const char* closing = "key Esc\n") {
    std::string script;
    for (const std::string& t : texts) {
        if (!t.empty()) script += "type " + t + "\n";
        script += "key Enter\n";
    }
    return script + closing;
}

bool WindowIsBlack() {
    for (int y = kY; y <= kY + kHeight; ++y)
        for (int x = kX; x <= kX + kWidth; ++x)
            if (bgi::getpixel(x, y) != 0) return false;
    return true;
}

TEST_F(ShapeCalcTest, EveryFigureShowsItsRows) {
    struct Case {
        const char* figure;
        int fieldCount, kind;
        PString captions;
        std::vector<std::string> fields;
        // Empty: the row stays empty.
        const char* area;
        const char* volume;
    };
    const Case cases[] = {
        {"Kwadrat", 1, 1, {}, {"3"}, "9.00", ""},
        {"Koło", 1, 2, {}, {"1"}, "3.14", ""},
        {"Sześcian", 1, 3, {}, {"2"}, "24.00", "8.00"},
        {"Kula", 1, 4, {}, {"1"}, "12.57", "4.19"},
        // The rhombus multiplies its two fields although its formula names a height.
        {"Romb", 2, 1, "A:B:H:"_mz, {"3", "4"}, "12.00", ""},
        {"Prostokąt", 2, 2, "A:B:"_mz, {"3", "4"}, "12.00", ""},
        {"Trójkąt", 2, 3, "A:H:"_mz, {"3", "4"}, "6.00", ""},
        {"Równoległobok", 2, 4, "A:B:"_mz, {"3", "5"}, "15.00", ""},
        {"Walec", 2, 5, "R:H:"_mz, {"1", "2"}, "18.85", "6.28"},
        {"Deltoid", 2, 6, "d1d2"_mz, {"3", "4"}, "6.00", ""},
        {"Wycinek koła", 2, 7, "R:L:"_mz, {"3", "5"}, "7.50", ""},
        {"Trapez", 3, 1, "A:B:H:"_mz, {"4", "6", "2"}, "10.00", ""},
        {"Stożek", 3, 2, "R:h:l:"_mz, {"3", "4", "5"}, "75.40", "37.70"},
        {"Ostrosłup", 3, 3, "A:B:H:"_mz, {"3", "4", "2"}, "36.00", "8.00"},
        {"Prostopadłościan", 3, 4, "A:B:C:"_mz, {"3", "4", "2"}, "52.00", "24.00"},
        {"Beczka", 3, 5, "h:R:r:"_mz, {"3", "4", "2"}, "", "108.07"},
        {"Stożek ścięty", 4, 1, "R:r:H:l:"_mz, {"2", "1", "1", "5"}, "62.83", "7.33"},
        // With equal radii the frustum is a cylinder.
        {"Stożek ścięty", 4, 1, "R:r:H:l:"_mz, {"1", "1", "3", "0"}, "6.28", "9.42"},
        // 999999 cubed is 999997000002999999: too many digits for the row, so it is
        // shown in scientific form rather than cut to a wrong number.
        {"Sześcian", 1, 3, {}, {"999999"}, "5.99999E+12", "9.99997E+17"},
        // 123450000.00 loses its last decimal.
        {"Prostokąt", 2, 2, "A:B:"_mz, {"1234.5", "100000"}, "123450000.0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        QueueInput(Fields(c.fields).c_str());
        const auto trace = TextLinesOf([&] { RunShapeCalc(c.fieldCount, c.kind, c.captions); });
        const auto expect = [](const char* text) {
            return *text ? std::vector<std::string>{text} : std::vector<std::string>{};
        };
        EXPECT_EQ(TextsAt(trace, kAreaX, kAreaY), expect(c.area));
        EXPECT_EQ(TextsAt(trace, kAreaX, kVolumeY), expect(c.volume));
        EXPECT_TRUE(WindowIsBlack());
    }
}

// Only digits, a minus and a point reach a field, at most six of them; what is no number
// reads as 0. The same in every field of the four-field window.
TEST_F(ShapeCalcTest, BadFieldTextsReadAsTheFieldHoldsThem) {
    struct Case {
        int fieldCount;
        std::vector<std::string> typed;
        const char* area;
        const char* volume;
    };
    const Case cases[] = {
        {1, {"a1b2"}, "144.00", ""},
        {1, {"x y,3"}, "9.00", ""},
        {1, {"1234567"}, "15241383936", ""},
        {1, {"-"}, "0.00", ""},
        {1, {"1.2.3"}, "0.00", ""},
        {1, {"--2"}, "0.00", ""},
        {1, {"-2"}, "4.00", ""},
        {1, {".5"}, "0.25", ""},
        // R, r, H, l: letters dropped, a bare point read as 0, a long text cut to six.
        {4, {"2", "r1", "1", "."}, "15.71", "7.33"},
        {4, {"1", "1", "3000000", "1e5"}, "100.53", "942477.80"},
        {4, {"1-", "1", "3", "1"}, "6.28", "3.14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        QueueInput(Fields(c.typed).c_str());
        const auto trace = TextLinesOf([&] {
            if (c.fieldCount == 1)
                RunShapeCalc(1, 1, {});
            else
                RunShapeCalc(4, 1, "R:r:H:l:"_mz);
        });
        EXPECT_EQ(TextsAt(trace, kAreaX, kAreaY), std::vector<std::string>{c.area});
        const std::vector<std::string> volume =
            *c.volume ? std::vector<std::string>{c.volume} : std::vector<std::string>{};
        EXPECT_EQ(TextsAt(trace, kAreaX, kVolumeY), volume);
    }
}

// Enter on an empty field, Esc and Cancel by its hot letter end the calculator at once, in any
// field, without a result.
TEST_F(ShapeCalcTest, EmptyOrCancelledFieldEndsTheCalculator) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        const char* closing;
    };
    const Case cases[] = {
        {"Enter on empty field 1", {}, "key Enter\n"},
        {"Esc in field 1", {}, "key Esc\n"},
        {"Enter on empty field 3", {"2", "1"}, "key Enter\n"},
        {"Esc in field 4", {"2", "1", "1"}, "key Esc\n"},
        {"Alt+A in field 2", {"2"}, "key Alt+A\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueueInput(Fields(c.fields, c.closing).c_str());
        const auto trace = TextLinesOf([] { RunShapeCalc(4, 1, "R:r:H:l:"_mz); });
        EXPECT_TRUE(TextsAt(trace, kAreaX, kAreaY).empty());
        EXPECT_TRUE(TextsAt(trace, kAreaX, kVolumeY).empty());
        EXPECT_TRUE(WindowIsBlack());
    }
}

TEST_F(ShapeCalcTest, CaptionsAreCutIntoTwoCharacterPieces) {
    struct Case {
        int fieldCount;
        PString captions;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {2, "A:B:H:"_mz, {"A:", "B:"}},
        {2, "d1d2"_mz, {"d1", "d2"}},
        {3, "h:R:r:"_mz, {"h:", "R:", "r:"}},
        {4, "R:r:H:l:"_mz, {"R:", "r:", "H:", "l:"}},
        // A captions text too short for the fields leaves the last ones without a caption.
        {3, "A:"_mz, {"A:", "", ""}},
    };
    const int at[4][2] = {{36, 46}, {36, 66}, {133, 46}, {233, 46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldCount);
        QueueInput("key Esc\n");
        const auto trace = TextLinesOf([&] { RunShapeCalc(c.fieldCount, 1, c.captions); });
        for (int k = 0; k < c.fieldCount; ++k)
            EXPECT_EQ(TextsAt(trace, kX + at[k][0], kY + at[k][1]),
                      std::vector<std::string>{c.shown[k]})
                << "field " << k + 1;
        // No piece lands where a further field would stand.
        for (int k = c.fieldCount; k < 4; ++k)
            EXPECT_TRUE(TextsAt(trace, kX + at[k][0], kY + at[k][1]).empty());
    }
}

TEST_F(ShapeCalcTest, OneFieldCalculatorsCaptionTheirFieldSideOrRadius) {
    QueueInput("key Esc\n");
    const auto trace = TextLinesOf([] { RunShapeCalc(1, 4, {}); });
    EXPECT_TRUE(Drawn(trace, TextLine(kX + 22, kY + 46, 0, "R/a:")));
}

TEST_F(ShapeCalcTest, FourFieldWindowHasNoFormulaHeading) {
    for (int fieldCount = 1; fieldCount <= 4; ++fieldCount) {
        SCOPED_TRACE(fieldCount);
        QueueInput("key Esc\n");
        const auto trace = TextLinesOf([&] { RunShapeCalc(fieldCount, 1, "A:B:C:D:"_mz); });
        EXPECT_EQ(Drawn(trace, TextLine(kX + 15, kY + 88, 0, "Wzór:")), fieldCount < 4);
        EXPECT_TRUE(Drawn(trace, TextLine(kX + 15, kY + 144, 0, "Wynik:")));
        EXPECT_TRUE(Drawn(trace, TextLine(kX + 15, kY + 159, 0, "S:")));
        EXPECT_TRUE(Drawn(trace, TextLine(kX + 15, kY + 171, 0, "V:")));
    }
}

// A second pass redraws the face and empty fields; the first results stay until replaced.
TEST_F(ShapeCalcTest, ResultsOfAPassStayUntilTheNextOnes) {
    QueueInput("type 1\nkey Enter\ntype 2\nkey Enter\nkey Esc\n");
    const auto trace = TextLinesOf([] { RunShapeCalc(1, 4, {}); });
    EXPECT_EQ(TextsAt(trace, kAreaX, kAreaY), (std::vector<std::string>{"12.57", "50.27"}));
    EXPECT_EQ(TextsAt(trace, kAreaX, kVolumeY), (std::vector<std::string>{"4.19", "33.51"}));
    // The sphere's letter is drawn once for each of the three passes.
    EXPECT_EQ(TextsAt(trace, kX + 245, kY + 69).size(), 3u);
}

TEST(ShapeResultsTest, CountsAndKindsWithoutAFigureGiveNoRows) {
    const Real6 values[4] = {RoundReal6(2), RoundReal6(3), RoundReal6(4), RoundReal6(5)};
    const struct {
        int fieldCount, kind;
    } cases[] = {{0, 1}, {5, 1}, {1, 0}, {1, 5}, {2, 8}, {3, 6}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fieldCount << "/" << c.kind);
        const ShapeResults r = ComputeShapeResults(c.fieldCount, c.kind, values);
        EXPECT_FALSE(r.showsArea);
        EXPECT_FALSE(r.showsVolume);
    }
}

// A row holds 11 characters: a cut that only drops decimals keeps the two-decimal text's
// start; a whole part too long for the row turns scientific and stays the same number.
TEST(ShapeResultsTest, LongResultsFitTheRowAndStayRight) {
    const struct {
        long double value;
        const char* shown;
    } cases[] = {
        {0, "0.00"},
        {12345678.25L, "12345678.25"},
        {123456789.12L, "123456789.1"},
        {-12345678.5L, "-12345678.5"},
        {1234567890.5L, "1234567890."},
        {12345678901.0L, "12345678901"},
        {123456789012.0L, "1.23457E+11"},
        {999997000002999999.0L, "9.99997E+17"},
        {-999970000299999.0L, "-9.9997E+14"},
        {1e30L, "1.00000E+30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const PString text = ShapeResultText(RoundReal6(c.value));
        EXPECT_EQ(std::string(text.View()), c.shown);
        EXPECT_LE(text.length, 11);
    }
}

} // namespace
