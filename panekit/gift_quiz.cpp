// The teacher's own test from a GIFT file: question order, choices, messages and marking.
#include "panekit/gift_quiz.h"

#include <string>

#include "panekit/helpers.h"

namespace {

constexpr int kBoxLineChars = 42;

PString Padded(const PString& text) {
    PString out = SubPString(text, 1, kBoxLineChars);
    while (out.length < kBoxLineChars) out.Append(' ');
    return out;
}

PString Number(int32_t n) {
    return PString(std::to_string(n));
}

PString SkippedLine(int skipped) {
    return "Pominięto pytań: "_mz + Number(skipped) + "."_mz;
}

PString RefusalLine(const GiftRefusal& refusal) {
    return "Wiersz "_mz + Number(refusal.line) + ": "_mz + refusal.reason;
}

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
            for (char c : q.answers[a].View()) all = all && (c == '*' || typeable(static_cast<uint8_t>(c)));
            answerable = all;
        }
        if (!answerable) {
            ++test.skipped;
            if (test.refusalCount < kGiftMaxRefusals)
                test.refusals[test.refusalCount++] = {q.line, "odpowiedź, której tu nie wpiszesz"_mz};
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
    switch (test.fault) {
    case GiftFileFault::kUnreadable:
        return Padded("Nie mogę odczytać pliku: "_mz + fileName);
    case GiftFileFault::kTooLarge:
        return Padded("Plik za duży: "_mz + fileName) + "Najwyżej 1 MB pytań w jednym pliku."_mz;
    case GiftFileFault::kNotUtf8:
        return Padded("Plik nie jest zapisany w UTF-8:"_mz) + Padded(fileName) +
               "Wiersz "_mz + Number(test.faultLine) + "."_mz;
    case GiftFileFault::kNoQuestions:
        if (test.refusalCount == 0) return Padded("Brak pytań w pliku: "_mz + fileName);
        return Padded("Brak pytań do zadania w pliku: "_mz + fileName) +
               Padded(SkippedLine(test.skipped)) + RefusalLine(test.refusals[0]);
    case GiftFileFault::kNone:
        break;
    }
    return PString();
}

PString GiftSkippedMessage(const GiftTest& test) {
    if (test.skipped == 0) return PString();
    PString message = Padded(SkippedLine(test.skipped));
    for (int i = 0; i < test.refusalCount && i < 2; ++i) {
        message.Append(i == 1 ? SubPString(RefusalLine(test.refusals[i]), 1, kBoxLineChars)
                              : Padded(RefusalLine(test.refusals[i])));
    }
    return message;
}

int GiftChoiceMenuHeight(const GiftQuestion& question) {
    return 16 * ChoiceCount(question) + 9;
}

bool PickGiftChoice(int x, int y, const GiftQuestion& question, bool& right, MenuBox& menu) {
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
    SetMenuColors(14, 15, 1, menu);
    const MenuCode code = PickMenu(0, 0, x, y, width, GiftChoiceMenuHeight(question), 0,
                                   PString(), menu);
    if (code == kMenuEscaped || code >= count) return false;
    right = question.kind == GiftKind::kTrueFalse
                ? (code == 0) == question.truth
                : ((question.rightChoices >> order[code]) & 1) != 0;
    return true;
}
