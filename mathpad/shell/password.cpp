#include "mathpad/shell/password.h"

#include "mathpad/shell/shell.h"
#include "mathpad/shell/texts.h"
#include "panekit/inputline.h"
#include "panekit/password_box.h"
#include "panekit/screen.h"
#include "panekit/teacher_password.h"

namespace {

InputPane PasswordInput;
TeacherKey Key;

bool HiddenFieldTakes(uint8_t byte) {
    return InputModeTakes(kInputHidden, byte);
}

PString ShippedPassword() {
    return UnscrambledText(ScrambledText::TeacherPassword);
}

const TeacherPasswordSetting kSetting = {
    "mathpad", {"MATHPAD_TEACHER_PASSWORD", 29, HiddenFieldTakes}, ShippedPassword};

// The kit's input line in its hidden mode: asterisks stand for what is typed.
void ReadHiddenField(PString& typed, const PasswordFieldPlace& place, Pane&) {
    InputDialog(typed, place.x, place.y, place.okX, place.cancelX, place.buttonsY,
                {.maxLen = place.maxLen,
                 .backColor = bgi::WHITE,
                 .textColor = bgi::BLACK,
                 .mode = kInputHidden,
                 .cancelCaption = "&Anuluj"_mz},
                PasswordInput);
}

} // namespace

void FindTeacherPassword() {
    LoadTeacherPassword(kSetting, Key);
}

void ShowTeacherLockBox() {
    if (Key.lock == TeacherLock::kOpen) return;
    ShowTeacherLock(109, 187, Key, MainPane);
    ClearScreen(MainPane);
}

uint8_t AskTeacherPassword(int x, int y) {
    PasswordBoxOptions options;
    options.frameColor = bgi::RED;
    options.titleRule = true;
    options.okOffset = 61;
    options.eraseAfter = true;
    options.readField = ReadHiddenField;
    return AskPasswordBox(x, y, options, kSetting, Key, MainPane);
}

int SetTeacherPassword() {
    return SetTeacherPasswordCommand(kSetting);
}
