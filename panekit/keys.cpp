#include "panekit/keys.h"

#include "panekit/platform/system.h"
#include "panekit/text.h"

namespace {

void WaitForKey() {
    while (!dos::KeyPressed()) {
    }
}

} // namespace

int ReadKeyCode() {
    WaitForKey();
    uint8_t ch = dos::ReadKey();
    if (ch != 0) return ch;
    return ExtendedKey(dos::ReadKey());
}

int ReadKeyUpper() {
    WaitForKey();
    uint8_t ch = UpCaseChar(dos::ReadKey());
    if (ch != 0) return ch;
    return dos::ReadKey();
}

uint8_t UpCaseChar(uint8_t ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<uint8_t>(ch - 32) : ch;
}

void UpperText(PString& out, const PString& text) {
    out = text;
    for (int i = 0; i < out.length; ++i)
        out.chars[i] = static_cast<char>(UpCaseChar(static_cast<uint8_t>(out.chars[i])));
}

uint8_t IsHotKey(const PString& caption, int key, Pane& pane) {
    (void)pane;
    PString upper;
    UpperText(upper, caption);
    char needle[2] = {'&', static_cast<char>(key)};
    return upper.View().find(std::string_view(needle, 2)) != std::string_view::npos ? 1 : 0;
}

int HotKeyCode(const PString& caption, int key, Pane& pane) {
    return IsHotKey(caption, key, pane) ? key : 0;
}

int AltKeyOf(const PString& caption, Pane& pane) {
    int p = HotKeyPos(caption, pane);
    if (p < 1 || p >= caption.length) return 0;
    uint8_t letter = UpCaseChar(caption.At(p + 1));
    if (letter < 'A' || letter > 'Z') return 0;
    return AltKey(static_cast<char>(letter));
}

void SetLockKeys(int insert, int caps, int num, int scroll, Pane& pane) {
    (void)pane;
    dos::SetKeyboardFlags(static_cast<uint8_t>((insert ? 128 : 0) | (caps ? 64 : 0) |
                                               (num ? 32 : 0) | (scroll ? 16 : 0)));
}
