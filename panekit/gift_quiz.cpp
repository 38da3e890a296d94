// The teacher's own test from a GIFT file: question order, choices, messages and marking.
#include "panekit/gift_quiz.h"

#include <string>

#include "panekit/helpers.h"

namespace {

constexpr int kBoxLineChars = 42;
constexpr int kBoxLines = 3;

PString Number(int32_t n) {
    return PString(std::to_string(n));
}

PString RefusalLine(const GiftRefusal& refusal) {
    return "Wiersz "_mz + Number(refusal.line) + ": "_mz + refusal.reason;
}

// The box shows its message in lines of 42 characters: each paragraph starts a line and
// breaks at blanks; what does not fit three lines is left out.
struct BoxMessage {
    PString text;
    int lines = 0;

    void Add(const PString& paragraph) {
        PString wrapped[kBoxLines];
        const int count = WrapAtBlanks(paragraph, kBoxLineChars, wrapped, kBoxLines);
        for (int i = 0; i < (count < 0 ? kBoxLines : count) && lines < kBoxLines; ++i, ++lines) {
            PString line = wrapped[i];
            while (line.length < kBoxLineChars)
                line.Append(' ');
            text.Append(line);
        }
    }
};

int ChoiceCount(const GiftQuestion& question) {
    return question.kind == GiftKind::kTrueFalse ? 2 : question.answerCount;
}

} // namespace

void StartGiftRun(const GiftTest& test, GiftRun& run) {
    run = GiftRun();
    run.total = test.count < kGiftTestLength ? test.count : kGiftTestLength;
    // A random first question, then the file's order.
    run.next = test.count > 0 ? RandomBelow(test.count) : 0;
}

bool GiftRunFinished(const GiftRun& run) {
    return run.asked >= run.total;
}

const GiftQuestion& NextGiftQuestion(const GiftTest& test, GiftRun& run) {
    const int index = run.next < test.count ? run.next : 0;
    run.next = index + 1 >= test.count ? 0 : index + 1;
    return test.questions[index];
}

void ScoreGiftAnswer(bool right, GiftRun& run) {
    ScoreAnswer(right, run.score);
    ++run.asked;
}

void RefuseUntypeable(bool (*typeable)(uint8_t), GiftTest& test) {
    int kept = 0;
    for (int i = 0; i < test.count; ++i) {
        const GiftQuestion& q = test.questions[i];
        bool answerable = q.kind != GiftKind::kShortAnswer;
        for (int a = 0; a < q.answerCount && !answerable; ++a) {
            bool all = true;
            for (char c : q.answers[a].View())
                all = all && (c == '*' || typeable(static_cast<uint8_t>(c)));
            answerable = all;
        }
        if (!answerable) {
            ++test.skipped;
            if (test.refusalCount < kGiftMaxRefusals)
                test.refusals[test.refusalCount++] = {q.line,
                                                      "odpowiedź, której tu nie wpiszesz"_mz};
            continue;
        }
        if (kept != i) test.questions[kept] = q;
        ++kept;
    }
    test.count = kept;
    if (kept == 0 && test.fault == GiftFileFault::kNone) test.fault = GiftFileFault::kNoQuestions;
}

PString GiftTopic(const GiftTest& test) {
    return test.title.Empty() ? "Test nauczyciela"_mz : test.title;
}

PString GiftFaultMessage(const GiftTest& test, const PString& fileName) {
    BoxMessage message;
    switch (test.fault) {
    case GiftFileFault::kUnreadable:
        message.Add("Nie mogę odczytać pliku: "_mz + fileName);
        break;
    case GiftFileFault::kTooLarge:
        message.Add("Plik za duży: "_mz + fileName);
        message.Add("Najwyżej 1 MB pytań w jednym pliku."_mz);
        break;
    case GiftFileFault::kNotUtf8:
        message.Add("Plik nie jest zapisany w UTF-8: "_mz + fileName);
        message.Add("Wiersz "_mz + Number(test.faultLine) + "."_mz);
        break;
    case GiftFileFault::kNoQuestions:
        message.Add("Brak pytań do zadania: "_mz + fileName);
        if (test.refusalCount > 0) message.Add(RefusalLine(test.refusals[0]));
        break;
    case GiftFileFault::kNone:
        break;
    }
    return message.text;
}

PString GiftSkippedMessage(const GiftTest& test) {
    if (test.skipped == 0) return PString();
    BoxMessage message;
    message.Add("Pominięto pytań: "_mz + Number(test.skipped) + "."_mz);
    for (int i = 0; i < test.refusalCount; ++i)
        message.Add(RefusalLine(test.refusals[i]));
    return message.text;
}

int GiftChoiceMenuHeight(const GiftQuestion& question) {
    return 16 * ChoiceCount(question) + 9;
}

bool PickGiftChoice(int x, int y, const GiftQuestion& question, bool& right, PString& response,
                    MenuBox& menu) {
    const int count = ChoiceCount(question);
    uint8_t order[kGiftMaxChoices] = {0, 1, 2, 3, 4, 5};
    int width = 8;
    if (question.kind == GiftKind::kTrueFalse) {
        SetMenuItem(0, "&Prawda"_mz, menu);
        SetMenuItem(1, "&Fałsz"_mz, menu);
    } else {
        // The platform shuffles the choices too, so the right one is not always first.
        for (int i = count - 1; i > 0; --i) {
            const int j = RandomBelow(i + 1);
            const uint8_t swap = order[i];
            order[i] = order[j];
            order[j] = swap;
        }
        for (int i = 0; i < count; ++i) {
            PString entry("&");
            entry.Append(static_cast<char>('A' + i));
            entry.Append(". "_mz);
            entry.Append(question.answers[order[i]]);
            if (entry.length - 1 > width) width = entry.length - 1;
            SetMenuItem(i, entry, menu);
        }
    }
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::BLUE, menu);
    const MenuCode code = PickMenu(x, y, width, GiftChoiceMenuHeight(question),
                                   {.style = 0, .frameColor = bgi::BLACK}, PString(), menu);
    if (code == kMenuEscaped || code >= count) return false;
    if (question.kind == GiftKind::kTrueFalse) {
        right = (code == 0) == question.truth;
        response = code == 0 ? "Prawda"_mz : "Fałsz"_mz;
    } else {
        right = ((question.rightChoices >> order[code]) & 1) != 0;
        response = question.answers[order[code]];
    }
    return true;
}
