// The small "Testy" menu that leads to the two graded tests.
#include "chempad/quizzes/quizzes_menu.h"

#include <string_view>


#include "chempad/shell/chem_shell.h"
#include "chempad/quizzes/compounds_quiz.h"
#include "chempad/quizzes/symbols_quiz.h"
#include "panekit/pickmenu.h"
#include "panekit/smallboxes.h"

namespace {

// The information box cuts it into 42-character lines: a heading and two indented rules.
const PString kSymbolRules = "Symbole chemiczne piszemy następująco:        "
                             "- pierwasza litera jest duża,             "
                             "- druga jest mała."_mz;

} // namespace

void TestsMenu(int x, int y, uint8_t tall, const PString& testFile) {
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::BLUE, MainMenuBox);
    SetMenuItem(0, "Po&lskie..."_mz, MainMenuBox);
    SetMenuItem(1, "&Związki..."_mz, MainMenuBox);
    const MenuCode code =
        PickMenu(x, y, 11, tall == 1 ? 69 : 41, {.style = tall, .frameColor = bgi::BLACK}, "Testy"_mz, MainMenuBox);
    if (code == 0) RunGradedTest(kSymbolsTestName, testFile);
    if (code == 1) RunGradedTest(kCompoundsTestName, testFile);
}

bool IsGradedTestName(const char* name) {
    const std::string_view test = name;
    return test == kSymbolsTestName || test == kCompoundsTestName;
}

void RunGradedTest(const char* name, const PString& testFile) {
    const std::string_view test = name;
    if (test == kSymbolsTestName) {
        ShowInformationBox(99, 99, bgi::BLACK, kLeaveDrawn, "Komunikat!"_mz, kSymbolRules, MainPane);
        SymbolsTest(99, 99);
    } else if (test == kCompoundsTestName) {
        if (FileExists(testFile))
            CompoundsTest(99, 99);
        else
            MissingFileBox(121, 198, "Nie ma pliku: CH-TEST.PTC"_mz);
    }
}
