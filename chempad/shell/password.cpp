#include "chempad/extras/polish_input.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/shell_parts.h"
#include "chempad/shell/texts.h"
#include "panekit/password_box.h"
#include "panekit/teacher_password.h"

namespace {

TeacherKey Key;

PString ShippedPassword() {
    return UnscrambledChemText(ChemText::TeacherPassword);
}

const TeacherPasswordSetting kSetting = {
    "chempad", {"CHEMPAD_TEACHER_PASSWORD", 29, PolishInputLineTakes}, ShippedPassword};

// Text and field share the colour, so nothing typed shows (only the caret blinks).
void ReadInvisibleField(PString& typed, const PasswordFieldPlace& place, Pane& pane) {
    constexpr bgi::Color kFieldColor = bgi::WHITE;
    PolishInputLine(typed, place.x, place.y, place.okX, place.cancelX, place.buttonsY,
                    {.maxLen = place.maxLen, .backColor = kFieldColor, .textColor = kFieldColor},
                    pane);
}

} // namespace

void FindTeacherPassword() {
    LoadTeacherPassword(kSetting, Key);
}

void ShowTeacherLockBox(int x, int y) {
    if (Key.lock == TeacherLock::kOpen) return;
    ShowTeacherLock(x, y, Key, MainPane);
    RestoreTable();
}

uint8_t AskTeacherPassword(int x, int y) {
    PasswordBoxOptions options;
    options.readField = ReadInvisibleField;
    return AskPasswordBox(x, y, options, kSetting, Key, MainPane);
}

int SetTeacherPassword() {
    return SetTeacherPasswordCommand(kSetting);
}
