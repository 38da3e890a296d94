#include <gtest/gtest.h>

#include "panekit/platform/mazovia.h"
#include "panekit/pstring.h"

namespace {

struct PolishLetter {
    const char* utf8;
    int byte;
};

// The eighteen Polish letters and where the code page keeps them.
const PolishLetter kPolishLetters[] = {
    {"ą", 134}, {"ć", 141}, {"ę", 145}, {"ł", 146}, {"ń", 164}, {"ó", 162},
    {"ś", 158}, {"ź", 166}, {"ż", 167}, {"Ą", 143}, {"Ć", 149}, {"Ę", 144},
    {"Ł", 156}, {"Ń", 165}, {"Ó", 163}, {"Ś", 152}, {"Ź", 160}, {"Ż", 161},
};

TEST(Mazovia, PolishLettersSitAtTheirBytesBothWays) {
    for (const auto& letter : kPolishLetters) {
        std::string bytes = mazovia::FromUtf8(letter.utf8);
        ASSERT_EQ(bytes.size(), 1u) << letter.utf8;
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), letter.byte) << letter.utf8;
        EXPECT_EQ(mazovia::ToUtf8(bytes), letter.utf8);
    }
}

TEST(Mazovia, EveryByteRoundTripsThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(mazovia::FromUtf8(mazovia::ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Mazovia, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(mazovia::FromUtf8("a€b"), "a?b");
    EXPECT_EQ(mazovia::FromUtf8("\xC5"), "?"); // cut-off sequence
}

TEST(PString, LiteralsAreMazoviaAtCompileTime) {
    constexpr PString title = "Trójkąt"_mz;
    static_assert(title.length == 7);
    EXPECT_EQ(title.At(3), 162);
    EXPECT_EQ(title.At(6), 134);
}

TEST(PString, AppendStopsAt255AndSubTextCounts) {
    PString text;
    for (int i = 0; i < 300; ++i)
        text.Append('x');
    EXPECT_EQ(text.length, 255);
    EXPECT_EQ(SubPString("abcdef"_mz, 2, 3), "bcd"_mz);
    EXPECT_EQ(SubPString("abc"_mz, 3, 9), "c"_mz);
    EXPECT_TRUE(SubPString("abc"_mz, 5, 2).Empty());
}

} // namespace
