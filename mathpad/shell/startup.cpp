#include <cstdio>
#include <cstdlib>

#include "mathpad/geometry/calc_menus.h"
#include "mathpad/quizzes/formula_quiz.h"
#include "mathpad/quizzes/problem_quiz.h"
#include "mathpad/quizzes/teacher_quiz.h"
#include "mathpad/shell/kit_texts.h"
#include "mathpad/shell/password.h"
#include "mathpad/shell/shell.h"
#include "mathpad/shell/texts.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/pictures.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/harness.h"
#include "panekit/platform/system.h"
#include "panekit/screen.h"
#include "panekit/text.h"

uint8_t TeacherMode = 0;
Pane MainPane;
Pane DialogPane;
ClockRecord DateTimeBox;

namespace {
// No driver files are needed; the setting is kept for the device's interface.
constexpr const char* kGraphicsDriverDir = "";
// As for any other bad option.
constexpr int kBadTestNameExitCode = 2;
} // namespace

void StartMathpad() {
    const char* test = platform::Options().startTest;
    if (test && !IsGradedTestName(test)) {
        std::fprintf(stderr, "mathpad: --test wants %s, %s or %s, not \"%s\"\n", kFormulaTestName,
                     kProblemTestName, kTeacherTestName, test);
        std::exit(kBadTestNameExitCode);
    }
    SetProgramTexts(MathpadKitTexts());
    FindTeacherPassword();
    TeacherMode = 0;
    StartGraphics(kGraphicsDriverDir, MainPane);
    ShowSplash();
    dos::Delay(1111);
    ClearScreen(MainPane);
    InitMouse();
    ClearScreen(MainPane);
    ShowTeacherLockBox();
    CommandLoop();
}

void ShowSplash() {
    PString credit1 = UnscrambledText(ScrambledText::Credit1);
    PString credit2 = UnscrambledText(ScrambledText::Credit2);
    PString credit3 = UnscrambledText(ScrambledText::Credit3);
    bgi::cleardevice();
    bgi::setbkcolor(bgi::BLACK);

    bgi::setfillstyle(bgi::INTERLEAVE_FILL, bgi::LIGHTGRAY);
    bgi::bar(60, 60, 571, 384);

    PlacePane(66, 66, 499, 311, bgi::LIGHTRED, MainPane);
    DrawPane(MainPane);
    PlaceGroup(77, 77, 477, 288, MainPane);
    DrawGroup(MainPane);

    SetTextStyle(bgi::TRIPLEX_FONT, 0, 3, MainPane);
    ShadowText(306, 323, bgi::RED, credit1, MainPane);
    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, MainPane);
    ShadowText(334, 267, bgi::WHITE, credit2, MainPane);
    ShadowText(354, 284, bgi::WHITE, credit3, MainPane);

    DrawSmiley(177, 295, bgi::BLACK, MainPane);

    PString title = UnscrambledText(ScrambledText::Title);
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 8, MainPane);
    for (int i = 0; i <= 15; ++i)
        ShadowText(88 + i, 88 - i, bgi::BLUE, title, MainPane);

    PString subtitle = UnscrambledText(ScrambledText::Subtitle);
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 4, MainPane);
    for (int i = 0; i <= 2; ++i)
        ShadowText(154 + i, 199 - i, bgi::BLUE, subtitle, MainPane);
}
