#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "panekit/numtext.h"
#include "panekit/real6.h"

namespace {

std::string Text(const PString& p) {
    return std::string(p.View());
}

TEST(Real6Rounding, KeepsFortySignificantBitsWithTiesToEven) {
    const long double ulpOfOne = std::ldexp(1.0L, -39);
    const struct {
        long double input;
        double expected;
    } cases[] = {
        {1, 1},
        {-2.5L, -2.5},
        {0.1L, 879609302221.0 / 8796093022208.0},         // nearest 40-bit fraction of 1/10
        {1.0L / 3, 733007751851.0 / 2199023255552.0},     // 1/3 rounds up in its last bit
        {0.7L, 769658139443.0 / 1099511627776.0},         // 0.7 rounds down
        {1 + ulpOfOne / 2, 1},                            // tie, 1 is even
        {1 + 3 * ulpOfOne / 2, 1 + 2 * (double)ulpOfOne}, // tie, rounds up to even
        {-(1 + 3 * ulpOfOne / 2), -(1 + 2 * (double)ulpOfOne)},
        {1 + ulpOfOne / 2 + std::ldexp(1.0L, -60), 1 + (double)ulpOfOne}, // just above a tie
        {1 + ulpOfOne / 2 - std::ldexp(1.0L, -60), 1},                    // just below a tie
        {1099511627777.0L, 1099511627776.0}, // 2^40 + 1 needs 41 bits: a tie, to even
        {1099511627779.0L, 1099511627780.0},
    };
    for (const auto& c : cases) {
        Real6 r = RoundReal6(c.input);
        EXPECT_EQ(r.value, c.expected) << static_cast<double>(c.input);
        EXPECT_EQ(Extended(r), static_cast<long double>(c.expected));
    }
    EXPECT_NE(RoundReal6(0.1L).value, 0.1); // the 6-byte real is coarser than a double
}

TEST(Real6Rounding, FlushesTinyValuesAndHoldsHugeOnesAtTheLargest) {
    const struct {
        long double input;
        double expected;
    } cases[] = {
        {std::ldexp(1.0L, -128), kReal6Min},
        {std::ldexp(1.0L - std::ldexp(1.0L, -45), -128), kReal6Min}, // rounds up into range
        {std::ldexp(1.0L, -129), 0},
        {-std::ldexp(1.0L, -140), 0},
        {1e-4000L, 0},
        {0.0L, 0},
        {-0.0L, 0},
        {NAN, 0},
        {kReal6Max, kReal6Max},
        {std::ldexp(1.0L - std::ldexp(1.0L, -42), 127), kReal6Max}, // would round to 2^127
        {1e39L, kReal6Max},
        {-1e300L, -kReal6Max},
        {INFINITY, kReal6Max},
        {-INFINITY, -kReal6Max},
    };
    for (const auto& c : cases) {
        Real6 r = RoundReal6(c.input);
        EXPECT_EQ(r.value, c.expected) << static_cast<double>(c.input);
        EXPECT_FALSE(std::signbit(r.value) && r.value == 0); // no negative zero
    }
    EXPECT_NEAR(kReal6Min, 2.9387e-39, 1e-43);
    EXPECT_NEAR(kReal6Max, 1.70141e38, 1e33);
}

TEST(Real6Rounding, ResultsAreNearestFortyBitValues) {
    // A spread over the whole range: each result lies within half a unit of the 40th bit and
    // its significand fits 40 bits.
    for (long double x = 1.2345678901234567e-38L; std::fabs(x) < 1e38L; x *= -1.6180339887L) {
        long double r = Extended(RoundReal6(x));
        int e = 0;
        std::frexp(x, &e);
        long double halfUnit = std::ldexp(1.0L, e - 41);
        EXPECT_LE(std::fabs(r - x), halfUnit) << static_cast<double>(x);
        long double significand = std::ldexp(std::frexp(r, &e), 40);
        EXPECT_EQ(significand, std::trunc(significand)) << static_cast<double>(x);
    }
}

TEST(IntText, WritesPlainDecimals) {
    const struct {
        int32_t n;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {42, "42"},
        {-7, "-7"},
        {100, "100"},
        {2147483647, "2147483647"},
        {INT32_MIN, "-2147483648"},
    };
    PString out("junk to be replaced");
    for (const auto& c : cases) {
        IntText(out, c.n);
        EXPECT_EQ(Text(out), c.expected);
    }
}

TEST(TextInt, AcceptsOnlyOneCompleteNumberAfterBlanks) {
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"42", 42},
        {"  42", 42},
        {"-15", -15},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0}, // beyond 32 bits
        {"99999999999", 0},
        {"42a", 0},
        {"a42", 0},
        {"42 ", 0},
        {"4 2", 0},
        {"4.2", 0},
        {"1-2", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"+", 0},
        {"--1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextInt(PString(c.text)), c.expected) << c.text;
}

TEST(TextReal, ReadsNumbersAndGivesZeroForAnythingElse) {
    const struct {
        const char* text;
        long double expected; // rounded to the 6-byte real before comparing
    } cases[] = {
        {"3.14", 3.14L},
        {"  -2.5", -2.5L},
        {"+4", 4},
        {"0.1", 0.1L},
        {"12345678", 12345678},
        {".5", 0.5L},
        {"5.", 5},
        {"-.25", -0.25L},
        {"1e3", 1000},
        {"1.5E-2", 0.015L},
        {"2e+2", 200},
        {"1e999", kReal6Max}, // beyond the range: held at the largest value
        {"-1e999", -kReal6Max},
        {"1e-999", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"1-2", 0},
        {"1.2.3", 0},
        {"12.5x", 0},
        {"12.5 ", 0},
        {"x12", 0},
        {"2e", 0},
        {"2e-", 0},
        {"e5", 0},
        {"1,5", 0},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
    };
    for (const auto& c : cases) {
        Real6 out = RoundReal6(99); // must be overwritten, also by an invalid text
        TextReal(out, PString(c.text));
        EXPECT_EQ(out, RoundReal6(c.expected)) << c.text;
    }
}

TEST(RealText, TwoDecimalsRoundedHalfAwayFromZero) {
    const struct {
        long double value;
        const char* expected;
    } cases[] = {
        {3.14159L, "3.14"},    {-2, "-2.00"},
        {0, "0.00"},           {12.5L, "12.50"},
        {0.125L, "0.13"},   // an exact half goes up
        {-0.125L, "-0.13"}, // and away from zero below it
        {0.375L, "0.38"},      {-0.5L, "-0.50"},
        {2.675L, "2.67"},                         // stored just below 2.675, so not a half
        {0.995L, "0.99"},                         // likewise below
        {2.665L, "2.67"},                         // stored just above 2.665
        {4.355L, "4.36"},      {9.999L, "10.00"}, // the carry adds a digit
        {-0.001L, "-0.00"}, // negative values keep their sign even when they round to zero
        {0.004L, "0.00"},      {99999999, "99999999.00"},
        {-273.15L, "-273.15"}, {1e-30L, "0.00"},
    };
    PString out;
    for (const auto& c : cases) {
        RealText(out, RoundReal6(c.value));
        EXPECT_EQ(Text(out), c.expected) << static_cast<double>(c.value);
    }
}

TEST(DecimalText, KeepsEighteenSignificantDigitsThenZeros) {
    const struct {
        long double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {std::ldexp(1.0L, 64), 2, "18446744073709551600.00"}, // ...551616: next digit 1
        {std::ldexp(1.0L, 66), 2, "73786976294838206500.00"}, // ...206464: next digit 6
        {std::ldexp(1.0L, 70), 0, "1180591620717411300000"},
        {2432902008176640000.0L, 3, "2432902008176640000.000"},
        {123456789012345.678L, 2, "123456789012345.68"},    // 17 digits: all shown
        {1234567890123456.789L, 2, "1234567890123456.79"},  // 18 digits exactly
        {12345678901234567.89L, 2, "12345678901234567.90"}, // 18th digit rounds, then 0
        {999999999999999999.5L, 2, "1000000000000000000.00"},
        {-1e18L, 2, "-1000000000000000000.00"},
        {0.5L, 10, "0.5000000000"},
        {0.0078125L, 4, "0.0078"},
        {0.03125L, 4, "0.0313"},
        {1.0L / 3, 20, "0.33333333333333333300"}, // 18 significant digits, then zeros
        {42, 0, "42"},
        {2.5L, 0, "3"},
        {-2.5L, 0, "-3"},
        {1.5L, 30, "1.50000000000000000000"}, // at most 20 decimals
        {1.5L, -3, "2"},
    };
    PString out;
    for (const auto& c : cases) {
        DecimalText(out, c.value, c.decimals);
        EXPECT_EQ(Text(out), c.expected) << static_cast<double>(c.value);
    }
}

TEST(DecimalText, UsesTheScientificFormFromTenToTheThirtySixth) {
    const struct {
        long double value;
        const char* expected;
    } cases[] = {
        {1e36L, " 1.00000000000000000E+0036"},
        {-1e40L, "-1.00000000000000000E+0040"},
        {kReal6Max, " 1.70141183460314489E+0038"},
        {std::ldexp(1.0L, 16383), " 5.94865747678615883E+4931"},
        // Rounds to 10^36 at the 18th digit, so it is written in the scientific form.
        {999999999999999999999999999999999999.0L, " 1.00000000000000000E+0036"},
        {999999999999999990000000000000000000.0L / 10, "99999999999999999000000000000000000.00"},
    };
    PString out;
    for (const auto& c : cases) {
        DecimalText(out, c.value, 2);
        EXPECT_EQ(Text(out), c.expected) << static_cast<double>(c.value);
    }
    RealText(out, RoundReal6(-3.5e37L));
    EXPECT_EQ(out.length, 26);
    EXPECT_EQ(Text(out).substr(0, 3), "-3.");
    EXPECT_EQ(Text(out).substr(20), "E+0037");
}

TEST(DecimalText, NamesValuesThatAreNotNumbers) {
    PString out;
    DecimalText(out, INFINITY, 2);
    EXPECT_EQ(Text(out), "INF");
    DecimalText(out, -INFINITY, 2);
    EXPECT_EQ(Text(out), "-INF");
    DecimalText(out, NAN, 2);
    EXPECT_EQ(Text(out), "NAN");
}

TEST(NumberText, RealTextAndTextRealRoundTrip) {
    // What is typed into a calculator and written back: the 40-bit rounding of the input
    // must not show in two decimals.
    const char* typed[] = {"0.10", "12.50", "-273.15", "99999.99", "123456.78", "0.01", "-0.07"};
    for (const char* t : typed) {
        Real6 value;
        TextReal(value, PString(t));
        PString out;
        RealText(out, value);
        EXPECT_EQ(Text(out), t);
    }
}

} // namespace
