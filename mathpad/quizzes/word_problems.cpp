// The problem test's word problems and the answers accepted for them.
#include "mathpad/quizzes/word_problems.h"

namespace {

constexpr PString P(const char* ascii) {
    return PString(ascii);
}

} // namespace

// P(x) in an answer is the square root of x.
const WordProblem WordProblems[kWordProblemCount] = {
    {{"O jaką wartość zwiększy się pole koła gdy jego promień"_mz, "zwiększymy o 25 % ?"_mz},
     {P("56")}},
    {{"W trapezie równoramiennym wysokość dzieli dłuższą"_mz,
      "podstawę na odcinki 3 cm i 14 cm. Obwód trapezu wynosi"_mz,
      "38 cm. Oblicz wysokość trapezu."_mz},
     // Bases 17 and 11 make the legs 5 and the height sqrt(5^2 - 3^2) = 4; 5 is the leg.
     {P("4")}},
    {{"W trapezie równoramiennym ABCD przekątne AC i BD"_mz,
      "przecinają się pod kątem prostym; AB=20 cm, DC = 12 cm."_mz, "Oblicz pole trapezu."_mz},
     {P("256")}},
    {{"Oblicz pole powierzchni całkowitej, stożka o promieniu"_mz,
      "podstawy r=6 cm, tworzącej l=10 cm."_mz},
     {P("301.59"), P("96*PI"), P("96PI"), P("301.5")}},
    {{"Oblicz pole wycinka koła o promieniu 6 cm i kącie"_mz, "środkowym 80 stopni."_mz},
     {P("8*PI"), P("25.13"), P("8PI"), P("25.1")}},
    {{"Na zegarze ściennym wskazówka minutowa ma długość 10 cm."_mz,
      "Jaką drogę przebywa ta wskazówka w ciągu każdej doby."_mz},
     {P("480*PI"), P("1507.96"), P("480PI"), P("1507.9")}},
    {{"Na kwadracie o boku 4 cm opisano i w ten kwadarat wpisano"_mz,
      "koło. Oblicz różnicę pól tych kół."_mz},
     {P("4PI"), P("4*PI"), P("12.56"), P("12.5")}},
    {{"Oblicz pole rombu, którego bok wynosi 14 cm, a kąt ostry"_mz, "40 stopni."_mz}, {P("126")}},
    {{"W trójkącie równoramiennym ABC, w którym AB=BC=6 cm,"_mz,
      "obwód wynosi 20 cm.Oblicz pole tego trójkąta."_mz},
     {P("8P(5)"), P("8*P(5)"), P("17.88"), P("17.8")}},
    {{"Długość boku kwadratu wynosi 12 cm. O ile cm² zwiększy"_mz,
      "się pole kwadratu gdy jego bok zwiększymy o 25% ?"_mz},
     {P("81")}},
    {{"Oblicz objętość stożka którego promień podstawy wynosi"_mz,
      "3 cm, a wysokość jest o 2 cm dłuższa od średnicy podstawy."_mz},
     {P("24PI"), P("24*PI"), P("75.39"), P("75.3")}},
    {{"W trójkącie prostokątnym równoramiennym przyprostokątne"_mz,
      "mają po 3 cm. Oblicz przeciwprostokątną."_mz},
     {P("P(18)"), P("3P(2)"), P("3*P(2)"), P("4.2")}},
    {{"Oblicz promień kuli wiedząc, że pole wynosi 113.09 cm^2,"_mz,
      "a objętość wynosi 113.09 cm^3."_mz},
     {P("3")}},
    {{"Pole powierzchni całkowitej sześcianu wynosi 864 cm^2."_mz,
      "Oblicz objętość tego sześcianu."_mz},
     {P("1728")}},
    {{"Ile wynosi krawędź sześcianu, jeżeli wiadomo, że pole"_mz,
      "wynosi 216 cm^2, a objętość wynosi 216 cm^3."_mz},
     {P("6")}},
};

const WordProblem& WordProblemNumber(int n) {
    if (n < 1 || n > kWordProblemCount) n = 1;
    return WordProblems[n - 1];
}

bool ProblemAnswerRight(const PString& answer, const WordProblem& problem) {
    if (answer.Empty()) return false;
    for (const PString& accepted : problem.answers)
        if (answer == accepted) return true;
    return false;
}
