// The formula catalogue, its result row and the calculator dialog behind the 58 list entries.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "mathpad/geometry/calculator.h"
#include "mathpad/geometry/formula_entries.h"
#include "mathpad/geometry/formulas.h"
#include "panekit/numtext.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/trace.h"
#include "tests/support/headless_session.h"

namespace {

struct DrawnText {
    int x = 0, y = 0, color = 0;
    std::string text; // UTF-8, as the trace writes it
};

// Turns the trace on for one test and reads back the texts drawn meanwhile.
class TraceCapture {
  public:
    // One file per process: CTest runs test cases of this binary side by side.
    TraceCapture()
        : path_(testing::TempDir() + "formulas_trace_" + std::to_string(getpid()) + ".txt") {
        platform::OpenTrace(path_.c_str());
    }
    ~TraceCapture() {
        platform::CloseTrace();
        std::remove(path_.c_str());
    }

    std::vector<DrawnText> Texts() {
        platform::CloseTrace();
        std::vector<DrawnText> out;
        std::ifstream in(path_);
        std::string line;
        while (std::getline(in, line)) {
            DrawnText t;
            int font = 0, dir = 0, size = 0, used = 0;
            if (std::sscanf(line.c_str(), "text %d %d font=%d dir=%d size=%d color=%d \"%n", &t.x,
                            &t.y, &font, &dir, &size, &t.color, &used) < 6 ||
                used == 0)
                continue;
            for (size_t i = used; i + 1 < line.size(); ++i) {
                if (line[i] == '\\') ++i;
                t.text += line[i];
            }
            out.push_back(t);
        }
        return out;
    }

  private:
    std::string path_;
};

std::vector<std::string> TextsAt(const std::vector<DrawnText>& texts, int x, int y) {
    std::vector<std::string> out;
    for (const DrawnText& t : texts)
        if (t.x == x && t.y == y) out.push_back(t.text);
    return out;
}

int Utf8Chars(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Utf8Of(const PString& text) {
    std::string out;
    for (unsigned char b : text.View()) {
        char32_t cp = mazovia::kToUnicode[b];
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

std::string ShownText(Real6 value) {
    PString text;
    RealText(text, value);
    return Utf8Of(text);
}

constexpr int kX = 199, kY = 199;
const std::string kRangeMessage = "Przekroczony zakres !!!";

// Where the calculator at (kX, kY) writes its result: after "caption:" in the well.
struct ResultPlace {
    int x, y;
};
ResultPlace ResultTextPlace(const std::string& caption, int inputCount) {
    int row = inputCount <= 2 ? 89 : 128;
    return {kX + 9 + 8 * (Utf8Chars(caption) + 1) + 9, kY + row + 7};
}

// Field captions, relative to the window corner, in field order.
constexpr int kCaptionAt[4][2] = {{18, 39}, {194, 39}, {18, 79}, {174, 79}};

void RunEntry(const CalcEntry& e) {
    RunCalculator(kX, kY, bgi::BLUE, FormulaInputCount(e.formulaId), e.formulaId,
                  {.title = e.title,
                   .resultCaption = e.resultCaption,
                   .caption1 = e.captions[0],
                   .caption2 = e.captions[1],
                   .caption3 = e.captions[2],
                   .caption4 = e.captions[3]});
}

// Types each text into the next field with Enter, then cancels in the next field 1.
std::string Fields(const std::vector<std::string>& texts) {
    std::string script;
    for (const std::string& t : texts) {
        if (!t.empty()) script += "type " + t + "\n";
        script += "key Enter\n";
    }
    return script + "key Esc\n";
}

bool AreaIsBlack(int x, int y, int w, int h) {
    for (int py = y; py <= y + h; ++py)
        for (int px = x; px <= x + w; ++px)
            if (bgi::getpixel(px, py) != 0) return false;
    return true;
}

class CalculatorTest : public testing::Test {
  protected:
    void TearDown() override { ClearInput(); }
};

// ---- the entries of the three lists -------------------------------------------------------

enum List { kPlane, kSolid, kExtra };

struct EntryRow {
    List list;
    int index;
    const char* title;
    const char* resultCaption;
    int inputCount;
    // The result for the inputs 3, 5, 7, 11 in field order.
    const char* result;
};

// clang-format off
const EntryRow kEntryRows[] = {
    {kPlane, 0, "Trójkąt", "Pole(S)", 2, "7.50"},
    {kPlane, 1, "Trójkąt równoboczny", "Pole(S)", 1, "3.90"},
    {kPlane, 2, "Trójkąt równoboczny", "Wysokość(h)", 1, "2.60"},
    {kPlane, 3, "Trójkąt (obwód)", "Obwód(o)", 3, "15.00"},
    {kPlane, 4, "Kwadrat", "Pole(S)", 1, "9.00"},
    {kPlane, 5, "Kwadrat (przekątna)", "Pole(S)", 1, "4.50"},
    {kPlane, 6, "Kwadrat (obwód)", "Obwód(o)", 1, "12.00"},
    {kPlane, 7, "Prostokąt", "Pole(S)", 2, "15.00"},
    {kPlane, 8, "Prostokąt", "Pole(S)", 2, "0.39"},
    {kPlane, 9, "Prostokąt (obwód)", "Obwód(o)", 2, "16.00"},
    {kPlane, 10, "Prostokąt (przekątna)", "Przekątna(d)", 2, "5.83"},
    {kPlane, 11, "Romb", "Pole(S)", 2, "15.00"},
    {kPlane, 12, "Romb", "Pole(S)", 2, "7.50"},
    {kPlane, 13, "Romb", "Pole(S)", 2, "0.78"},
    {kPlane, 14, "Romb (obwód)", "Obwód(o)", 1, "12.00"},
    {kPlane, 15, "Trapez", "Pole(S)", 3, "28.00"},
    {kPlane, 16, "Trapez (obwód)", "Obwód(o)", 4, "26.00"},
    {kPlane, 17, "Sześciokąt foremny", "Pole(S)", 1, "23.38"},
    {kPlane, 18, "Sześciokąt foremny(obwód)", "Obwód(o)", 1, "18.00"},
    {kPlane, 19, "Koło", "Pole(S)", 1, "28.27"},
    {kPlane, 20, "Koło", "Pole(S)", 1, "7.07"},
    {kPlane, 21, "Koło (obwód)", "Obwód(o)", 1, "18.85"},
    {kPlane, 22, "Koło (obwód)", "Obwód(o)", 1, "9.42"},
    {kPlane, 23, "Elipsa", "Pole(S)", 2, "47.12"},
    {kPlane, 24, "Równoległobok", "Pole(S)", 2, "15.00"},
    {kPlane, 25, "Równoległobok", "Pole(S)", 3, "0.91"},
    {kPlane, 26, "Równoległobok", "Pole(S)", 3, "1.83"},
    {kPlane, 27, "Równoległobok (obwod)", "Pole(S)", 2, "16.00"},
    {kPlane, 28, "Deltoid", "Pole(S)", 2, "7.50"},
    {kSolid, 0, "Prostopadłościan", "Pole(S)", 3, "142.00"},
    {kSolid, 1, "Prostopadłościan", "Przekątna(d)", 3, "9.11"},
    {kSolid, 2, "Prostopadłoscian (objętość)", "Objętość(V)", 3, "105.00"},
    {kSolid, 3, "Sześcian", "Pole(S)", 1, "54.00"},
    {kSolid, 4, "Sześcian (objętość)", "Objętość(V)", 1, "27.00"},
    {kSolid, 5, "Sześcian (przekątna)", "Przekątna(d)", 1, "5.20"},
    {kSolid, 6, "Ostrosłup", "Pole(S)", 2, "8.00"},
    {kSolid, 7, "Ostrosłup (objętość)", "Objętość(V)", 2, "5.00"},
    {kSolid, 8, "Ostrosłup ścięty", "Pole(S)", 3, "15.00"},
    {kSolid, 9, "Ostrosłup ścięty (objętość)", "Objętość(V)", 3, "27.70"},
    {kSolid, 10, "Walec", "Pole(S)", 2, "251.33"},
    {kSolid, 11, "Walec (objętość)", "Objętość(V)", 2, "235.62"},
    {kSolid, 12, "Stożek", "Pole(S)", 2, "125.66"},
    {kSolid, 13, "Stożek (tworząca)", "Tworząca(l)", 2, "5.83"},
    {kSolid, 14, "Stożek (objętość)", "Objętość(V)", 2, "78.54"},
    {kSolid, 15, "Stożek ścięty", "Pole(S)", 3, "235.48"},
    {kSolid, 16, "Stożek ścięty (objętość)", "Objętość(V)", 3, "342.43"},
    {kSolid, 17, "Kula", "Pole(S)", 1, "113.10"},
    {kSolid, 18, "Kula", "Pole(S)", 1, "28.27"},
    {kSolid, 19, "Kula (objętość)", "Objętość(V)", 1, "113.10"},
    {kSolid, 20, "Czasza kulista", "Pole (S)", 2, "109.96"},
    {kSolid, 21, "Czasza kulista (objętość)", "Objętość (V)", 2, "104.72"},
    {kSolid, 22, "Wycinek kuli", "Pole (S)", 3, "160.22"},
    {kSolid, 23, "Wycinek kuli (objętość)", "Objętość (V)", 2, "94.25"},
    {kSolid, 24, "Beczka (objętość)", "Objętość (V)", 3, "303.48"},
    {kExtra, 0, "Wycinek koła", "Pole (S)", 2, "7.50"},
    {kExtra, 1, "Wycinek koła (odcinek)", "Odcinek (L)", 2, "0.26"},
    {kExtra, 2, "Trójkąt równoboczny (okrąg wpisany)", "Promień (R)", 1, "1.00"},
    {kExtra, 3, "Trójkąt równoboczny (okrąg opisany)", "Promień (R)", 1, "2.00"},
};
// clang-format on

const CalcEntry& EntryOf(const EntryRow& row) {
    switch (row.list) {
    case kPlane:
        return PlaneCalcEntries[row.index];
    case kSolid:
        return SolidCalcEntries[row.index];
    default:
        return ExtraCalcEntries[row.index];
    }
}

TEST_F(CalculatorTest, EveryEntryOpensItsWindowAndComputesItsFormula) {
    const std::vector<std::string> values = {"3", "5", "7", "11"};
    for (const EntryRow& row : kEntryRows) {
        SCOPED_TRACE(std::string(row.title) + " entry " + std::to_string(row.index));
        const CalcEntry& entry = EntryOf(row);
        ASSERT_EQ(FormulaInputCount(entry.formulaId), row.inputCount);
        QueueInput(Fields({values.begin(), values.begin() + row.inputCount}).c_str());
        TraceCapture trace;
        RunEntry(entry);
        std::vector<DrawnText> texts = trace.Texts();

        EXPECT_EQ(TextsAt(texts, kX + 9, kY + 11), std::vector<std::string>{row.title});
        for (int k = 0; k < 4; ++k) {
            std::vector<std::string> drawn =
                TextsAt(texts, kX + kCaptionAt[k][0], kY + kCaptionAt[k][1]);
            if (k < row.inputCount)
                EXPECT_EQ(drawn, std::vector<std::string>{Utf8Of(entry.captions[k]) + ":"});
            else
                EXPECT_TRUE(drawn.empty()) << "field " << k + 1;
        }
        ResultPlace at = ResultTextPlace(row.resultCaption, row.inputCount);
        EXPECT_EQ(TextsAt(texts, at.x, at.y), (std::vector<std::string>{"0.00", row.result}));
        // The result row is drawn when the window opens and again with the result.
        const std::string resultLabel = std::string(row.resultCaption) + ":";
        EXPECT_EQ(TextsAt(texts, kX + 9 + 2, kY + (row.inputCount <= 2 ? 89 : 128) + 5),
                  (std::vector<std::string>{resultLabel, resultLabel}));
    }
}

TEST_F(CalculatorTest, WindowHeightSetsResultRowAndButtons) {
    struct Case {
        const CalcEntry& entry;
        int height;
    };
    const Case cases[] = {{PlaneCalcEntries[4], 166}, {SolidCalcEntries[0], 199}};
    for (const Case& c : cases) {
        const int count = FormulaInputCount(c.entry.formulaId);
        SCOPED_TRACE(count);
        QueueInput(Fields(std::vector<std::string>(count, "2")).c_str());
        TraceCapture trace;
        RunEntry(c.entry);
        std::vector<DrawnText> texts = trace.Texts();
        // The caption of a button of the row at y + height - 30 starts 29 pixels in, 8 down.
        const int captionY = kY + c.height - 30 + 8;
        EXPECT_FALSE(TextsAt(texts, kX + 99 + 29, captionY).empty()) << "OK button";
        EXPECT_FALSE(TextsAt(texts, kX + 199 + 29, captionY).empty()) << "Cancel button";
        EXPECT_TRUE(AreaIsBlack(kX, kY, 355, c.height));
    }
}

TEST_F(CalculatorTest, OnlyTheFirstFieldNamesItsCancelButton) {
    // Field 1, field 2, then Esc in the next pass's field 1.
    QueueInput("type 3\nkey Enter\ntype 4\nkey Enter\nkey Esc\n");
    TraceCapture trace;
    RunEntry(PlaneCalcEntries[0]);
    // The captions as each field draws its buttons, without the separately drawn hot letters.
    std::vector<std::string> captions;
    for (const std::string& t : TextsAt(trace.Texts(), kX + 199 + 29, kY + 166 - 30 + 8))
        if (t.size() > 1 && (captions.empty() || captions.back() != t)) captions.push_back(t);
    EXPECT_EQ(captions, (std::vector<std::string>{"Anuluj", "Cancel", "Anuluj"}));
}

TEST_F(CalculatorTest, CancelInALaterFieldEndsWithoutComputing) {
    QueueInput("type 3\nkey Enter\ntype 4\nkey Enter\nkey Esc\n");
    TraceCapture trace;
    RunEntry(SolidCalcEntries[0]); // three fields
    ResultPlace at = ResultTextPlace("Pole(S)", 3);
    EXPECT_EQ(TextsAt(trace.Texts(), at.x, at.y), std::vector<std::string>{"0.00"});
    EXPECT_TRUE(AreaIsBlack(kX, kY, 355, 199));
}

TEST_F(CalculatorTest, ResultStaysWhileTheNextValuesAreTyped) {
    QueueInput("type 3\nkey Enter\ntype 4\nkey Enter\ntype 5\nkey Enter\ntype 2\nkey Enter\n"
               "key Esc\n");
    TraceCapture trace;
    RunEntry(PlaneCalcEntries[0]);
    ResultPlace at = ResultTextPlace("Pole(S)", 2);
    EXPECT_EQ(TextsAt(trace.Texts(), at.x, at.y),
              (std::vector<std::string>{"0.00", "6.00", "5.00"}));
}

// Text that is not one complete number reads as 0; the edit line refuses what mode 1 lacks.
TEST_F(CalculatorTest, FieldTextsReadAsNumbers) {
    struct Case {
        const char* typed; // into field 1 of Sb + Sp, field 2 gets 5
        const char* shown;
    };
    const Case cases[] = {
        {"1-2", "5.00"},  {"1.2.3", "5.00"},
        {"-", "5.00"},    {".", "5.00"},
        {"", "5.00"},     {"1.5", "6.50"},
        {"-1.5", "3.50"}, {"1,5", "20.00"},
        {"abc", "5.00"},  {"12345678901", "1234567895.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QueueInput(Fields({c.typed, "5"}).c_str());
        TraceCapture trace;
        RunEntry(SolidCalcEntries[6]);
        ResultPlace at = ResultTextPlace("Pole(S)", 2);
        EXPECT_EQ(TextsAt(trace.Texts(), at.x, at.y), (std::vector<std::string>{"0.00", c.shown}));
    }
}

TEST_F(CalculatorTest, FrustumVolumeRejectsInputsLongerThanEightCharacters) {
    struct Case {
        std::vector<std::string> fields; // H, R, r
        std::string shown;
    };
    const Case cases[] = {
        {{"123456789", "1", "1"}, kRangeMessage},
        {{"1", "1", "-12345678"}, kRangeMessage},
        {{"12345678", "1", "1"}, "38785091.31"},
        {{"3", "1", "1"}, "9.42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields[0] + " " + c.fields[2]);
        QueueInput(Fields(c.fields).c_str());
        TraceCapture trace;
        RunEntry(SolidCalcEntries[16]);
        ResultPlace at = ResultTextPlace("Objętość(V)", 3);
        EXPECT_EQ(TextsAt(trace.Texts(), at.x, at.y), (std::vector<std::string>{"0.00", c.shown}));
    }
}

TEST_F(CalculatorTest, FrustumOfPyramidWithBaseAreasOfOppositeSignsShowsRangeMessage) {
    struct Case {
        std::vector<std::string> fields; // P1, P2, H
        std::string shown;
    };
    const Case cases[] = {
        {{"-2", "8", "3"}, kRangeMessage},
        {{"2", "-8", "3"}, kRangeMessage},
        {{"-2", "-8", "3"}, "-6.00"},
        {{"2", "8", "3"}, "14.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields[0] + " " + c.fields[1]);
        QueueInput(Fields(c.fields).c_str());
        TraceCapture trace;
        RunEntry(SolidCalcEntries[9]);
        ResultPlace at = ResultTextPlace("Objętość(V)", 3);
        EXPECT_EQ(TextsAt(trace.Texts(), at.x, at.y), (std::vector<std::string>{"0.00", c.shown}));
    }
}

TEST_F(CalculatorTest, IdsOutsideTheCatalogue) {
    struct Case {
        int id;
        const char* shown; // for the inputs 3 and 4
    };
    // Below 1 the dialog runs formula 1; above 55 nothing runs.
    const Case cases[] = {{0, "6.00"}, {-5, "6.00"}, {56, "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QueueInput(Fields({"3", "4"}).c_str());
        TraceCapture trace;
        RunCalculator(kX, kY, bgi::BLUE, 2, c.id,
                      {.title = "T"_mz,
                       .resultCaption = "Pole(S)"_mz,
                       .caption1 = "A"_mz,
                       .caption2 = "B"_mz});
        ResultPlace at = ResultTextPlace("Pole(S)", 2);
        EXPECT_EQ(TextsAt(trace.Texts(), at.x, at.y), (std::vector<std::string>{"0.00", c.shown}));
    }
}

// ---- the formulas -------------------------------------------------------------------------

Real6 Evaluate(int id, std::initializer_list<double> values) {
    Real6 inputs[4] = {};
    int k = 0;
    for (double v : values)
        inputs[k++] = RoundReal6(v);
    return EvaluateFormula(id, inputs);
}

TEST(EvaluateFormulaTest, ShownResults) {
    struct Case {
        int id;
        std::initializer_list<double> inputs;
        const char* shown;
    };
    const Case cases[] = {
        {1, {3, 4}, "6.00"},    {5, {-2}, "4.00"},       {20, {1}, "3.14"},
        {46, {1}, "4.19"},      {43, {3, 1, 1}, "9.42"}, {43, {1, 2, 1}, "7.33"},
        {6, {0.5}, "0.13"},     {8, {3, 0}, "0.00"},     {52, {1, 4}, "-16.76"},
        {48, {180, 1}, "3.14"}, {51, {2, 1}, "21.99"},   {55, {2, 1, 3}, "27.02"},
        {37, {1, 2}, "37.70"},  {39, {1, 2}, "18.85"},   {36, {0, -4, 3}, "-4.00"},
        {0, {3, 4}, "0.00"},    {56, {3, 4}, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShownText(Evaluate(c.id, c.inputs)), c.shown);
    }
}

TEST(EvaluateFormulaTest, ResultsAreRoundedToReal6) {
    EXPECT_EQ(Evaluate(49, {1}), RoundReal6(1.0L / 3));
    EXPECT_NE(Evaluate(49, {1}).value, static_cast<double>(1.0L / 3));
    // The sine of 90 degrees through the extended pi is exactly 1.
    EXPECT_EQ(Evaluate(9, {3, 90}), RoundReal6(4.5L));
    EXPECT_NEAR(Evaluate(14, {2, 30}).value, 2.0, 1e-10);
    EXPECT_EQ(Evaluate(23, {1}), RoundReal6(3.14159265358979323846L));
}

TEST(EvaluateFormulaTest, NegativeProductOfBaseAreasIsOutOfRange) {
    EXPECT_EQ(Evaluate(36, {-2, 8, 3}), kOutOfRangeResult);
    EXPECT_EQ(ShownText(kOutOfRangeResult).size() > 22, true);
}

// ---- the result row -----------------------------------------------------------------------

TEST(ShowResultTest, TwoDecimalsOrTheRangeMessage) {
    struct Case {
        long double value;
        std::string shown;
    };
    const Case cases[] = {
        {0, "0.00"},
        {12.5L, "12.50"},
        {0.125L, "0.13"},
        {-0.5L, "-0.50"},
        // The 6-byte reals on either side of 10^19 and of -10^18.
        {9999999999984795648.0L, "9999999999984795650.00"},
        {10000000000001572864.0L, kRangeMessage},
        {-999999999999737856.0L, "-999999999999737856.00"},
        {-1000000000000786432.0L, kRangeMessage},
        {kReal6Max, kRangeMessage},
    };
    Pane pane;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Real6 value = RoundReal6(c.value);
        ASSERT_EQ(Extended(value), c.value);
        TraceCapture trace;
        ShowResult(100, 50, "Pole(S)"_mz, value, pane);
        std::vector<DrawnText> texts = trace.Texts();
        EXPECT_EQ(TextsAt(texts, 102, 55), std::vector<std::string>{"Pole(S):"});
        EXPECT_EQ(TextsAt(texts, 100 + 64 + 9, 57), std::vector<std::string>{c.shown});
    }
    // The well right of the text is white, its edge sunken.
    EXPECT_EQ(bgi::getpixel(100 + 64 + 3 + 215, 60), 15);
    EXPECT_EQ(bgi::getpixel(100 + 64 + 3 + 1, 51), 8);
}

} // namespace
