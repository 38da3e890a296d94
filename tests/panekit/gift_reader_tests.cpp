// The GIFT reader over the examples of the format's documentation: what each supported one reads
// as, what each refused one says, and how typed answers are marked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "panekit/gift_reader.h"
#include "panekit/platform/mazovia.h"

namespace {

GiftTest test;

std::string Utf8(const PString& text) {
    return mazovia::ToUtf8(text.View());
}

const char* KindName(GiftKind kind) {
    switch (kind) {
    case GiftKind::kShortAnswer:
        return "short";
    case GiftKind::kNumerical:
        return "number";
    case GiftKind::kTrueFalse:
        return "truefalse";
    case GiftKind::kMultipleChoice:
        return "choice";
    }
    return "?";
}

// Answers as "text|text", a right choice marked with "*"; numbers as "low..high|...";
// true/false as "T" or "F".
std::string AnswersOf(const GiftQuestion& q) {
    std::string out;
    auto add = [&](const std::string& part) { out += (out.empty() ? "" : "|") + part; };
    switch (q.kind) {
    case GiftKind::kTrueFalse:
        return q.truth ? "T" : "F";
    case GiftKind::kNumerical:
        for (int i = 0; i < q.rangeCount; ++i) {
            char text[80];
            std::snprintf(text, sizeof text, "%g..%g", q.ranges[i].low, q.ranges[i].high);
            add(text);
        }
        return out;
    case GiftKind::kShortAnswer:
    case GiftKind::kMultipleChoice:
        for (int i = 0; i < q.answerCount; ++i)
            add(((q.rightChoices >> i) & 1 ? "*" : "") + Utf8(q.answers[i]));
        return out;
    }
    return out;
}

struct ReadCase {
    const char* gift;
    const char* kind;
    const char* title;
    const char* text;
    const char* answers;
};

// The documentation's examples of the four kinds (its sections on kinds, options and special
// characters), written out as a teacher's export has them.
const ReadCase kDocumentationExamples[] = {
    {"Who's buried in Grant's tomb?{~Grant ~Jefferson =no one}", "choice", "",
     "Who's buried in Grant's tomb?", "Grant|Jefferson|*no one"},
    {"Who's buried in Grant's tomb?{=Grant ~no one ~Napoleon ~Churchill ~Mother Teresa }", "choice",
     "", "Who's buried in Grant's tomb?", "*Grant|no one|Napoleon|Churchill|Mother Teresa"},
    {"Japanese characters originally came from what country? {\n    ~India\n    =China\n"
     "    ~Korea\n    ~Egypt}",
     "choice", "", "Japanese characters originally came from what country?",
     "India|*China|Korea|Egypt"},
    {"//Comment line\n::Question title\n:: Question {\n     =A correct answer\n"
     "     ~Wrong answer1\n     #A response to wrong answer1\n     ~Wrong answer2\n"
     "     #A response to wrong answer2\n     ~Wrong answer3\n"
     "     #A response to wrong answer3\n     ~Wrong answer4\n"
     "     #A response to wrong answer4\n}",
     "choice", "Question title", "Question",
     "*A correct answer|Wrong answer1|Wrong answer2|Wrong answer3|Wrong answer4"},
    {"::Q2:: What's between orange and green in the spectrum?\n"
     "{ =yellow # right; good! ~red # wrong, it's yellow ~blue # wrong, it's yellow }",
     "choice", "Q2", "What's between orange and green in the spectrum?", "*yellow|red|blue"},
    {"What's the answer to this multiple-choice question? {\n"
     "~wrong answer#feedback comment on the wrong answer\n"
     "~another wrong answer#feedback comment on this wrong answer\n"
     "=right answer#Very good!}",
     "choice", "", "What's the answer to this multiple-choice question?",
     "wrong answer|another wrong answer|*right answer"},
    {"Difficult question.{~wrong answer ~%50%half credit answer =full credit answer}", "choice", "",
     "Difficult question.", "wrong answer|half credit answer|*full credit answer"},
    {"::Jesus' hometown::Jesus Christ was from {\n"
     "    ~Jerusalem#This was an important city, but the wrong answer.\n"
     "    ~%25%Bethlehem#He was born here, but not raised here.\n"
     "    ~%50%Galilee#You need to be more specific.\n"
     "    =Nazareth#Yes! That's right!\n}.",
     "choice", "Jesus' hometown", "Jesus Christ was from", "Jerusalem|Bethlehem|Galilee|*Nazareth"},
    {"Which answer equals 5? {\n    ~ \\= 2 + 2\n    = \\= 2 + 3\n    ~ \\= 2 + 4  }", "choice", "",
     "Which answer equals 5?", "= 2 + 2|*= 2 + 3|= 2 + 4"},
    {"::GIFT Control Characters::\n"
     "Which of the following is NOT a control character for the GIFT import format? {\n"
     "   ~ \\~     # \\~ is a control character.\n"
     "   ~ \\=     # \\= is a control character.\n"
     "   ~ \\#     # \\# is a control character.\n"
     "   ~ \\{     # \\{ is a control character.\n"
     "   ~ \\}     # \\} is a control character.\n"
     "   = \\\\     # Correct! \\\\ (backslash) is not a control character.\n}",
     "choice", "GIFT Control Characters",
     "Which of the following is NOT a control character for the GIFT import format?",
     "~|=|#|{|}|*\\"},
    {"[markdown]Which *American holiday* falls in November? {=Thanksgiving ~Easter}", "choice", "",
     "Which *American holiday* falls in November?", "*Thanksgiving|Easter"},
    {"::Kanji Origins::[moodle]Japanese characters originally came from what country? "
     "{=China ~India}",
     "choice", "Kanji Origins", "Japanese characters originally came from what country?",
     "*China|India"},

    {"Who's buried in Grant's tomb?{=no one =nobody}", "short", "", "Who's buried in Grant's tomb?",
     "no one|nobody"},
    // Answers before only the closing mark of a sentence leave the blank at its end.
    {"Two plus two equals {=four =4}.", "short", "", "Two plus two equals", "four|4"},
    {"Who's buried in Grant's tomb?{=Grant =Ulysses S. Grant =Ulysses Grant}", "short", "",
     "Who's buried in Grant's tomb?", "Grant|Ulysses S. Grant|Ulysses Grant"},
    {"Who's buried in Grant's tomb?{=no one#excellent answer! =nobody#excellent answer too!}",
     "short", "", "Who's buried in Grant's tomb?", "no one|nobody"},
    {"::Jesus' hometown:: Jesus Christ was from {\n"
     "    =Nazareth#Yes! That's right!\n"
     "    =%75%Nazereth#Right, but misspelled.\n"
     "    =%25%Bethlehem#He was born here, but not raised here.\n}",
     "short", "Jesus' hometown", "Jesus Christ was from", "Nazareth"},
    {"[plain]What is 2+2? {=4 =four####The ASCII character 4 looks like this.}", "short", "",
     "What is 2+2?", "4|four"},

    {"Grant is buried in Grant's tomb.{F}", "truefalse", "", "Grant is buried in Grant's tomb.",
     "F"},
    {"The sun rises in the east.{T}", "truefalse", "", "The sun rises in the east.", "T"},
    {"::Q1:: 1+1=2 {T}", "truefalse", "Q1", "1+1=2", "T"},
    {"Grant is buried in Grant's tomb.{FALSE#No one is buried in Grant's tomb.}", "truefalse", "",
     "Grant is buried in Grant's tomb.", "F"},
    {"The sun rises in the west.{TRUE#Wrong, it rises in the east.#Right.}", "truefalse", "",
     "The sun rises in the west.", "T"},

    {"When was Ulysses S. Grant born?{#1822:5}", "number", "", "When was Ulysses S. Grant born?",
     "1817..1827"},
    {"What is the value of pi (to 3 decimal places)? {#3.14159:0.0005}.", "number", "",
     "What is the value of pi (to 3 decimal places)?", "3.14109..3.14209"},
    {"What is the value of pi (to 3 decimal places)? {#3.141..3.142}.", "number", "",
     "What is the value of pi (to 3 decimal places)?", "3.141..3.142"},
    {"When was Ulysses S. Grant born? {#\n"
     "    =1822:0      # Correct! Full credit.\n"
     "    =%50%1822:2  # He was born in 1822. Half credit for being close.\n}",
     "number", "", "When was Ulysses S. Grant born?", "1822..1822"},
    {"::Q5:: What is a number from 1 to 5? {#3:2}", "number", "Q5", "What is a number from 1 to 5?",
     "1..5"},
    {"::Q6:: What is a number from 1 to 5? {#1..5}", "number", "Q6",
     "What is a number from 1 to 5?", "1..5"},
    {"Ile to jest 2,5 razy 2? {#5 ~Nie, policz jeszcze raz.}", "number", "",
     "Ile to jest 2,5 razy 2?", "5..5"},
};

TEST(GiftReader, ReadsEveryDocumentationExampleOfTheSupportedKinds) {
    for (const ReadCase& c : kDocumentationExamples) {
        SCOPED_TRACE(c.gift);
        ReadGiftText(c.gift, test);
        ASSERT_EQ(test.fault, GiftFileFault::kNone);
        ASSERT_EQ(test.count, 1);
        EXPECT_EQ(test.skipped, 0);
        const GiftQuestion& q = test.questions[0];
        EXPECT_STREQ(KindName(q.kind), c.kind);
        EXPECT_EQ(Utf8(q.title), c.title);
        EXPECT_EQ(Utf8(q.text), c.text);
        EXPECT_EQ(AnswersOf(q), c.answers);
        EXPECT_EQ(q.line, 1 + (c.gift[0] == '/' ? 1 : 0));
    }
}

struct RefusedCase {
    const char* gift;
    int line;
    const char* reason;
};

const RefusedCase kRefusedExamples[] = {
    {"Grant is {~buried =entombed ~living} in Grant's tomb.", 1, "brakujące słowo w środku zdania"},
    {"The American holiday of Thanksgiving is celebrated on the {\n    ~second\n    ~third\n"
     "    =fourth\n} Thursday of November.",
     1, "brakujące słowo w środku zdania"},
    {"Moodle costs {~lots of money =nothing ~a small amount} to download from moodle.org.", 1,
     "brakujące słowo w środku zdania"},
    {"::Q3:: Two plus {=two =2} equals four.", 1, "brakujące słowo w środku zdania"},
    {"Match the following countries with their corresponding capitals. {\n"
     "    =Canada -> Ottawa\n    =Italy  -> Rome\n    =Japan  -> Tokyo\n"
     "    =India  -> New Delhi\n    ####It's good to know the capitals\n}",
     1, "pytanie na dopasowanie par"},
    {"::Q4:: Which animal eats which food? { =cat -> cat food =dog -> dog food }", 1,
     "pytanie na dopasowanie par"},
    {"Write a short biography of Dag Hammarskjöld. {}", 1, "wypracowanie (esej)"},
    {"::Q8:: How are you? {}", 1, "wypracowanie (esej)"},
    {"You can use your pencil and paper for these next math questions.", 1, "opis bez pytania"},
    {"What two people are entombed in Grant's tomb? {\n   ~%-100%No one\n   ~%50%Grant\n"
     "   ~%50%Grant's wife\n   ~%-100%Grant's father\n}",
     1, "kilka odpowiedzi do zaznaczenia"},
    {"[html]Is <b>this</b> bold?{T}", 1, "tekst w formacie [html]"},
    {"// a comment first\n\nWho invented ☃?{=nobody}", 3, "znak, którego program nie pokaże"},
    {"Which is right?{\n=yes\n~no ☃\n}", 3, "znak, którego program nie pokaże"},
    {"Many choices?{=a ~b ~c ~d ~e ~f ~g}", 1, "więcej niż 6 odpowiedzi do wyboru"},
    {"Open brace?{=a ~b", 1, "brak zamykającego nawiasu }"},
    {"::Unclosed title\nWhat?{T}", 1, "tytuł bez zamykającego ::"},
    {"{=empty question}", 1, "brak treści pytania"},
    {"How much?{#abc}", 1, "liczba, której program nie odczyta"},
};

TEST(GiftReader, RefusesOtherKindsNamingTheLineAndTheReason) {
    for (const RefusedCase& c : kRefusedExamples) {
        SCOPED_TRACE(c.gift);
        ReadGiftText(c.gift, test);
        EXPECT_EQ(test.count, 0);
        EXPECT_EQ(test.fault, GiftFileFault::kNoQuestions);
        ASSERT_EQ(test.skipped, 1);
        ASSERT_EQ(test.refusalCount, 1);
        EXPECT_EQ(test.refusals[0].line, c.line);
        EXPECT_EQ(Utf8(test.refusals[0].reason), c.reason);
    }
}

TEST(GiftReader, KeepsTheRestOfAFileAndCountsWhatWasSkipped) {
    // Given a file of mixed line ends with a mark, a category, two refused and two kept questions.
    const std::string file = "\xEF\xBB\xBF$CATEGORY: $course$/top/Chemia/Tlenki\r\n\r\n"
                             "// question: 1\r\n::Woda::Wzór wody to?{=H2O}\r\n\r\n"
                             "Essay {}\n\n"
                             "Ile atomów ma cząsteczka O₃?{#3}\r\r"
                             "Tlen jest gazem.{T}\n\n"
                             "Match{=a -> b =c -> d}";
    ReadGiftText(file, test);
    ASSERT_EQ(test.fault, GiftFileFault::kNone);
    EXPECT_EQ(Utf8(test.title), "Tlenki");
    ASSERT_EQ(test.count, 2);
    EXPECT_EQ(Utf8(test.questions[0].text), "Wzór wody to?");
    EXPECT_EQ(test.questions[0].line, 4);
    EXPECT_EQ(Utf8(test.questions[1].text), "Tlen jest gazem.");
    EXPECT_EQ(test.questions[1].line, 10);
    EXPECT_EQ(test.skipped, 3);
    ASSERT_EQ(test.refusalCount, 3);
    const int lines[] = {6, 8, 12};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(test.refusals[i].line, lines[i]);
}

TEST(GiftReader, FilesWithoutQuestionsSayWhy) {
    const struct {
        std::string bytes;
        GiftFileFault fault;
        int32_t line;
    } cases[] = {
        {"", GiftFileFault::kNoQuestions, 0},
        {"// only a comment\n\n$CATEGORY: Pusta\n", GiftFileFault::kNoQuestions, 0},
        {"Dobrze?{T}\n\nZ\xB3y bajt?{F}\n", GiftFileFault::kNotUtf8, 3},
        {"Dobrze?{T}\n\nUci\xC4", GiftFileFault::kNotUtf8, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        ReadGiftText(c.bytes, test);
        EXPECT_EQ(test.fault, c.fault);
        EXPECT_EQ(test.count, 0);
        EXPECT_EQ(test.faultLine, c.line);
    }
}

TEST(GiftReader, MoreThanTheLimitOfQuestionsKeepsTheFirstOnes) {
    std::string file;
    for (int i = 1; i <= kGiftMaxQuestions + 3; ++i)
        file += "Pytanie " + std::to_string(i) + "?{=" + std::to_string(i) + "}\n\n";
    ReadGiftText(file, test);
    ASSERT_EQ(test.count, kGiftMaxQuestions);
    EXPECT_EQ(Utf8(test.questions[0].text), "Pytanie 1?");
    EXPECT_EQ(Utf8(test.questions[kGiftMaxQuestions - 1].text), "Pytanie 100?");
    EXPECT_EQ(test.skipped, 3);
    EXPECT_EQ(Utf8(test.refusals[0].reason), "więcej niż 100 pytań w pliku");
}

struct MarkCase {
    const char* gift;
    const char* typed;
    bool right;
};

const MarkCase kMarkCases[] = {
    {"Pi?{#3.14:0.01}", "3,14", true},
    {"Pi?{#3.14:0.01}", "3.14", true},
    {"Pi?{#3.14:0.01}", "3.15", true},
    {"Pi?{#3.14:0.01}", "3.16", false},
    {"Pi?{#3.14:0.01}", "3,14,1", false},
    {"Pi?{#3.14:0.01}", "pi", false},
    {"Range?{#1..2}", "1", true},
    {"Range?{#1..2}", "2,0", true},
    {"Range?{#1..2}", "2.01", false},
    {"Edge?{#1.1:0.1}", "1", true},
    {"Edge?{#1.1:0.1}", "1.2", true},
    {"Two?{#=1822:0 =%50%1822:2 =1900:0}", "1823", false},
    {"Two?{#=1822:0 =%50%1822:2 =1900:0}", "1900", true},
    {"Big?{#1.5e3}", "1500", true},
    {"Negative?{#-2}", "-2", true},
    {"Negative?{#-2}", "2", false},
    {"Word?{=Tlen =O2}", "tlen", true},
    {"Word?{=Tlen =O2}", "TLEN", true},
    {"Word?{=Tlen =O2}", "  o2 ", true},
    {"Word?{=Tlen =O2}", "Tle", false},
    {"Polish?{=żółć}", "ŻÓŁĆ", true},
    {"Polish?{=żółć}", "zolc", false},
    {"Star?{=*chlor*}", "kwas chlorowodorowy", true},
    {"Star?{=*chlor*}", "siarka", false},
    {"Kind?{T}", "T", false},
};

TEST(GiftReader, MarksTypedAnswersAsThePlatformDoes) {
    for (const MarkCase& c : kMarkCases) {
        SCOPED_TRACE(std::string(c.gift) + " <- " + c.typed);
        ReadGiftText(c.gift, test);
        ASSERT_EQ(test.count, 1);
        EXPECT_EQ(GiftAnswerRight(PStringFromUtf8(c.typed), test.questions[0]), c.right);
    }
}

TEST(GiftReader, ShowsTheAcceptedAnswer) {
    const struct {
        const char* gift;
        const char* shown;
    } cases[] = {
        {"Q?{=Tlen =O2}", "Tlen"}, {"Q?{#3.5}", "3,5"}, {"Q?{#3.14:0.01}", "3,13 - 3,15"},
        {"Q?{~a =b ~c}", "b"},     {"Q?{T}", "Prawda"}, {"Q?{FALSE}", "Fałsz"},
    };
    for (const auto& c : cases) {
        ReadGiftText(c.gift, test);
        ASSERT_EQ(test.count, 1) << c.gift;
        EXPECT_EQ(Utf8(GiftAcceptedAnswer(test.questions[0])), c.shown) << c.gift;
    }
}

TEST(GiftReader, GivesTypedAnswersARoomThatHoldsEveryAcceptedOne) {
    const struct {
        const char* gift;
        int length;
    } cases[] = {
        {"Q?{=H2O}", 20},
        {"Q?{=a =siarczan glinu i potasu (ałun)}", 30},
        {"Q?{=*chlor*}", kGiftAnswerChars},
        {"Q?{#3.14:0.01}", 20},
    };
    for (const auto& c : cases) {
        ReadGiftText(c.gift, test);
        ASSERT_EQ(test.count, 1) << c.gift;
        EXPECT_EQ(GiftAnswerLength(test.questions[0]), c.length) << c.gift;
    }
}

TEST(GiftReader, CutsQuestionTextsIntoLinesAtBlanks) {
    PString lines[kGiftTextLines];
    const std::string words = "Ile wynosi masa molowa wody, jeśli masa atomowa wodoru to 1, a "
                              "tlenu 16?";
    ASSERT_EQ(GiftTextLines(PStringFromUtf8(words), lines), 2);
    EXPECT_EQ(Utf8(lines[0]), "Ile wynosi masa molowa wody, jeśli masa atomowa");
    EXPECT_EQ(Utf8(lines[1]), "wodoru to 1, a tlenu 16?");
    for (const PString& line : lines)
        EXPECT_LE(line.length, kGiftLineChars);
    ASSERT_EQ(GiftTextLines(PString(std::string(60, 'x')), lines), 2);
    EXPECT_EQ(lines[0].length, kGiftLineChars);
    EXPECT_EQ(GiftTextLines(PString(std::string(4 * kGiftLineChars + 1, 'y')), lines), -1);

    // A question whose text needs more lines is refused.
    std::string longText;
    for (int i = 0; i < 40; ++i)
        longText += "słowo ";
    ReadGiftText(longText + "{T}", test);
    EXPECT_EQ(test.count, 0);
    ASSERT_EQ(test.refusalCount, 1);
    EXPECT_EQ(Utf8(test.refusals[0].reason), "treść dłuższa niż 4 wiersze po 48 znaków");
}

// The guide's worked example reads as the guide says.
TEST(GiftReader, TheGuidesExampleIsReadAsTheGuideTellsIt) {
    std::ifstream in(TEACHERS_GUIDE, std::ios::binary);
    const std::string guide((std::istreambuf_iterator<char>(in)), {});
    const size_t chapter = guide.find("Plik `CH-TEST.GIFT`:");
    ASSERT_NE(chapter, std::string::npos);
    const size_t from = guide.find("```\n", chapter) + 4;
    const size_t to = guide.find("```", from);
    ReadGiftText(guide.substr(from, to - from), test);
    ASSERT_EQ(test.count, 5);
    EXPECT_EQ(Utf8(test.title), "Tlenki i kwasy");
    const struct {
        int question;
        const char* typed;
    } rightOnes[] = {{0, "H2O"},  {0, "h2o"},  {3, "6"},   {4, "3,13"},
                     {4, "3,14"}, {4, "3.14"}, {4, "3,15"}};
    for (const auto& r : rightOnes)
        EXPECT_TRUE(GiftAnswerRight(PStringFromUtf8(r.typed), test.questions[r.question]))
            << r.typed;
    EXPECT_FALSE(GiftAnswerRight("3,16"_mz, test.questions[4]));
    ASSERT_EQ(test.refusalCount, 1);
    EXPECT_EQ(test.refusals[0].line, 14);
    EXPECT_EQ(Utf8(test.refusals[0].reason), "wypracowanie (esej)");
    EXPECT_NE(guide.find("„Wiersz 14: wypracowanie (esej)”"), std::string::npos);
}

TEST(GiftReader, ReadsFilesThroughThePlatformAndReportsUnreadableOnes) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gift-reader-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "MA-TEST.GIFT").string();
    std::ofstream(file, std::ios::binary) << "Dwa plus dwa?{=4}\r\n";
    ReadGiftFile(PString(file), test);
    EXPECT_EQ(test.fault, GiftFileFault::kNone);
    EXPECT_EQ(test.count, 1);
    ReadGiftFile(PString((dir / "missing.gift").string()), test);
    EXPECT_EQ(test.fault, GiftFileFault::kUnreadable);
    ReadGiftFile(PString(dir.string()), test);
    EXPECT_EQ(test.fault, GiftFileFault::kUnreadable);
    // A file beyond the reader's megabyte is too large, not unreadable.
    std::ofstream(file, std::ios::binary) << std::string((1 << 20) + 1, 'x');
    ReadGiftFile(PString(file), test);
    EXPECT_EQ(test.fault, GiftFileFault::kTooLarge);
    std::filesystem::remove_all(dir);
}

} // namespace
