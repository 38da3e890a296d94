// The formula test's questions: accepted forms, answer lengths and the random pick.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "mathpad/quizzes/formula_questions.h"
#include "panekit/pane.h"
#include "panekit/platform/system.h"
#include "panekit/quiz.h"
#include "panekit/text.h"
#include "tests/support/headless_session.h"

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
        {1, "A^2", true},
        {1, "A ^ 2", false},
        {1, "A*A", false},
        {1, "", false},
        {9, "D1*D2/2", true},
        {9, "1/2*D1*D2", true},
        {9, "D2*D1/2", false},
        {15, "D1*D2/2", true},
        {15, "1/2*D1*D2", false},
        {25, "PI*R^2*H", true},
        {25, "PI*R^2*H ", false},
        {36, "D^2/2", true},
        {36, "1/2*D^2", true},
        {35, "PI*H/15*(8*R^2+4*R*R+3*R^2)", true},
        {14, "(A+B)*H/2", true},
        {14, "(B+A)*H/2", false},
        {2, "P(2)*A", true},
        {32, "PI*H^2*R-PI*H^3/3", true},
        {32, "PI*H^2*R-PI/3*H^3", true},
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

// Each answer comes a little over ten seconds after the one before (so no two draws share a
// seed); after the feedback the quiz types the message, waits and wipes it (as the test
// window does), then picks the next question. That question must not hang on the message or
// on the seed: over 10 000 answers the table of (message, next question) passes a chi-square
// test of independence, every pair occurs, and each question comes up evenly.
TEST(FormulaQuestions, NextQuestionIsEquallyLikelyAfterEveryFeedbackMessage) {
    constexpr int kStarts = 10000;
    constexpr int kAnswerGapMs = 10070;
    constexpr size_t kQuestions = kFormulaQuestionCount;
    const size_t messages = static_cast<size_t>(FeedbackMessageCount());
    ASSERT_GT(messages, 1u);
    Pane pane;
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "praise" : "reproach");
        std::vector<std::vector<double>> seen(messages, std::vector<double>(kQuestions, 0));
        const int64_t start = VirtualMs();
        for (int i = 0; i < kStarts; ++i) {
            dos::Delay(static_cast<int>(start + int64_t{i} * kAnswerGapMs - VirtualMs()));
            const PString message = PickFeedbackMessage(right);
            size_t m = 0;
            while (m < messages && FeedbackMessage(right, static_cast<int>(m) + 1) != message)
                ++m;
            ASSERT_LT(m, messages);
            TypeText(11, 184, bgi::WHITE, message, pane);
            dos::Delay(999);
            TypeText(11, 184, bgi::LIGHTGRAY, message, pane);
            ++seen[m][static_cast<size_t>(&PickFormulaQuestion() - FormulaQuestions)];
        }
        std::vector<double> rowSums(messages, 0), columnSums(kQuestions, 0);
        for (size_t m = 0; m < messages; ++m)
            for (size_t q = 0; q < kQuestions; ++q) {
                rowSums[m] += seen[m][q];
                columnSums[q] += seen[m][q];
            }
        double chiSquare = 0;
        for (size_t m = 0; m < messages; ++m)
            for (size_t q = 0; q < kQuestions; ++q) {
                const double expected = rowSums[m] * columnSums[q] / kStarts;
                chiSquare += (seen[m][q] - expected) * (seen[m][q] - expected) / expected;
                EXPECT_GT(seen[m][q], 0)
                    << "question " << q + 1 << " never follows message " << m + 1;
            }
        // Degrees of freedom (rows - 1)(columns - 1); the bound is five standard deviations
        // above their mean: far from chance, far below any tie between message and question.
        const double freedom = static_cast<double>((messages - 1) * (kQuestions - 1));
        EXPECT_LT(chiSquare, freedom + 5 * std::sqrt(2 * freedom)) << "freedom " << freedom;
        double uniform = 0;
        const double expected = static_cast<double>(kStarts) / kQuestions;
        for (double c : columnSums)
            uniform += (c - expected) * (c - expected) / expected;
        const double uniformFreedom = kQuestions - 1;
        EXPECT_LT(uniform, uniformFreedom + 5 * std::sqrt(2 * uniformFreedom));
    }
}

} // namespace
