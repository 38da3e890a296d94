#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "panekit/helpers.h"
#include "panekit/numtext.h"
#include "panekit/platform/system.h"
#include "tests/support/headless_session.h"

namespace {

Real6 R(long double x) {
    return RoundReal6(x);
}

std::string Text(const PString& p) {
    return std::string(p.View());
}

std::string Decimals(Real6 x, int decimals) {
    PString out;
    DecimalText(out, Extended(x), decimals);
    return Text(out);
}

using AngleFunction = void (*)(Real6&, Real6);

TEST(AngleFunctions, WorkInDegreesAndRoundToTheSixByteReal) {
    const struct {
        const char* name;
        AngleFunction function;
        long double degrees;
        const char* expected; // 10 decimals, as the value finder shows them
    } cases[] = {
        {"sin", SinDeg, 30, "0.5000000000"},   {"sin", SinDeg, -30, "-0.5000000000"},
        {"sin", SinDeg, 45, "0.7071067812"},   {"sin", SinDeg, 90, "1.0000000000"},
        {"sin", SinDeg, 0, "0.0000000000"},    {"cos", CosDeg, 60, "0.5000000000"},
        {"cos", CosDeg, 180, "-1.0000000000"}, {"cos", CosDeg, 0, "1.0000000000"},
        {"tan", TanDeg, 45, "1.0000000000"},   {"tan", TanDeg, 135, "-1.0000000000"},
        {"tan", TanDeg, 60, "1.7320508076"},   {"cot", CotDeg, 45, "1.0000000000"},
        {"cot", CotDeg, 30, "1.7320508076"},   {"cot", CotDeg, 135, "-1.0000000000"},
    };
    for (const auto& c : cases) {
        Real6 out = R(99);
        c.function(out, R(c.degrees));
        EXPECT_EQ(Decimals(out, 10), c.expected) << c.name << " " << static_cast<double>(c.degrees);
        EXPECT_EQ(out, R(Extended(out))) << "not a 6-byte value";
    }
    Real6 half;
    SinDeg(half, R(30));
    EXPECT_EQ(half.value, 0.5); // the extended error vanishes in the 40-bit rounding
}

TEST(AngleFunctions, UndefinedTangentAndCotangentReturnTheAngle) {
    const struct {
        AngleFunction function;
        long double degrees;
    } cases[] = {
        {TanDeg, 90},  {TanDeg, 270}, {TanDeg, -90},  {TanDeg, -270},
        {CotDeg, 180}, {CotDeg, 360}, {CotDeg, -180}, {CotDeg, -360},
    };
    for (const auto& c : cases) {
        Real6 out;
        c.function(out, R(c.degrees));
        EXPECT_EQ(out, R(c.degrees)) << static_cast<double>(c.degrees);
    }
}

TEST(AngleFunctions, NearlyZeroValuesKeepTheSignOfTheArithmetic) {
    // The tables take the cotangent of 270 at -270 because only that one reads as plain zero.
    Real6 out;
    CotDeg(out, R(-270));
    EXPECT_EQ(Decimals(out, 4), "0.0000");
    CotDeg(out, R(270));
    EXPECT_EQ(Decimals(out, 4), "-0.0000");
    // Undefined angles that are computed anyway stay finite.
    CotDeg(out, R(0));
    EXPECT_EQ(out.value, kReal6Max);
    TanDeg(out, R(450));
    EXPECT_TRUE(std::isfinite(out.value));
}

TEST(RootOf, TakesRootsOfPositiveValuesOnly) {
    const struct {
        long double x, n;
        double expected;
    } cases[] = {
        {27, 3, 3},        {16, 2, 4}, {1, 7, 1}, {0.25L, 2, 0.5}, {2, 0.5L, 4}, {-8, 3, -1},
        {-1, 2, -1},       {0, 2, 0},  {0, 3, 0}, {1, 0, 0}, // ln 1 / 0 is undefined: read as 0
        {2, 0, kReal6Max}, // e^infinity: held at the largest value
    };
    for (const auto& c : cases) {
        Real6 out = R(99);
        RootOf(out, R(c.x), R(c.n));
        EXPECT_EQ(out.value, c.expected)
            << static_cast<double>(c.x) << " " << static_cast<double>(c.n);
    }
    Real6 cube;
    RootOf(cube, R(16), R(3));
    PString text;
    RealText(text, cube);
    EXPECT_EQ(Text(text), "2.52");
}

TEST(Factorials, ProductsInExtendedPrecision) {
    const struct {
        int32_t n;
        long double expected;
    } cases[] = {
        {0, 1}, {1, 1}, {5, 120}, {20, 2432902008176640000.0L}, {-1, -1}, {INT32_MIN, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Factorial(c.n), c.expected) << c.n;
    EXPECT_TRUE(std::isfinite(Factorial(1754)));
    EXPECT_GT(Factorial(1754), 1e4930L);
    EXPECT_TRUE(std::isinf(Factorial(1755)));
    EXPECT_TRUE(std::isinf(Factorial(INT32_MAX))); // stops once the product is infinite

    PString out;
    DecimalText(out, Factorial(40), 3);
    EXPECT_EQ(Text(out), " 8.15915283247897734E+0047");
    DecimalText(out, Factorial(20), 3);
    EXPECT_EQ(Text(out), "2432902008176640000.000");
}

TEST(Factorials, CombinationsAndVariations) {
    const struct {
        int32_t n, k;
        long double combinations, variations;
    } cases[] = {
        {5, 2, 10, 20}, {5, 0, 1, 1},   {5, 5, 1, 120},   {10, 3, 120, 720},
        {2, 5, -1, -1}, {0, 1, -1, -1}, {-3, -2, -1, -1}, // k > n
        {0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Combinations(c.n, c.k), c.combinations) << c.n << " " << c.k;
        EXPECT_EQ(Variations(c.n, c.k), c.variations) << c.n << " " << c.k;
    }
    // The calculators' largest arguments lose precision but stay finite.
    EXPECT_TRUE(std::isfinite(Combinations(1754, 877)));
    EXPECT_NEAR(static_cast<double>(Combinations(1754, 1753)), 1754, 1e-9);
    EXPECT_TRUE(std::isfinite(Variations(1754, 1)));
    // n - k must not overflow 32 bits.
    EXPECT_TRUE(std::isinf(Variations(INT32_MAX, INT32_MIN)) ||
                std::isnan(Variations(INT32_MAX, INT32_MIN)));
}

TEST(RatioByte, RoundsHalvesAwayAndKeepsTheLowByte) {
    const struct {
        long double x, y;
        int expected;
    } cases[] = {
        {1, 3, 33},     {2, 3, 67},  {5, 0, 244}, // y = 0 counts as 1: 500 keeps its low byte
        {10, 10, 100},  {7, 10, 70}, {0, 0, 0},     {3, 1, 44}, {1, 200, 1}, // 0.5 goes up
        {-1, 200, 255}, // -0.5 goes to -1, whose low byte is 255
        {1, 300, 0},    {2, 1, 200}, {1e30L, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RatioByte(R(c.x), R(c.y)), c.expected)
            << static_cast<double>(c.x) << "/" << static_cast<double>(c.y);
}

using Conversion = void (*)(Real6&, Real6);

TEST(Temperatures, ConvertBetweenTheThreeScales) {
    const struct {
        const char* name;
        Conversion convert;
        long double input;
        const char* expected;
    } cases[] = {
        {"C->K", CelsiusToKelvin, 0, "273.15"},
        {"C->K", CelsiusToKelvin, -273.15L, "0.00"}, // no minus sign at absolute zero
        {"C->K", CelsiusToKelvin, 100, "373.15"},
        {"K->C", KelvinToCelsius, 0, "-273.15"},
        {"K->C", KelvinToCelsius, 373.15L, "100.00"},
        {"F->C", FahrenheitToCelsius, 212, "100.00"},
        {"F->C", FahrenheitToCelsius, 32, "0.00"},
        {"F->C", FahrenheitToCelsius, -40, "-40.00"},
        {"C->F", CelsiusToFahrenheit, 100, "212.00"},
        {"C->F", CelsiusToFahrenheit, -273.15L, "-459.67"},
        {"C->F", CelsiusToFahrenheit, 99999999, "180000030.20"},
        {"K->F", KelvinToFahrenheit, 0, "-459.67"},
        {"K->F", KelvinToFahrenheit, 273.15L, "32.00"},
        {"F->K", FahrenheitToKelvin, 212, "373.15"},
        {"F->K", FahrenheitToKelvin, -459.67L, "0.00"},
    };
    for (const auto& c : cases) {
        Real6 out = R(99);
        c.convert(out, R(c.input));
        PString text;
        RealText(text, out);
        EXPECT_EQ(Text(text), c.expected) << c.name << " " << static_cast<double>(c.input);
    }
    Real6 celsius;
    FahrenheitToCelsius(celsius, R(212));
    EXPECT_EQ(celsius.value, 100);
    Real6 kelvin;
    CelsiusToKelvin(kelvin, R(0));
    EXPECT_EQ(kelvin, R(273.15L));
    // Kelvin 0 through Fahrenheit back to Celsius, as the converter does it.
    Real6 fahrenheit;
    KelvinToFahrenheit(fahrenheit, R(0));
    FahrenheitToCelsius(celsius, fahrenheit);
    EXPECT_EQ(Decimals(celsius, 2), "-273.15");
}

TEST(Spaces, OneToOneHundredTwentyEightBlanks) {
    const struct {
        int n;
        int expected;
    } cases[] = {{38, 38}, {1, 1}, {128, 128}, {129, 0}, {200, 0}, {255, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        PString out("x");
        Spaces(out, c.n);
        EXPECT_EQ(Text(out), std::string(c.expected, ' ')) << c.n;
    }
}

TEST(SubText, CopiesFromAOneBasedPosition) {
    const PString word = "Trójkąt"_mz;
    const struct {
        int count, start;
        PString expected;
    } cases[] = {
        {3, 2, "rój"_mz}, {1, 1, "T"_mz}, {99, 5, "kąt"_mz}, {0, 1, ""_mz},
        {-2, 1, ""_mz},   {2, 8, ""_mz},  {2, 7, "t"_mz},    {7, 1, word},
    };
    for (const auto& c : cases) {
        PString out("old");
        SubText(out, c.count, c.start, word);
        EXPECT_EQ(out, c.expected) << c.count << " " << c.start;
    }
    PString self = word;
    SubText(self, 3, 5, self);
    EXPECT_EQ(self, "kąt"_mz);
}

TEST(Unscramble, ShiftsEveryByteAndDirectionOneUndoesIt) {
    PString all;
    for (int b = 0; b < 255; ++b)
        all.Append(static_cast<char>(b));
    for (int key : {0, 1, 77, 200, 255}) {
        PString scrambled, back;
        Unscramble(scrambled, all, static_cast<uint8_t>(key), 0);
        Unscramble(back, scrambled, static_cast<uint8_t>(key), 1);
        EXPECT_EQ(back, all) << key;
        ASSERT_EQ(scrambled.length, all.length);
        for (int i = 1; i <= all.length; ++i)
            EXPECT_EQ(scrambled.At(i), (all.At(i) + key) % 256) << key << " " << i;
    }
    PString out;
    Unscramble(out, PString("ABC"), 1, 0);
    EXPECT_EQ(Text(out), "BCD");
    Unscramble(out, PString("ABC"), 1, 1);
    EXPECT_EQ(Text(out), "@AB");
    Unscramble(out, PString("ABC"), 1, 7); // any direction but 1 shifts up
    EXPECT_EQ(Text(out), "BCD");
    Unscramble(out, PString("\xff\x01"), 2, 0);
    EXPECT_EQ(out, PString("\x01\x03"));
    PString self = "Hasło"_mz; // decoding in place
    Unscramble(self, self, 9, 0);
    Unscramble(self, self, 9, 1);
    EXPECT_EQ(self, "Hasło"_mz);
}

TEST(RandomBelow, StaysBelowTheBoundAndReachesEveryValue) {
    for (int n : {1, 2, 5, 16, 111}) {
        bool seen[111] = {};
        for (int i = 0; i < 40 * n; ++i) {
            int r = RandomBelow(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            seen[r] = true;
            dos::Delay(10); // the next hundredth gives a new seed
        }
        for (int v = 0; v < n; ++v)
            EXPECT_TRUE(seen[v]) << v << " of " << n;
    }
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBelow(-5), 0);
}

TEST(RandomBelow, RepeatsWithinTheSameHundredth) {
    for (int step = 0; step < 20; ++step) {
        int first = RandomBelow(1000);
        EXPECT_EQ(RandomBelow(1000), first) << "at " << VirtualMs() << " ms";
        dos::Delay(13);
    }
}

} // namespace
