#include <cstdio>
#include <cstdlib>
#include <string>

#include "chempad/elements/table_screen.h"
#include "chempad/quizzes/compounds_quiz.h"
#include "chempad/quizzes/quizzes_menu.h"
#include "chempad/quizzes/symbols_quiz.h"
#include "chempad/quizzes/teacher_quiz.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/data_places.h"
#include "chempad/shell/kit_texts.h"
#include "chempad/shell/shell_parts.h"
#include "chempad/shell/texts.h"
#include "panekit/mouse.h"
#include "panekit/platform/file_read.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/harness.h"
#include "panekit/platform/system.h"
#include "panekit/screen.h"
#include "panekit/smallboxes.h"

uint8_t TeacherMode = 0;
Pane MainPane;
MenuBox MainMenuBox;
PString TableBanner;
ToolRecord ChemTools;

namespace {

// The folder of the stroke fonts and the graphics driver, looked up like the data files.
constexpr const char* kDataFolder = "DATA";
constexpr const char* kFontNames[10] = {"TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                        "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};
// A font file that cannot be opened or read: an input/output error, as the runtime gives.
constexpr int kFontFileExitCode = 5;
constexpr int kFontRefusedExitCode = 1;
// As for any other bad option.
constexpr int kBadTestNameExitCode = 2;
const PString kTestFileName = "CH-TEST.PTC"_mz;

// The registered fonts keep pointing into this block for the whole run.
constexpr long kFontArenaBytes = 256 * 1024;
alignas(8) unsigned char fontArena[kFontArenaBytes];

void ShowWaitText(const PString& scrambledTitle) {
    PString title;
    title.Append("   ");
    title.Append(UnscrambleEveryByte(scrambledTitle));
    for (int i = 0; i < 66; ++i)
        title.Append(' ');
    dos::ConsoleClear();
    dos::ConsoleBackColor(1);
    dos::ConsoleTextColor(15);
    dos::ConsoleWrite(title.View());
    dos::ConsoleBackColor(0);
    dos::ConsoleTextColor(7);
    dos::ConsoleWriteLine("");
    dos::ConsoleWriteLine("");
    dos::ConsoleWrite("Poczekaj...");
}

const char* FontFailureText(dos::ReadFailure failure) {
    switch (failure) {
    case dos::ReadFailure::kMissing:
        return "no such file";
    case dos::ReadFailure::kNotRegular:
        return "not a regular file";
    case dos::ReadFailure::kNoPermission:
        return "no read permission";
    default:
        return "read error or too large";
    }
}

void LoadStrokeFonts(const char* folder) {
    long used = 0;
    for (const char* name : kFontNames) {
        char relative[64];
        std::snprintf(relative, sizeof relative, "%s/%s.CHR", folder, name);
        const std::string path(DataFileToRead(PString(relative)).View());
        long read = 0;
        const dos::ReadFailure failure =
            dos::ReadRegularFile(path.c_str(), fontArena + used, kFontArenaBytes - used, read);
        if (failure != dos::ReadFailure::kNone) {
            std::fprintf(stderr, "chempad: cannot read the font file %s: %s\n", path.c_str(),
                         FontFailureText(failure));
            dos::Halt(kFontFileExitCode);
        }
        if (bgi::registerbgifont(fontArena + used, read) < 0) {
            dos::ConsoleWriteLine("** ERROR **");
            dos::Halt(kFontRefusedExitCode);
        }
        used += (read + 7) & ~7L;
    }
}

// chempad cannot be used without a mouse.
void RequireMouse(int x, int y) {
    MouseReset();
    if (MousePresent) return;
    ShowWarningBox(x, y, bgi::BLACK, kLeaveDrawn, "Uwaga!"_mz, "Brak sterownika do myszy !!"_mz,
                   MainPane);
    ShutdownScreen();
}

} // namespace

void StartChemistry() {
    const char* test = platform::Options().startTest;
    if (test && !IsGradedTestName(test)) {
        std::fprintf(stderr, "chempad: --test wants %s, %s or %s, not \"%s\"\n", kSymbolsTestName,
                     kCompoundsTestName, kTeacherTestName, test);
        std::exit(kBadTestNameExitCode);
    }
    SetProgramTexts(ChempadKitTexts());
    SetInputLineRules(ChempadInputLineRules());
    FindTeacherPassword();
    TeacherMode = 0;
    ShowWaitText(ScrambledChemText(ChemText::Title));
    TableBanner = ScrambledChemText(ChemText::Banner);
    LoadStrokeFonts(kDataFolder);
    dos::ConsoleWriteLine("OK");

    StartGraphics(kDataFolder, MainPane);
    InitMouse();
    ClearScreen(MainPane);
    ShowChemSplash(66, 66);
    SetOverflowText("Zakres!!"_mz, ChemTools);
    SetToolInputColor(bgi::RED, ChemTools);
    ShowTableScreen(UnscrambleKeepingBlanks(TableBanner), Table);
    RequireMouse(143, 143);
    SaveTableArea(99, 99, 499, 255, Table);
    // A learning platform's package starts in its test, past the greeting.
    if (!test) PressAnyKeyBox(99, 121, bgi::BLACK);
    DrawRibbon(Table);
    RestoreTable();
    RemoveStaleTemporaryFiles();
    CheckDataFiles(143, 143);
    ShowTeacherLockBox(143, 143);
    if (test) {
        RunGradedTest(test, kTestFileName);
        RestoreTable();
    }
    MainLoop();
}

void RestoreTable() {
    PutTableArea(99, 99, Table);
    // Takes a fresh background under the cursor, so the next hide leaves the table as it is.
    ShowMouse();
    HideMouse();
    MouseFullScreen();
}
