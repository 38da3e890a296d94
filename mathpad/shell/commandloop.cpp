#include "mathpad/calc/constants.h"
#include "mathpad/calc/hidden_menu.h"
#include "mathpad/geometry/calc_menus.h"
#include "mathpad/geometry/geometry_menus.h"
#include "mathpad/shell/password.h"
#include "mathpad/shell/shell.h"
#include "mathpad/shell/texts.h"
#include "mathpad/trig/trig_menu.h"
#include "mathpad/trig/trig_table.h"
#include "panekit/mouse.h"
#include "panekit/platform/harness.h"
#include "panekit/smallboxes.h"
#include "panekit/sysinfo.h"

namespace {

const PString kSidebarCaptions[8] = {
    "&About..."_mz,       "&Stałe..."_mz, "T&rygonometria..."_mz, "&Geometria..."_mz,
    "&Tablica Sin..."_mz, "Wz&ory..."_mz, "&Zadania..."_mz,       "&Wyjście"_mz,
};

void AskToLeave() {
    HideMouse();
    AskFarewell(
        133, 133, bgi::LIGHTRED, bgi::BLACK,
        {.title = "Do widzenia"_mz, .question = "Czy jesteś pewien ?"_mz, .noCaption = "&Nie"_mz},
        DialogPane);
}

void ShowAbout() {
    ShowAboutBox(133, 133, bgi::LIGHTBLUE, bgi::BLACK,
                 {.heading = UnscrambledText(ScrambledText::AboutHeading),
                  .lineB = UnscrambledText(ScrambledText::AboutLineB),
                  .versionPart = UnscrambledText(ScrambledText::AboutVersion),
                  .lineD = UnscrambledText(ScrambledText::AboutLineD)},
                 DialogPane);
}

} // namespace

void CommandLoop() {
    // A learning platform's package starts the program in one of its tests.
    if (const char* test = platform::Options().startTest) RunGradedTest(test, kSidebarCaptions);
    for (;;) {
        switch (SidebarMenu(kSidebarCaptions)) {
        case kSidebarLeave:
            AskToLeave();
            break;
        case kSidebarAbout:
            ShowAbout();
            break;
        case kSidebarGeometry:
            RunGeometryCommand(kSidebarCaptions);
            break;
        case kSidebarConstants:
            ShowConstants(66, 2, bgi::BLUE, bgi::BLACK, "Stałe"_mz, CalcWindow);
            break;
        case kSidebarTrigonometry:
            RunTrigCommand();
            break;
        case kSidebarSinTable:
            RunTablesCommand(kSidebarCaptions);
            break;
        case kSidebarFormulas:
            RunFormulasCommand(kSidebarCaptions);
            break;
        case kSidebarExercises:
            RunExercisesCommand(kSidebarCaptions);
            break;
        case kSidebarDateTime:
            RunDateTimeDialog(PString("Date & Time"), PString(), PString(), PString(), PString(),
                              DateTimeBox);
            break;
        case kSidebarAverage:
            RunAverageCommand();
            break;
        case kSidebarExtraCalculators:
            RunHiddenCalcCommand();
            break;
        case kSidebarSystemInfo:
            RunSystemInfo(144, 42, bgi::LIGHTBLUE, bgi::BLACK, DialogPane);
            break;
        case kSidebarPassword:
            TeacherMode = AskTeacherPassword(99, 44);
            break;
        default:
            // Ctrl+J and keys that name no command do nothing.
            break;
        }
    }
}
