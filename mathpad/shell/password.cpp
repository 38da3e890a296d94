#include "mathpad/shell/password.h"

#include "mathpad/shell/shell.h"
#include "mathpad/shell/texts.h"
#include "panekit/field_setting.h"
#include "panekit/frames.h"
#include "panekit/inputline.h"
#include "panekit/mouse.h"
#include "panekit/text.h"

namespace {

constexpr int kPasswordMaxLen = 29;

InputPane PasswordInput;

bool HiddenFieldTakes(uint8_t byte) {
    return InputModeTakes(kInputHidden, byte);
}

const FieldSetting kPasswordSetting = {"MATHPAD_TEACHER_PASSWORD", kPasswordMaxLen,
                                       HiddenFieldTakes};

} // namespace

PString TeacherPassword() {
    // Read at each check, so a changed setting counts at once; one nobody could type is not
    // used, or teacher mode could never be reached.
    const char* problem = nullptr;
    PString setting = UsableFieldSetting(kPasswordSetting, problem);
    return setting.Empty() ? UnscrambledText(ScrambledText::TeacherPassword) : setting;
}

void ReportUnusablePasswordSetting() {
    ReportUnusableSetting("mathpad", kPasswordSetting);
}

uint8_t AskTeacherPassword(int x, int y) {
    PlacePane(x, y, 271, 104, bgi::RED, MainPane);
    ConfineMouse(x, y, 271, 104);
    UnfoldPane(MainPane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, "Hasło"_mz, MainPane);
    DrawRule(x + 5, y + 25, 261, MainPane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, MainPane);
    DrawText(x + 8, y + 33, "Podaj hasło:"_mz, MainPane);
    DrawWell(x + 8, y + 43, 248, 20, {}, MainPane);
    DrawRule(x + 7, y + 71, 256, MainPane);

    PString typed;
    InputDialog(typed, x + 12, y + 47, x + 61, x + 155, y + 75,
                {.maxLen = kPasswordMaxLen,
                 .backColor = bgi::WHITE,
                 .textColor = bgi::BLACK,
                 .mode = kInputHidden,
                 .cancelCaption = "&Anuluj"_mz},
                PasswordInput);
    // A cancelled entry is empty and must never count, whatever the setting holds.
    uint8_t right = !typed.Empty() && typed == TeacherPassword() ? 1 : 0;
    FillPane(bgi::BLACK, MainPane);
    return right;
}
