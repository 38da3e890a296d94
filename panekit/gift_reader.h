// Teachers' own questions in the GIFT text format of learning platforms: reading and marking.
#pragma once

#include <cstdint>
#include <string_view>

#include "panekit/pstring.h"

enum class GiftKind : uint8_t {
    kShortAnswer,
    kNumerical,
    kTrueFalse,
    kMultipleChoice,
};

// What a test window shows; a question beyond these is refused with its reason.
constexpr int kGiftMaxQuestions = 100;
constexpr int kGiftMaxAnswers = 8;
// As many entries as a pick menu shows inside a test window.
constexpr int kGiftMaxChoices = 6;
constexpr int kGiftLineChars = 48;
constexpr int kGiftTextLines = 4;
constexpr int kGiftChoiceChars = 40;
constexpr int kGiftAnswerChars = 40;
constexpr int kGiftMaxRefusals = 8;

// An accepted number: low <= value <= high.
struct GiftRange {
    double low = 0;
    double high = 0;
};

struct GiftQuestion {
    // The file line (from 1) the question starts on.
    int32_t line = 0;
    GiftKind kind = GiftKind::kShortAnswer;
    PString title;
    PString text;
    // Short answer: the accepted texts; multiple choice: the choices in file order.
    uint8_t answerCount = 0;
    PString answers[kGiftMaxAnswers];
    // Multiple choice: bit i set when choice i is right.
    uint8_t rightChoices = 0;
    uint8_t rangeCount = 0;
    GiftRange ranges[kGiftMaxAnswers];
    // True/false: the statement's value.
    bool truth = false;
};

struct GiftRefusal {
    int32_t line = 0;
    PString reason;
};

// Why a whole file gave no test.
enum class GiftFileFault : uint8_t {
    kNone,
    kUnreadable,
    kTooLarge,
    kNotUtf8,
    kNoQuestions,
};

struct GiftTest {
    GiftFileFault fault = GiftFileFault::kNone;
    // The last part of the first $CATEGORY: path; empty when the file names none.
    PString title;
    int count = 0;
    GiftQuestion questions[kGiftMaxQuestions];
    // Questions refused or beyond kGiftMaxQuestions, and the first few reasons.
    int skipped = 0;
    int refusalCount = 0;
    GiftRefusal refusals[kGiftMaxRefusals];
    // kNotUtf8: the first line that is no UTF-8.
    int32_t faultLine = 0;
};

// The file's bytes (UTF-8, with or without its mark, any line end) into test.
void ReadGiftText(std::string_view bytes, GiftTest& test);
// The file through the platform's reader; kUnreadable when it cannot be opened or read.
void ReadGiftFile(const PString& name, GiftTest& test);

// A typed answer of a short-answer or numerical question: case does not count in words, and
// numbers take a decimal point or comma. Other kinds are never right here.
bool GiftAnswerRight(const PString& typed, const GiftQuestion& question);
// The number a pupil typed ("3,14", "-2", "1.5e3"); false for anything else.
bool ParseGiftNumber(std::string_view text, double& value);
// The accepted answer as a teacher hint or after a wrong answer shows it.
PString GiftAcceptedAnswer(const GiftQuestion& question);
// Text cut at blanks into lines of at most width characters (a longer word is cut); the number
// of lines, or -1 when it needs more than maxLines.
int WrapAtBlanks(const PString& text, int width, PString* lines, int maxLines);
// The question's text so, in lines of kGiftLineChars.
int GiftTextLines(const PString& text, PString (&lines)[kGiftTextLines]);
// The longest text a typed answer may have.
int GiftAnswerLength(const GiftQuestion& question);
