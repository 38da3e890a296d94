// The small "Testy" menu that leads to the graded tests.
#include "chempad/quizzes/quizzes_menu.h"

#include <string_view>

#include "chempad/quizzes/compounds_quiz.h"
#include "chempad/quizzes/symbols_quiz.h"
#include "chempad/quizzes/teacher_quiz.h"
#include "chempad/shell/chem_shell.h"
#include "panekit/pickmenu.h"
#include "panekit/smallboxes.h"

namespace {

// The information box cuts it into 42-character lines: a heading and two indented rules.
const PString kSymbolRules = "Symbole chemiczne piszemy następująco:        "
                             "- pierwasza litera jest duża,             "
                             "- druga jest mała."_mz;

} // namespace

void TestsMenu(int x, int y, uint8_t tall, const PString& testFile) {
    enum TestsEntry : MenuCode { kSymbols = 0, kCompounds = 1, kTeacherTest = 2 };
    // The teacher's own test joins the menu only while its file is there.
    const PString teacherFile = TeacherTestFile();
    const bool withTeacherTest = !teacherFile.Empty();
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::BLUE, MainMenuBox);
    SetMenuItem(kSymbols, "Po&lskie..."_mz, MainMenuBox);
    SetMenuItem(kCompounds, "&Związki..."_mz, MainMenuBox);
    if (withTeacherTest) SetMenuItem(kTeacherTest, "Test &nauczyciela..."_mz, MainMenuBox);
    const int extraRows = withTeacherTest ? 16 : 0;
    const MenuCode code =
        PickMenu(x, y, withTeacherTest ? 19 : 11, (tall == 1 ? 69 : 41) + extraRows,
                 {.style = tall, .frameColor = bgi::BLACK}, "Testy"_mz, MainMenuBox);
    if (code == kSymbols) RunGradedTest(kSymbolsTestName, testFile);
    if (code == kCompounds) RunGradedTest(kCompoundsTestName, testFile);
    if (code == kTeacherTest && withTeacherTest) RunGradedTest(kTeacherTestName, testFile);
}

bool IsGradedTestName(const char* name) {
    const std::string_view test = name;
    return test == kSymbolsTestName || test == kCompoundsTestName || test == kTeacherTestName;
}

void RunGradedTest(const char* name, const PString& testFile) {
    const std::string_view test = name;
    if (test == kSymbolsTestName) {
        ShowInformationBox(99, 99, bgi::BLACK, kLeaveDrawn, "Komunikat!"_mz, kSymbolRules,
                           MainPane);
        SymbolsTest(99, 99);
    } else if (test == kTeacherTestName) {
        const PString teacherFile = TeacherTestFile();
        if (!teacherFile.Empty())
            TeacherTest(99, 99, teacherFile);
        else
            MissingFileBox(121, 198, "Nie ma pliku: CH-TEST.GIFT"_mz);
    } else if (test == kCompoundsTestName) {
        if (FileExists(testFile))
            CompoundsTest(99, 99);
        else
            MissingFileBox(121, 198, "Nie ma pliku: CH-TEST.PTC"_mz);
    }
}
