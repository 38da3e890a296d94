// The teacher password box both programs open: window, prompt and field; what differs
// between them (frame, texts, the line that reads the field) is passed in as data.
#pragma once

#include <cstdint>

#include "panekit/pane.h"
#include "panekit/pstring.h"
#include "panekit/teacher_password.h"

// Where the box puts its field and buttons, for the line that reads it.
struct PasswordFieldPlace {
    int x, y;
    int okX, cancelX, buttonsY;
    int maxLen;
};

struct PasswordBoxOptions {
    bgi::Color frameColor = bgi::BLACK;
    PString title = "Hasło"_mz;
    PString prompt = "Podaj hasło:"_mz;
    // A rule under the title bar.
    bool titleRule = false;
    // Offset of the OK button from the box's corner.
    int okOffset = 44;
    // Fill the box with colour 0 when it closes.
    bool eraseAfter = false;
    // Reads what is typed (empty when cancelled) without ever drawing it.
    void (*readField)(PString& typed, const PasswordFieldPlace& place, Pane& pane) = nullptr;
};

// 1 when the typed text opens teacher mode (TeacherPasswordRight), else 0; the typed text is
// wiped before it returns.
uint8_t AskPasswordBox(int x, int y, const PasswordBoxOptions& options,
                       const TeacherPasswordSetting& setting, const TeacherKey& key, Pane& pane);
