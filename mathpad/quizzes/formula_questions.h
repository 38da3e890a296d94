// The formula test's questions: the quantity asked for and the formulas accepted for it.
#pragma once

#include "panekit/pstring.h"

struct FormulaQuestion {
    // Shown after "Jakim wzorem można obliczyć:"; at most 40 characters.
    PString name;
    // The first form is the one teacher mode shows; the second is often empty.
    PString formula;
    PString secondForm;
};

constexpr int kFormulaQuestionCount = 36;
extern const FormulaQuestion FormulaQuestions[kFormulaQuestionCount];

// Any of the questions, each with the same chance; one may come again within a test.
const FormulaQuestion& PickFormulaQuestion();
// How many characters the answer line takes: the length of the longer form.
int FormulaAnswerLength(const FormulaQuestion& question);
// The upper-cased answer is right when it is one of the forms upper-cased, character for
// character (spaces, order and brackets count).
bool FormulaAnswerRight(const PString& answer, const FormulaQuestion& question);
