#include "chempad/elements/topic_window.h"
#include "chempad/extras/bonds_browser.h"
#include "chempad/extras/chem_constants.h"
#include "chempad/quizzes/quizzes_menu.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/extra_menu.h"
#include "chempad/shell/help.h"
#include "chempad/shell/shell_parts.h"
#include "chempad/shell/texts.h"
#include "panekit/keys.h"
#include "panekit/mouse.h"
#include "panekit/pickmenu.h"
#include "panekit/screen.h"
#include "panekit/smallboxes.h"

namespace {

const PString kInfoFile = "CH-INFO.PTC"_mz;
const PString kTestFile = "CH-TEST.PTC"_mz;

struct MenuItem {
    PString caption;
    // Refused with the missing-file warning while the information file is absent.
    uint8_t needsInfoFile;
};

constexpr MenuItem kItems[13] = {
    {"&About...        Ctrl+A"_mz, 0},
    {"&Temperatura...  Ctrl+T"_mz, 0},
    {"Pie&rwiastki...  F9"_mz, 1},
    {"&Słowniczek...   Ctrl+V"_mz, 1},
    {"&Definicje...    Ctrl+D"_mz, 1},
    {"Test&y...        Ctrl+G"_mz, 0},
    {"&Informacja...   Ctrl+I"_mz, 0},
    {"Pomo&c           F1"_mz, 0},
    {"&Znajdż          Ctrl+F"_mz, 1},
    {"Dodatkowe &menu  F8"_mz, 1},
    {"Stał&e..."_mz, 0},
    {"Wiąza&nia"_mz, 0},
    {"&Wyjście         Ctrl+X"_mz, 0},
};

} // namespace

void AskToLeave() {
    AskFarewell(154, 165, bgi::BLACK, bgi::LIGHTGRAY,
                {.title = "Do widzenia!"_mz,
                 .question = "Czy jesteś pewien ?"_mz,
                 .okCaption = "&Tak"_mz,
                 .noCaption = "&Nie"_mz},
                MainPane);
}

void ShowChemAbout() {
    ShowAboutBox(99, 99, bgi::BLACK, bgi::LIGHTGRAY,
                 {.title = UnscrambledChemText(ChemText::AboutTitle),
                  .heading = UnscrambledChemText(ChemText::AboutHeading),
                  .lineB = UnscrambledChemText(ChemText::AboutLineB),
                  .versionPart = UnscrambledChemText(ChemText::AboutVersion),
                  .lineC = UnscrambledChemText(ChemText::AboutLineC),
                  .lineD = UnscrambledChemText(ChemText::AboutLineD)},
                 MainPane);
}

void ShowTemperature(int x, int y) {
    SetLockKeys(0, 0, 1, 0, MainPane);
    RunTemperatureDialog(x, y, bgi::BLACK, bgi::LIGHTGRAY, "Temperatura"_mz, "&Anuluj"_mz,
                         ChemTools);
}

void MainMenu(int x, int y) {
    const uint8_t infoPresent = FileExists(kInfoFile);
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::BLUE, MainMenuBox);
    for (int i = 0; i < 13; ++i)
        SetMenuItem(i, kItems[i].caption, MainMenuBox);
    const MenuCode code = PickMenu(x, y, 22, 220, {.style = 3, .frameColor = bgi::BLACK},
                                   UnscrambledChemText(ChemText::Title), MainMenuBox);
    if (code == kMenuEscaped || code > 12) return;
    if (kItems[code].needsInfoFile && !infoPresent) {
        MissingFileBox(143, 143, "Brakuje pliku: CH-INFO.PTC"_mz);
        return;
    }
    switch (code) {
    case 0:
        ShowChemAbout();
        break;
    case 1:
        ShowTemperature(99, 99);
        break;
    case 2:
        ShowElementIndex();
        break;
    case 3:
        ShowDictionary();
        break;
    case 4:
        ShowDefinitions();
        break;
    case 5:
        TestsMenu(x + 111, y + 102, 0, kTestFile);
        break;
    case 6:
        ShowInformation(x, y - 33);
        break;
    case 7:
        ShowHelp(99, 99);
        break;
    case 8:
        SearchTopics("Szukaj!"_mz);
        break;
    case 9:
        ExtraMenu(99, 99);
        break;
    case 10:
        ShowChemConstants(99, 99);
        break;
    case 11:
        HideMouse();
        BondsBrowser(99, 99);
        break;
    case 12:
        ShutdownScreen();
    default:
        break;
    }
}
