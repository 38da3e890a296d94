#include "panekit/password_box.h"

#include <cstring>

#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 271;
constexpr int kHeight = 104;
constexpr int kMaxLen = 29;
constexpr bgi::Color kFieldColor = bgi::WHITE;

} // namespace

uint8_t AskPasswordBox(int x, int y, const PasswordBoxOptions& options,
                       const TeacherPasswordSetting& setting, const TeacherKey& key, Pane& pane) {
    PlacePane(x, y, kWidth, kHeight, options.frameColor, pane);
    ConfineMouse(x, y, kWidth, kHeight);
    UnfoldPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, options.title, pane);
    if (options.titleRule) DrawRule(x + 5, y + 25, 261, pane);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
    DrawText(x + 8, y + 33, options.prompt, pane);
    DrawWell(x + 8, y + 43, 248, 20, {.fillColor = kFieldColor}, pane);
    DrawRule(x + 7, y + 71, 256, pane);

    PString typed;
    if (options.readField)
        options.readField(typed, {x + 12, y + 47, x + options.okOffset, x + 155, y + 75, kMaxLen},
                          pane);
    const uint8_t right = TeacherPasswordRight(typed, setting, key) ? 1 : 0;
    explicit_bzero(typed.chars, sizeof typed.chars);
    if (options.eraseAfter) FillPane(bgi::BLACK, pane);
    return right;
}
