// The general calculators' results as texts: roots, factorials, series and their limits.
#include <gtest/gtest.h>

#include <string>

#include "mathpad/calc/calc_values.h"
#include "panekit/numtext.h"

namespace {

Real6 Number(const char* text) {
    Real6 value;
    TextReal(value, PString(text));
    return value;
}

std::string Str(const PString& text) {
    return std::string(text.View());
}

const PString kOverflow("Overflow!");

TEST(Quadratic, DiscriminantAndRoots) {
    const struct {
        const char *a, *b, *c;
        const char *d, *x1, *x2;
    } rows[] = {
        {"1", "-3", "2", "1.00", "1.00", "2.00"},
        {"1", "0", "1", "-4.00", "-", "-"},
        {"1", "2", "1", "0.00", "-1.00", "-1.00"},
        {"1", "0", "0", "0.00", "0.00", "0.00"},
        {"2", "0", "-8", "64.00", "-2.00", "2.00"},
        // Not a quadratic: no division by zero, no roots.
        {"0", "2", "1", "4.00", "-", "-"},
        {"0", "0", "0", "0.00", "-", "-"},
        // Texts that are no number read as 0.
        {"-", ".", "1-2", "0.00", "-", "-"},
    };
    for (const auto& r : rows) {
        QuadraticTexts texts;
        SolveQuadratic(Number(r.a), Number(r.b), Number(r.c), texts);
        EXPECT_EQ(Str(texts.discriminant), r.d) << r.a << " " << r.b << " " << r.c;
        EXPECT_EQ(Str(texts.x1), r.x1) << r.a << " " << r.b << " " << r.c;
        EXPECT_EQ(Str(texts.x2), r.x2) << r.a << " " << r.b << " " << r.c;
    }
}

TEST(Quadratic, HugeCoefficientsGiveTheOverflowTextNotANumber) {
    QuadraticTexts texts;
    SolveQuadratic(Number("99999999999"), Number("99999999999"), Number("-99999999999"), texts);
    PString shown;
    bgi::Color color = bgi::BLACK;
    FitText(shown, color, texts.discriminant, 10, kOverflow);
    EXPECT_EQ(Str(shown), "Overflow!");
    EXPECT_EQ(color, 4);
    FitText(shown, color, texts.x1, 10, kOverflow);
    EXPECT_EQ(Str(shown), "-1.62");
    EXPECT_EQ(color, 0);
}

TEST(FitText, CutsOrReplacesByLength) {
    const struct {
        const char* text;
        int maxChars;
        const char* shown;
        int color;
    } rows[] = {
        {"1234567.00", 10, "1234567.00", 0},
        {"12345678.00", 10, "Overflow!", 4},
        {"", 10, "", 0},
        {"12345678.00", 5, "Overf", 4},
    };
    for (const auto& r : rows) {
        PString shown;
        auto color = static_cast<bgi::Color>(-1);
        FitText(shown, color, PString(r.text), r.maxChars, kOverflow);
        EXPECT_EQ(Str(shown), r.shown) << r.text;
        EXPECT_EQ(color, r.color) << r.text;
    }
}

TEST(Factorial, ExactDigitsScientificFormAndTheLargestArgument) {
    const struct {
        int32_t n;
        const char* text;
    } rows[] = {
        {0, "1.000"},
        {1, "1.000"},
        {5, "120.000"},
        {20, "2432902008176640000.000"},
        // 18 significant digits are exact; the field shows the first 26 characters.
        {25, "15511210043330986000000000"},
        {40, " 8.15915283247897734E+0047"},
        {-1, ""},
    };
    for (const auto& r : rows) {
        PString text;
        FactorialText(text, r.n);
        EXPECT_EQ(Str(text), r.text) << r.n;
    }
}

TEST(Factorial, ArgumentsAboveTheLargestAreTakenAsIt) {
    PString largest, beyond, far;
    FactorialText(largest, 1754);
    FactorialText(beyond, 1755);
    FactorialText(far, 5000);
    EXPECT_EQ(largest.length, 26);
    EXPECT_EQ(Str(largest).substr(20), "E+4930");
    EXPECT_EQ(Str(beyond), Str(largest));
    EXPECT_EQ(Str(far), Str(largest));
}

TEST(Combinations, CombinationsAndVariations) {
    const struct {
        int32_t n, k;
        const char *c, *v;
    } rows[] = {
        {5, 2, "10.000", "20.000"},
        {2, 5, "", ""},
        {0, 0, "1.000", "1.000"},
        {7, 7, "1.000", "5040.000"},
        {1754, 1, "1754.000", "1754.000"},
        {1753, 1753, "1.000", " 1.12842753141676742E+4927"},
        // Above the largest factorial both are taken as 1754.
        {5000, 4000, "1.000", " 1.97926189010501006E+4930"},
    };
    for (const auto& r : rows) {
        PString c, v;
        CombinationTexts(r.n, r.k, c, v);
        EXPECT_EQ(Str(c), r.c) << r.n << " " << r.k;
        EXPECT_EQ(Str(v), r.v) << r.n << " " << r.k;
    }
}

TEST(Roots, SquareAndCubeRootOrOverflow) {
    const struct {
        const char* value;
        const char *square, *cube;
    } rows[] = {
        {"16", "= 4.00", "= 2.52"},
        {"27", "= 5.20", "= 3.00"},
        {"0.25", "= 0.50", "= 0.63"},
        {"0", "Overflow!", "Overflow!"},
        {"-8", "Overflow!", "Overflow!"},
        {"-", "Overflow!", "Overflow!"},
        {"99999999999", "= 316227.77", "= 4641.59"},
    };
    for (const auto& r : rows) {
        PString square, cube;
        RootTexts(Number(r.value), square, cube);
        EXPECT_EQ(Str(square), r.square) << r.value;
        EXPECT_EQ(Str(cube), r.cube) << r.value;
    }
}

TEST(Average, SumLineNextNumberAndAverage) {
    AverageSeries series;
    AverageTexts texts;
    ShowAverageTexts(kOverflow, texts, series);
    EXPECT_EQ(Str(texts.next), "1");
    EXPECT_EQ(Str(texts.sumLine), "0.00/0");
    EXPECT_EQ(Str(texts.average), "0.00");

    AddToAverage(Number("2"), series);
    AddToAverage(Number("4"), series);
    ShowAverageTexts(kOverflow, texts, series);
    EXPECT_EQ(Str(texts.next), "3");
    EXPECT_EQ(Str(texts.sumLine), "6.00/2");
    EXPECT_EQ(Str(texts.average), "3.00");
    EXPECT_EQ(texts.averageColor, 0);
}

TEST(Average, AnAverageTooLongForItsFieldStartsTheSeriesAgain) {
    AverageSeries series;
    AddToAverage(Number("99999999999"), series);
    AverageTexts texts;
    ShowAverageTexts(kOverflow, texts, series);
    EXPECT_EQ(Str(texts.average), "Overflow!");
    EXPECT_EQ(texts.averageColor, 4);
    EXPECT_EQ(Str(texts.sumLine), "99999999999.00/");
    EXPECT_EQ(series.count, 1);
    EXPECT_EQ(series.sum.value, 0);

    ShowAverageTexts(kOverflow, texts, series);
    EXPECT_EQ(Str(texts.average), "0.00");
    EXPECT_EQ(Str(texts.next), "1");
}

TEST(SumUp, RunningSumAndItsOverflow) {
    Real6 sum;
    PString text;
    auto color = static_cast<bgi::Color>(-1);
    AddToSum(Number("12.5"), sum);
    AddToSum(Number("-2.25"), sum);
    SumUpText(text, color, kOverflow, sum);
    EXPECT_EQ(Str(text), "10.25");
    EXPECT_EQ(color, 0);

    // 5000000000000.00 has 16 characters and still fits; 10000000000000.00 has 17.
    sum = Real6{};
    AddToSum(Number("5000000000000"), sum);
    SumUpText(text, color, kOverflow, sum);
    EXPECT_EQ(Str(text), "5000000000000.00");
    AddToSum(Number("5000000000000"), sum);
    SumUpText(text, color, kOverflow, sum);
    EXPECT_EQ(Str(text), "Overflow!");
    EXPECT_EQ(color, 4);
    EXPECT_EQ(sum.value, 0);
}

} // namespace
