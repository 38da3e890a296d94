#include "panekit/platform/web/web_keys.h"

#include "panekit/platform/keycodes.h"
#include "panekit/platform/mazovia.h"

namespace platform::web {

namespace {

struct NamedKey {
    std::string_view key;
    KeyStroke stroke;
};

// Keys that give a stroke of their own whatever the modifiers. The keypad with Num Lock off
// reports its keys by these names too, as the PC keypad shares the cursor keys' scan codes.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", {kKeyEnter, 0}},
    {"Escape", {kKeyEsc, 0}},
    {"Tab", {kKeyTab, 0}},
    {"Backspace", {kKeyBackspace, 0}},
    {"F1", {0, kScanF1}},
    {"F2", {0, kScanF2}},
    {"F3", {0, kScanF3}},
    {"F4", {0, kScanF4}},
    {"F5", {0, kScanF5}},
    {"F6", {0, kScanF6}},
    {"F7", {0, kScanF7}},
    {"F8", {0, kScanF8}},
    {"F9", {0, kScanF9}},
    {"F10", {0, kScanF10}},
    {"Home", {0, kScanHome}},
    {"ArrowUp", {0, kScanUp}},
    {"PageUp", {0, kScanPageUp}},
    {"ArrowLeft", {0, kScanLeft}},
    {"ArrowRight", {0, kScanRight}},
    {"End", {0, kScanEnd}},
    {"ArrowDown", {0, kScanDown}},
    {"PageDown", {0, kScanPageDown}},
    {"Insert", {0, kScanInsert}},
    {"Delete", {0, kScanDelete}},
};

const KeyStroke* FindNamedKey(std::string_view key) {
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key) return &named.stroke;
    return nullptr;
}

// The single character a key produces; 0 for names ("Shift", "Dead") and longer texts.
char32_t SingleCharacter(std::string_view key) {
    if (key.empty()) return 0;
    std::size_t i = 0;
    char32_t cp = mazovia::NextCodePoint(key, i);
    return i == key.size() ? cp : 0;
}

// The letter of a physical letter key ("KeyQ" is 'Q' wherever the layout puts Q); 0 otherwise.
char PhysicalLetter(std::string_view code) {
    if (code.size() != 4 || code.substr(0, 3) != "Key") return 0;
    char letter = code[3];
    return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

bool IsAsciiLetterOrDigit(char32_t cp) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9');
}

bool Typed(char32_t cp, KeyStroke& out) {
    int byte = mazovia::FromUnicode(cp);
    if (byte < 32) return false;
    out = {static_cast<uint8_t>(byte), 0};
    return true;
}

} // namespace

bool TranslateKeyDown(std::string_view code, std::string_view key, unsigned modifiers,
                      KeyStroke& out) {
    // Cmd belongs to the system's shortcuts (copy, close the tab).
    if (modifiers & kModMeta) return false;
    if (const KeyStroke* named = FindNamedKey(key)) {
        out = *named;
        return true;
    }
    const char32_t cp = SingleCharacter(key);
    if (cp == 0) return false;
    const bool ctrl = modifiers & kModCtrl;
    const bool alt = modifiers & kModAlt;
    if (!ctrl && !alt) return Typed(cp, out);
    // Ctrl and Alt together are AltGr (Windows reports it so): only a character of its own
    // counts, never the plain letter or digit of the key.
    if (ctrl && alt) return !IsAsciiLetterOrDigit(cp) && Typed(cp, out);
    // With one of them, a letter of the code page that the layout makes of the key (Option+a
    // on a Polish Mac) wins; otherwise the physical key decides, so the combinations work on
    // every layout, Cyrillic ones too.
    if (cp >= 0x80 && Typed(cp, out)) return true;
    const char letter = PhysicalLetter(code);
    if (letter == 0) return false;
    out = alt ? KeyStroke{0, LetterScan(letter)}
              : KeyStroke{static_cast<uint8_t>(CtrlKey(letter)), 0};
    return true;
}

} // namespace platform::web
