// "CH-TEST.PTC": the compounds test run on any file, with a few answers typed, as pupil and
// as teacher.
#include "chempad/quizzes/compounds_quiz.h"
#include "chempad/shell/chem_shell.h"
#include "fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzSession(true);
    if (size == 0) return 0;
    EmptyFuzzFolder();
    WriteFuzzFile("CH-TEST.PTC", data + 1, size - 1);
    StartFuzzInput();
    TeacherMode = data[0] & 1;
    QueueFuzzInput("type AlCl3\nkey Enter\nkey Enter\ntype x\nkey Enter\nkey Enter\n"
                   "type KI\nkey Enter\nkey Enter\nkey Esc\nkey Enter\n");
    CompoundsTest(99, 99);
    return 0;
}
