// Named key codes: PC scan codes, the codes ReadKeyCode returns and the control characters.
#pragma once

#include <cstdint>

// Scan codes (set 1) of the keys that arrive as 0 followed by the scan code. ReadKeyUpper
// returns them bare, so they share numbers with control characters (kScanF10 is 'D').
enum ScanCode : uint8_t {
    kScanF1 = 59,
    kScanF2 = 60,
    kScanF3 = 61,
    kScanF4 = 62,
    kScanF5 = 63,
    kScanF6 = 64,
    kScanF7 = 65,
    kScanF8 = 66,
    kScanF9 = 67,
    kScanF10 = 68,
    kScanHome = 71,
    kScanUp = 72,
    kScanPageUp = 73,
    kScanLeft = 75,
    kScanRight = 77,
    kScanEnd = 79,
    kScanDown = 80,
    kScanPageDown = 81,
    kScanInsert = 82,
    kScanDelete = 83,
};

// Scan codes of the letter keys A..Z, by the key's place on the PC keyboard: Alt+letter
// sends 0 and this code.
inline constexpr uint8_t kLetterScan[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, // A-M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, // N-Z
};

// The scan code of a capital letter 'A'..'Z'.
constexpr uint8_t LetterScan(char letter) {
    return kLetterScan[letter - 'A'];
}

// ReadKeyCode gives extended keys as this base plus their scan code.
constexpr int kExtendedKeyBase = 300;

constexpr int ExtendedKey(uint8_t scan) {
    return kExtendedKeyBase + scan;
}

// Codes of ReadKeyCode: characters 1-255, extended keys kExtendedKeyBase + scan code.
enum KeyCode : int {
    kKeyCtrlA = 1,
    kKeyCtrlB,
    kKeyCtrlC,
    kKeyCtrlD,
    kKeyCtrlE,
    kKeyCtrlF,
    kKeyCtrlG,
    kKeyCtrlH,
    kKeyCtrlI,
    kKeyCtrlJ,
    kKeyCtrlK,
    kKeyCtrlL,
    kKeyCtrlM,
    kKeyCtrlN,
    kKeyCtrlO,
    kKeyCtrlP,
    kKeyCtrlQ,
    kKeyCtrlR,
    kKeyCtrlS,
    kKeyCtrlT,
    kKeyCtrlU,
    kKeyCtrlV,
    kKeyCtrlW,
    kKeyCtrlX,
    kKeyCtrlY,
    kKeyCtrlZ,
    // Ctrl+H, Ctrl+I, Ctrl+J and Ctrl+M are these keys' own characters.
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyEsc = 27,
    kKeySpace = 32,
    kKeyF1 = ExtendedKey(kScanF1),
    kKeyF2 = ExtendedKey(kScanF2),
    kKeyF3 = ExtendedKey(kScanF3),
    kKeyF4 = ExtendedKey(kScanF4),
    kKeyF5 = ExtendedKey(kScanF5),
    kKeyF6 = ExtendedKey(kScanF6),
    kKeyF7 = ExtendedKey(kScanF7),
    kKeyF8 = ExtendedKey(kScanF8),
    kKeyF9 = ExtendedKey(kScanF9),
    kKeyF10 = ExtendedKey(kScanF10),
    kKeyHome = ExtendedKey(kScanHome),
    kKeyUp = ExtendedKey(kScanUp),
    kKeyPageUp = ExtendedKey(kScanPageUp),
    kKeyLeft = ExtendedKey(kScanLeft),
    kKeyRight = ExtendedKey(kScanRight),
    kKeyEnd = ExtendedKey(kScanEnd),
    kKeyDown = ExtendedKey(kScanDown),
    kKeyPageDown = ExtendedKey(kScanPageDown),
    kKeyInsert = ExtendedKey(kScanInsert),
    kKeyDelete = ExtendedKey(kScanDelete),
};

// The control character of Ctrl + a capital letter 'A'..'Z' (1-26).
constexpr int CtrlKey(char letter) {
    return letter - 'A' + 1;
}

// What ReadKeyCode returns for Alt + a capital letter 'A'..'Z' (Alt+O is 324).
constexpr int AltKey(char letter) {
    return ExtendedKey(LetterScan(letter));
}
