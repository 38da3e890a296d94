#include "chempad/shell/texts.h"

#include <cstdint>

#include "panekit/helpers.h"

namespace {

constexpr uint8_t kScrambleKey = 0x35;
constexpr char kBlank = ' ';

// Not constexpr on purpose: reaching it while scrambling is a compile error.
inline void ByteWouldReadAsBlank() {}

// Shifted up by the key at compile time. The blank-keeping form leaves blanks as they are, so
// no other byte may land on a blank there, or it would come back as one.
consteval PString Scrambled(PString plain, bool keepBlanks) {
    for (int i = 0; i < plain.length; ++i) {
        const uint8_t c = static_cast<uint8_t>(plain.chars[i]);
        if (keepBlanks && c == kBlank) continue;
        const uint8_t shifted = static_cast<uint8_t>(c + kScrambleKey);
        if (keepBlanks && shifted == kBlank) ByteWouldReadAsBlank();
        plain.chars[i] = static_cast<char>(shifted);
    }
    return plain;
}

struct StoredText {
    PString text;
    bool keepBlanks;
};

consteval StoredText Every(PString plain) {
    return {Scrambled(plain, false), false};
}
consteval StoredText KeepingBlanks(PString plain) {
    return {Scrambled(plain, true), true};
}

// In the order of ChemText.
constexpr StoredText kStored[] = {
    Every("ChemPad 1.0"_mz),
    Every("ChemPad"_mz),
    KeepingBlanks("ChemPad 1.0  -  Układ okresowy pierwiastków chemicznych"_mz),
    Every("Chem"_mz),
    Every("Wersja 1.0"_mz),
    Every("Chemia dla szkół średnich"_mz),
    Every("Układ okresowy i testy"_mz),
    Every("Witaj w"_mz),
    Every("ChemPad"_mz),
    Every("Zajrzyj do atomów!"_mz),
    Every("Kliknij pierwiastek, a opowie Ci o sobie...       "_mz),
    Every("O programie ChemPad"_mz),
    Every("ChemPad"_mz),
    Every("Chemia dla szkół średnich"_mz),
    Every("1.0"_mz),
    Every("Układ okresowy, testy,"_mz),
    Every("słowniczek i definicje"_mz),
    Every("ChemPad - chemistry helper"_mz),
    Every("Informacja"_mz),
    // Three lines of 42 characters, each starting with a word.
    Every("Kliknij pierwiastek, grupę lub okres, aby "
          "przeczytać o nim. Menu otwiera prawy      "
          "przycisk myszy lub F10, pomoc - F1."_mz),
    Every("Informacja o programie"_mz),
    Every("ChemPad 1.0"_mz),
    Every("Program do nauki chemii"_mz),
    Every("dla uczniów szkół średnich."_mz),
    Every("Wersja 1.0"_mz),
    Every("Układ okresowy z opisem pierwiastków,"_mz),
    Every("słowniczek, prawa i definicje, wiązania,"_mz),
    Every("stałe fizyczne i dwa testy z ocenami."_mz),
    Every("Dodatkowe menu nauczyciel wpisuje do"_mz),
    Every("pliku Ch-Menu.MEN."_mz),
    Every("Teksty są w pliku CH-INFO.PTC."_mz),
    Every("Miłej nauki!"_mz),
    // The shipped teacher password.
    Every("siarka9"_mz),
};

constexpr const PString& StoredOf(ChemText which) {
    return kStored[static_cast<int>(which)].text;
}

// Letters of a text stored with every byte scrambled, blanks not counted.
consteval int LettersOf(ChemText which) {
    const PString& stored = StoredOf(which);
    int letters = 0;
    for (int i = 0; i < stored.length; ++i)
        letters +=
            static_cast<uint8_t>(stored.chars[i]) != static_cast<uint8_t>(kBlank + kScrambleKey);
    return letters;
}

static_assert(sizeof(kStored) / sizeof(kStored[0]) ==
              static_cast<int>(ChemText::TeacherPassword) + 1);
// The scrolling line shows exactly this lead-in before its prompt; the about box cuts its lines.
static_assert(StoredOf(ChemText::KeyLeadIn).length == 50);
static_assert(StoredOf(ChemText::TeacherPassword).length == 7);
static_assert(StoredOf(ChemText::AboutTitle).length <= 28);
static_assert(StoredOf(ChemText::AboutHeading).length <= 9);
static_assert(StoredOf(ChemText::AboutLineB).length <= 26);
static_assert(StoredOf(ChemText::AboutLineC).length <= 26);
static_assert(StoredOf(ChemText::AboutLineD).length <= 26);
static_assert(StoredOf(ChemText::AboutDefaultLineB).length == 26);
// The title bar holds 74 characters after the close box; the information box three lines of 42.
static_assert(StoredOf(ChemText::Banner).length <= 74);
static_assert(StoredOf(ChemText::InfoText).length <= 126);
// The information box sparkles the heading's ten letters and then none, eleven steps in all.
static_assert(LettersOf(ChemText::AboutBoxHeading) == 10);

} // namespace

PString ScrambledChemText(ChemText which) {
    return StoredOf(which);
}

PString UnscrambledChemText(ChemText which) {
    const StoredText& stored = kStored[static_cast<int>(which)];
    return stored.keepBlanks ? UnscrambleKeepingBlanks(stored.text)
                             : UnscrambleEveryByte(stored.text);
}

PString UnscrambleEveryByte(const PString& text) {
    PString out;
    Unscramble(out, text, kScrambleKey, 1);
    return out;
}

PString UnscrambleKeepingBlanks(const PString& text) {
    PString out = text;
    for (int i = 0; i < out.length; ++i)
        if (out.chars[i] != kBlank)
            out.chars[i] = static_cast<char>(static_cast<uint8_t>(out.chars[i]) - kScrambleKey);
    return out;
}
