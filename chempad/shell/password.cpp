#include "chempad/extras/polish_input.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/shell_parts.h"
#include "chempad/shell/texts.h"
#include "panekit/field_setting.h"
#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

constexpr int kPasswordMaxLen = 29;
// Text and field share the colour, so nothing typed shows (only the caret blinks).
constexpr bgi::Color kFieldColor = bgi::WHITE;

const FieldSetting kPasswordSetting = {"CHEMPAD_TEACHER_PASSWORD", kPasswordMaxLen,
                                       PolishInputLineTakes};

} // namespace

PString TeacherPassword() {
    // Read at each check, so a changed setting counts at once; one nobody could type is not
    // used, or teacher mode could never be reached.
    const char* problem = nullptr;
    PString setting = UsableFieldSetting(kPasswordSetting, problem);
    return setting.Empty() ? UnscrambledChemText(ChemText::TeacherPassword) : setting;
}

void ReportUnusablePasswordSetting() {
    ReportUnusableSetting("chempad", kPasswordSetting);
}

uint8_t AskTeacherPassword(int x, int y) {
    PlacePane(x, y, 271, 104, bgi::BLACK, MainPane);
    ConfineMouse(x, y, 271, 104);
    UnfoldPane(MainPane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, "Hasło"_mz, MainPane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, MainPane);
    DrawText(x + 8, y + 33, "Podaj hasło:"_mz, MainPane);
    DrawWell(x + 8, y + 43, 248, 20, {.fillColor = kFieldColor}, MainPane);
    DrawRule(x + 7, y + 71, 256, MainPane);

    PString typed;
    PolishInputLine(typed, x + 12, y + 47, x + 44, x + 155, y + 75,
                    {.maxLen = kPasswordMaxLen, .backColor = kFieldColor, .textColor = kFieldColor},
                    MainPane);
    // A cancelled entry is empty and must never count, whatever the setting holds.
    return !typed.Empty() && typed == TeacherPassword() ? 1 : 0;
}
