// What the two graded quizzes accept as right means what it should: every accepted form of a
// formula question has the value of its quantity, and every accepted answer of a word problem
// is the problem's result.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "mathpad/geometry/formulas.h"
#include "mathpad/quizzes/formula_questions.h"
#include "mathpad/quizzes/word_problems.h"
#include "tests/support/formula_eval.h"

namespace {

std::string Ascii(const PString& s) {
    return std::string(s.View());
}

// A question's quantity as the catalogue computes it: the formula's id and its inputs in field
// order, each a formula of the question's letters (0: the catalogue has no such formula).
struct Quantity {
    int formulaId;
    std::vector<std::string> inputs;
};

// In the order of the questions.
const Quantity kQuantities[kFormulaQuestionCount] = {
    {5, {"a"}},                     // square: area
    {0, {}},                        // a square's diagonal: not in the catalogue
    {3, {"a"}},                     // equilateral triangle: height
    {2, {"a"}},                     // equilateral triangle: area
    {8, {"a", "b"}},                // rectangle: area
    {9, {"d", "x"}},                // rectangle: area from the diagonal and angle
    {11, {"a", "b"}},               // rectangle: diagonal
    {12, {"a", "h"}},               // rhombus: area
    {13, {"d1", "d2"}},             // rhombus: area from the diagonals
    {14, {"a", "x"}},               // rhombus: area from the angle
    {12, {"a", "h"}},               // parallelogram: area
    {25, {"d1", "d2", "x"}},        // parallelogram: diagonals and angle
    {26, {"a", "b", "x"}},          // parallelogram: sides and angle
    {16, {"a", "b", "h"}},          // trapezoid
    {13, {"d1", "d2"}},             // kite
    {47, {"R", "L"}},               // circular sector
    {30, {"a"}},                    // cube: surface
    {31, {"a"}},                    // cube: volume
    {27, {"a", "b", "c"}},          // cuboid: surface
    {28, {"a", "b", "c"}},          // cuboid: diagonal
    {29, {"a", "b", "c"}},          // cuboid: volume
    {33, {"4*(a*b)/2", "a*a"}},     // square pyramid: lateral area and base
    {34, {"h", "a*a"}},             // square pyramid: volume
    {37, {"h", "R"}},               // cylinder: surface
    {38, {"h", "R"}},               // cylinder: volume
    {39, {"l", "R"}},               // cone: surface
    {41, {"h", "R"}},               // cone: volume
    {42, {"Pi*(R+r)*l", "R", "r"}}, // frustum of a cone: surface
    {44, {"R"}},                    // sphere: surface
    {46, {"R"}},                    // sphere: volume
    {51, {"R", "h"}},               // spherical cap: surface
    {52, {"R", "h"}},               // spherical cap: volume
    {53, {"R", "h", "a"}},          // spherical sector: surface
    {54, {"R", "h"}},               // spherical sector: volume
    {55, {"R", "r", "h"}},          // barrel
    {6, {"d"}},                     // square: area from the diagonal
};

bool Close(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

TEST(QuizAnswers, EveryAcceptedFormOfAFormulaQuestionHasTheValueOfItsQuantity) {
    std::mt19937 random(20270103);
    std::uniform_real_distribution<double> length(0.5, 20), angle(1, 179);
    const char* names[] = {"a", "b", "c", "d", "d1", "d2", "h", "l", "L", "R", "r", "x"};
    for (int q = 0; q < kFormulaQuestionCount; ++q) {
        const FormulaQuestion& question = FormulaQuestions[q];
        SCOPED_TRACE(Ascii(question.formula));
        for (int round = 0; round < 4; ++round) {
            std::map<std::string, double> letters;
            for (const char* name : names)
                letters[name] = std::string(name) == "x" ? angle(random) : length(random);
            const auto first = EvaluateTyped(Ascii(question.formula), letters);
            ASSERT_TRUE(first) << "not a formula";
            if (!question.secondForm.Empty()) {
                const auto second = EvaluateTyped(Ascii(question.secondForm), letters);
                ASSERT_TRUE(second) << Ascii(question.secondForm) << " is not a formula";
                EXPECT_TRUE(Close(*second, *first))
                    << Ascii(question.secondForm) << " gives " << *second << ", not " << *first;
            }
            const Quantity& quantity = kQuantities[q];
            if (quantity.formulaId == 0) continue;
            Real6 inputs[4] = {};
            for (size_t i = 0; i < quantity.inputs.size(); ++i)
                inputs[i] = Real6{*EvaluateTyped(quantity.inputs[i], letters)};
            const double catalogue = EvaluateFormula(quantity.formulaId, inputs).value;
            // The catalogue rounds its inputs and result to 40 bits.
            EXPECT_NEAR(*first, catalogue, 1e-9 * std::max(1.0, std::fabs(catalogue)))
                << "formula " << quantity.formulaId;
        }
    }
}

// Each problem's result, worked out from its statement.
const double kProblemResults[kWordProblemCount] = {
    100 * (1.25 * 1.25 - 1),             // 1: the circle's area grows by 56.25 %
    4,                                   // 2: legs of 5 over a 3 cm offset
    (20 + 12) / 2.0 * (20 + 12) / 2.0,   // 3: perpendicular diagonals: h = (a + b)/2
    M_PI * 6 * (6 + 10),                 // 4: cone surface
    M_PI * 36 * 80 / 360,                // 5: sector of 80 degrees
    24 * 2 * M_PI * 10,                  // 6: 24 turns a day
    M_PI * 8 - M_PI * 4,                 // 7: radii 2 and 2 * sqrt(2)
    14 * 14 * std::sin(40 * M_PI / 180), // 8: rhombus
    8 * std::sqrt(36 - 16) / 2,          // 9: base 8, height sqrt(20)
    15 * 15 - 12 * 12,                   // 10: side 15 against 12
    M_PI * 9 * (6 + 2) / 3,              // 11: height 8
    std::sqrt(18),                       // 12: hypotenuse
    3,                                   // 13: 4 pi R^2 = 4/3 pi R^3
    12 * 12 * 12,                        // 14: side 12
    6,                                   // 15: 6 a^2 = a^3
};

// A written-out answer is right when it is the result to its last written digit (cut or
// rounded); a formula when it has the result's value.
TEST(QuizAnswers, EveryAcceptedAnswerOfAWordProblemIsItsResult) {
    for (int n = 0; n < kWordProblemCount; ++n) {
        SCOPED_TRACE("problem " + std::to_string(n + 1));
        const WordProblem& problem = WordProblems[n];
        EXPECT_FALSE(problem.answers[0].Empty());
        for (const PString& answer : problem.answers) {
            if (answer.Empty()) continue;
            const std::string text = Ascii(answer);
            const auto value = EvaluateTyped(text);
            ASSERT_TRUE(value) << text << " is not a number or formula";
            const size_t point = text.find('.');
            const bool written = text.find_first_not_of("0123456789.") == std::string::npos;
            const double unit =
                written ? std::pow(10.0, point == std::string::npos
                                             ? 0
                                             : -static_cast<int>(text.size() - point - 1))
                        : 1e-9 * kProblemResults[n];
            EXPECT_LT(std::fabs(*value - kProblemResults[n]), unit)
                << text << " for " << kProblemResults[n];
        }
    }
}

} // namespace
