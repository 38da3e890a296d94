// The formula test's questions: accepted forms, answer lengths and the random pick.
#include <gtest/gtest.h>

#include <set>

#include "mathpad/quizzes/formula_questions.h"
#include "panekit/platform/system.h"

namespace {

const FormulaQuestion& Question(int number) {
    return FormulaQuestions[number - 1];
}

// Answers as the answer line hands them over: upper-cased a-z, everything else as typed.
TEST(FormulaQuestions, AnswersMatchAnAcceptedFormExactly) {
    const struct {
        int number;
        const char* answer;
        bool right;
    } cases[] = {
        {1, "A^2", true},       {1, "A ^ 2", false},    {1, "A*A", false},
        {1, "", false},         {9, "D1*D2/2", true},   {9, "1/2*D1*D2", true},
        {9, "D2*D1/2", false},  {15, "D1*D2/2", true},  {15, "1/2*D1*D2", false},
        {25, "PI*R^2*H", true}, {25, "PI*R^2*H ", false}, {36, "D^2/2", true},
        {36, "1/2*D^2", true},  {35, "PI*H/15*(8*R^2+4*R*R+3*R^2)", true},
        {14, "(A+B)*H/2", true}, {14, "(B+A)*H/2", false}, {2, "P(2)*A", true},
        {32, "PI*H^2*R-PI*H^3/3", true}, {32, "PI*H^2*R-PI/3*H^3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(FormulaAnswerRight(PString(c.answer), Question(c.number)), c.right) << c.number;
    }
}

TEST(FormulaQuestions, AnswerLineTakesTheLongerForm) {
    EXPECT_EQ(FormulaAnswerLength(Question(9)), 9);
    EXPECT_EQ(FormulaAnswerLength(Question(35)), 27);
    EXPECT_EQ(FormulaAnswerLength(Question(36)), 7);
    EXPECT_EQ(FormulaAnswerLength(Question(1)), 3);
}

TEST(FormulaQuestions, NamesFitTheQuestionLineAndElevenHaveASecondForm) {
    int second = 0;
    for (const FormulaQuestion& q : FormulaQuestions) {
        EXPECT_LE(q.name.length, 40) << q.name.View();
        EXPECT_FALSE(q.formula.Empty()) << q.name.View();
        second += !q.secondForm.Empty();
    }
    EXPECT_EQ(second, 11);
    EXPECT_EQ(Question(36).name, "Pole kwadratu (przekątna)"_mz);
    EXPECT_EQ(Question(35).formula, PString("Pi*h/15*(8*R^2+4*r*R+3*r^2)"));
}

TEST(FormulaQuestions, EveryQuestionComesUp) {
    std::set<const FormulaQuestion*> seen;
    for (int i = 0; i < 2000 && seen.size() < kFormulaQuestionCount; ++i) {
        seen.insert(&PickFormulaQuestion());
        dos::Delay(10 + 10 * (i % 7));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kFormulaQuestionCount));
}

} // namespace
