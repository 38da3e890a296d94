// The formula test's questions: the quantity asked for and the formulas accepted for it.
#include "mathpad/quizzes/formula_questions.h"

#include "panekit/helpers.h"
#include "panekit/keys.h"

// P(x) is the square root of x and ^ a power, as the test's help box explains.
const FormulaQuestion FormulaQuestions[kFormulaQuestionCount] = {
    {"Pole kwadratu"_mz, PString("a^2"), PString()},
    {"Przekątną"_mz, PString("P(2)*a"), PString()},
    {"Wysokość trójkąta równobocznego"_mz, PString("P(3)/2*a"), PString("P(3)*a/2")},
    {"Pole trójkąta równobocznego"_mz, PString("P(3)/4*a^2"), PString("P(3)*a^2/4")},
    {"Pole prostokąta"_mz, PString("a*b"), PString()},
    {"Pole prostokąta (przekątna i kąt)"_mz, PString("d^2/2*Sin(x)"), PString("d^2*Sin(x)/2")},
    {"Przekątną prostokąta"_mz, PString("P(a^2+b^2)"), PString()},
    {"Pole rombu"_mz, PString("a*h"), PString()},
    {"Pole rombu (przekątne)"_mz, PString("d1*d2/2"), PString("1/2*d1*d2")},
    {"Pole rombu (kąt)"_mz, PString("a^2*Sin(x)"), PString()},
    {"Pole równoległoboku"_mz, PString("a*h"), PString()},
    {"Pole równoległoboku (przekątne, kąt)"_mz, PString("d1*d2/2*Sin(x)"),
     PString("d1*d2*Sin(x)/2")},
    {"Pole równoległoboku (kąt)"_mz, PString("a*b*Sin(x)"), PString()},
    {"Pole trapezu"_mz, PString("(a+b)*h/2"), PString()},
    {"Pole deltoidu"_mz, PString("d1*d2/2"), PString()},
    {"Pole wycinka koła"_mz, PString("R*L/2"), PString()},
    {"Pole sześcianu"_mz, PString("6*a^2"), PString()},
    {"Objętość sześcianu"_mz, PString("a^3"), PString()},
    {"Pole prostopadłościanu"_mz, PString("2*(a*b+b*c+c*a)"), PString()},
    {"Przekątną prostopadłościanu"_mz, PString("P(a^2+b^2+c^2)"), PString()},
    {"Objętość prostopadłościanu"_mz, PString("a*b*c"), PString()},
    {"Pole ostrosłupa o podst. kwadratu"_mz, PString("a*a+4*(a*b)/2"), PString()},
    {"Objętość ostrosłupa o podst. kwadratu"_mz, PString("1/3*(a*a)*h"), PString("(a*a)*h/3")},
    {"Pole walca"_mz, PString("2*Pi*R*(h+R)"), PString()},
    {"Objętość walca"_mz, PString("Pi*R^2*h"), PString()},
    {"Pole stożka"_mz, PString("Pi*R*(R+l)"), PString()},
    {"Objętość stożka"_mz, PString("Pi/3*R^2*h"), PString("Pi*R^2*h/3")},
    {"Pole stożka ściętego"_mz, PString("Pi*(R+r)*l+Pi*R^2+Pi*r^2"), PString()},
    {"Pole kuli"_mz, PString("4*Pi*R^2"), PString()},
    {"Objętość kuli"_mz, PString("4/3*Pi*R^3"), PString("4*Pi*R^3/3")},
    {"Pole czaszy kulistej"_mz, PString("2*Pi*R*h+Pi*(R^2-(R-h)^2)"), PString()},
    {"Objętość czaszy kulistej"_mz, PString("Pi*h^2*R-Pi/3*h^3"), PString("Pi*h^2*R-Pi*h^3/3")},
    {"Pole wycinka kuli"_mz, PString("Pi*R*(2*h+a)"), PString()},
    {"Objętość wycinka kuli"_mz, PString("2/3*Pi*R^2*h"), PString("2*Pi*R^2*h/3")},
    {"Objętość beczki"_mz, PString("Pi*h/15*(8*R^2+4*r*R+3*r^2)"), PString()},
    {"Pole kwadratu (przekątna)"_mz, PString("1/2*d^2"), PString("d^2/2")},
};

const FormulaQuestion& PickFormulaQuestion() {
    return FormulaQuestions[RandomBelow(kFormulaQuestionCount)];
}

int FormulaAnswerLength(const FormulaQuestion& question) {
    return question.formula.length > question.secondForm.length ? question.formula.length
                                                                : question.secondForm.length;
}

bool FormulaAnswerRight(const PString& answer, const FormulaQuestion& question) {
    PString upper;
    UpperText(upper, question.formula);
    if (answer == upper) return true;
    if (question.secondForm.Empty()) return false;
    UpperText(upper, question.secondForm);
    return answer == upper;
}
