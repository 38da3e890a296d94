// "CH-TEST.GIFT": the GIFT reader on any bytes, every kept question marked, shown and cut into
// lines, the messages built; then chempad's teacher test on the same file with a few answers
// typed and picked, as pupil and as teacher.
#include "chempad/quizzes/teacher_quiz.h"
#include "chempad/shell/chem_shell.h"
#include "fuzz/fuzz_session.h"
#include "panekit/gift_quiz.h"
#include "panekit/gift_reader.h"

namespace {

GiftTest test;

void MarkEveryQuestion() {
    const PString typed[] = {PString(), "3,14"_mz, "Tlen"_mz, PString(std::string(255, '9')),
                             "-1e999"_mz};
    for (int i = 0; i < test.count; ++i) {
        const GiftQuestion& q = test.questions[i];
        for (const PString& t : typed)
            GiftAnswerRight(t, q);
        GiftAnswerRight(GiftAcceptedAnswer(q), q);
        for (int a = 0; a < q.answerCount; ++a)
            GiftAnswerRight(q.answers[a], q);
        PString lines[kGiftTextLines];
        if (GiftTextLines(q.text, lines) < 0) __builtin_trap();
        GiftAnswerLength(q);
    }
    GiftSkippedMessage(test);
    GiftFaultMessage(test, "CH-TEST.GIFT"_mz);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzSession(true);
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    ReadGiftText(bytes, test);
    if (test.count > kGiftMaxQuestions || test.refusalCount > kGiftMaxRefusals) __builtin_trap();
    MarkEveryQuestion();
    // The whole test only now and then: it is far slower than the reader.
    if ((data[0] & 6) != 0) return 0;
    EmptyFuzzFolder();
    WriteFuzzFile("CH-TEST.GIFT", data + 1, size - 1);
    StartFuzzInput();
    TeacherMode = data[0] & 1;
    QueueFuzzInput("key Enter\ntype 3,14\nkey Enter\nkey a\nkey p\ntype x\nkey Enter\nkey b\n"
                   "key f\nkey Enter\nkey Esc\nkey Enter\n");
    TeacherTest(99, 99, "CH-TEST.GIFT"_mz);
    return 0;
}
