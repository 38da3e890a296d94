// The angle tables' and the value finder's texts: values, marks of undefined places, zeros.
#include <gtest/gtest.h>

#include <string>

#include "mathpad/calc/calc_record.h"
#include "mathpad/trig/trig_values.h"

namespace {

std::string Str(const PString& text) {
    return std::string(text.View());
}

TEST(TrigTable, AngleHasThreeDigits) {
    const struct {
        int angle;
        const char* text;
    } rows[] = {{0, "000"}, {7, "007"}, {45, "045"}, {354, "354"}, {360, "360"}};
    for (const auto& r : rows) {
        PString text;
        AngleText(text, r.angle);
        EXPECT_EQ(Str(text), r.text);
    }
}

TEST(TrigTable, ValuesWithFourDecimalsAndTheUndefinedMark) {
    const struct {
        int function, angle;
        const char* text;
    } rows[] = {
        {kSine, 0, "0.0000"},       {kSine, 1, "0.0175"},          {kSine, 30, "0.5000"},
        {kSine, 270, "-1.0000"},    {kSine, 180, "0.0000"},        {kSine, 360, "0.0000"},
        {kCosine, 60, "0.5000"},    {kCosine, 90, "0.0000"},       {kCosine, 180, "-1.0000"},
        {kTangent, 45, "1.0000"},   {kTangent, 89, "57.2900"},     {kTangent, 90, " -"},
        {kTangent, 91, "-57.2900"}, {kTangent, 270, " -"},         {kTangent, 360, "0.0000"},
        {kTangent, 180, "0.0000"},  {kCotangent, 0, " -"},         {kCotangent, 45, "1.0000"},
        {kCotangent, 90, "0.0000"}, {kCotangent, 180, " -"},       {kCotangent, 270, "0.0000"},
        {kCotangent, 360, " -"},    {kCotangent, 359, "-57.2900"},
    };
    for (const auto& r : rows) {
        PString text;
        TableValueText(text, r.function, r.angle);
        EXPECT_EQ(Str(text), r.text) << r.function << " at " << r.angle;
    }
}

TEST(TrigFinder, LinesOfTheFourFunctions) {
    const struct {
        int function;
        const char* typed;
        int angle;
        const char* line;
    } rows[] = {
        {kSine, "30", 30, "Sin(30)= 0.5000000000   "},
        {kCosine, "30", 30, "Cos(30)= 0.8660254038   "},
        {kTangent, "30", 30, "Tan(30)= 0.5773502692   "},
        {kCotangent, "30", 30, "Ctg(30)= 1.7320508076   "},
        {kTangent, "90", 90, "Tan(90)= -   "},
        {kTangent, "270", 270, "Tan(270)= -   "},
        {kCotangent, "0", 0, "Ctg(0)= -   "},
        {kCotangent, "180", 180, "Ctg(180)= -   "},
        {kCotangent, "360", 360, "Ctg(360)= -   "},
        {kCotangent, "270", 270, "Ctg(270)= 0.0000000000   "},
        {kSine, "360", 360, "Sin(360)= 0.0000000000   "},
        {kSine, "000", 0, "Sin(000)= 0.0000000000   "},
        // Past a full turn the undefined places keep their mark.
        {kTangent, "450", 450, "Tan(450)= -   "},
        {kTangent, "990", 990, "Tan(990)= -   "},
        {kCotangent, "540", 540, "Ctg(540)= -   "},
        {kCotangent, "720", 720, "Ctg(720)= -   "},
        {kCotangent, "630", 630, "Ctg(630)= 0.0000000000   "},
        {kSine, "999", 999, "Sin(999)= -0.987688340   "},
        {kTangent, "89", 89, "Tan(89)= 57.289961630   "},
    };
    for (const auto& r : rows) {
        PString line;
        FinderLine(line, r.function, PString(r.typed), r.angle);
        EXPECT_EQ(Str(line), r.line);
    }
}

} // namespace
