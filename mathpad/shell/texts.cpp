#include "mathpad/shell/texts.h"

#include "panekit/helpers.h"

namespace {

constexpr uint8_t kScrambleKey = 0x4D;

// Shifted down by the key at compile time; Unscramble with direction 0 shifts them back.
consteval PString Scrambled(PString plain) {
    for (int i = 0; i < plain.length; ++i)
        plain.chars[i] = static_cast<char>(static_cast<uint8_t>(plain.chars[i]) - kScrambleKey);
    return plain;
}

constexpr PString kStored[] = {
    Scrambled("MathPad 1"_mz),                 // title, 9
    Scrambled("Geometria 2D, 3D"_mz),          // subtitle, 16
    Scrambled("Liczy, rysuje, uczy"_mz),       // credit 1, 19
    Scrambled("Wersja 1.0 2026"_mz),           // credit 2, 15
    Scrambled("Szkoła średnia"_mz),            // credit 3, 14
    Scrambled("MathPad (c) 2026"_mz),          // corner label, 16
    Scrambled("Ucz się z nami"_mz),            // sidebar, 14
    Scrambled(" i"_mz),                        // sidebar, 2
    Scrambled("licz bez błędu"_mz),            // sidebar, 14
    Scrambled("MathPad 1"_mz),                 // about: heading
    Scrambled("Geometria i trygonometria"_mz), // about: second line
    Scrambled("1.0"_mz),                       // about: version
    Scrambled("dla szkół średnich"_mz),        // about: last line
    Scrambled("MathPad - geometry tutor"_mz),  // about: default second line, 24
    Scrambled("pitagor"_mz),                   // the shipped teacher password, 7
};

} // namespace

PString UnscrambledText(ScrambledText which) {
    PString out;
    Unscramble(out, kStored[static_cast<int>(which)], kScrambleKey, 0);
    return out;
}
