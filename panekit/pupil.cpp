// An empty name asks again: the log's lines must say whose they are.
#include "panekit/pupil.h"

#include <cstdlib>

#include "panekit/frames.h"
#include "panekit/inputline.h"
#include "panekit/mouse.h"
#include "panekit/results_log.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 374;
constexpr int kHeight = 150;
// The input line's field, 12 pixels high.
constexpr int kFieldHeight = 12;

Pupil pupil;
bool settingRead = false;
InputPane pupilInput;

PString Trimmed(const PString& text) {
    int first = 1, last = text.length;
    while (first <= last && text.At(first) == ' ')
        ++first;
    while (last >= first && text.At(last) == ' ')
        --last;
    return SubPString(text, first, last - first + 1);
}

void ReadSettingOnce() {
    if (settingRead) return;
    settingRead = true;
    const char* setting = std::getenv("TUTOR_PUPIL");
    Pupil given;
    if (setting && ParsePupilSetting(setting, given)) pupil = given;
}

// false on Esc; the text as typed, blanks around it dropped.
bool AskLine(int x, int y, int maxLen, PString& out, Pane& pane) {
    InputDialog(out, x, y, pane.x + 99, pane.x + 199, pane.y + 118,
                {.maxLen = maxLen,
                 .backColor = bgi::WHITE,
                 .textColor = bgi::BLACK,
                 .mode = kInputPolishText,
                 .cancelCaption = "&Anuluj"_mz},
                pupilInput);
    if (InputCancelled(pupilInput)) return false;
    out = Trimmed(out);
    return true;
}

} // namespace

bool ParsePupilSetting(std::string_view text, Pupil& out) {
    const size_t semicolon = text.rfind(';');
    const std::string_view name = text.substr(0, semicolon);
    const std::string_view form =
        semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
    out.name = Trimmed(SubPString(Trimmed(PStringFromUtf8(name)), 1, kPupilNameChars));
    out.form = Trimmed(SubPString(Trimmed(PStringFromUtf8(form)), 1, kPupilFormChars));
    return !out.name.Empty();
}

const Pupil& CurrentPupil() {
    ReadSettingOnce();
    return pupil;
}

bool AskPupilOnce(int x, int y, bgi::Color closeColor, Pane& pane) {
    if (!ResultsRecorded() || !CurrentPupil().name.Empty()) return true;
    OpenPane(0, x, y, kWidth, kHeight, {}, "Uczeń"_mz, pane);
    ConfineMouse(x, y, kWidth, kHeight);
    DrawRule(x + 5, y + 110, kWidth - 10, pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    DrawText(x + 14, y + 40, "Imię i nazwisko:"_mz, pane);
    DrawText(x + 14, y + 78, "Klasa:"_mz, pane);
    Pupil typed;
    bool asked = true;
    while (asked && typed.name.Empty())
        asked = AskLine(x + 14, y + 54, kPupilNameChars, typed.name, pane);
    if (asked) {
        // The name's field as it stands, without the caret that moves on to the class.
        HideMouse();
        FillBox(x + 14, y + 54, 8 * kPupilNameChars + 8, kFieldHeight, bgi::WHITE, pane);
        DrawText(x + 16, y + 56, typed.name, pane);
        ShowMouse();
        asked = AskLine(x + 70, y + 76, kPupilFormChars, typed.form, pane);
    }
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
    MouseFullScreen();
    if (!asked) return false;
    pupil = typed;
    return true;
}
