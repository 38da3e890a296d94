// What chempad hands over to the kit: its texts and the rules of the input line.
#include "chempad/shell/kit_texts.h"

#include "chempad/shell/texts.h"

namespace {

constexpr PString kPraise[17] = {
    "Bardzo dobrze !!!!"_mz,
    "Dobrze !!!!"_mz,
    "Wspaniale !!!!"_mz,
    "Ta odpowiedź jest genialna !!!!"_mz,
    "Świetnie !!!!"_mz,
    "Doskonale !!!!"_mz,
    "Jesteś bardzo inteligentny !!!!"_mz,
    "Masz dzisiaj dobry dzień !!!!"_mz,
    "Chyba dam ci maksymalną ocenę !!!!"_mz,
    "Jestem z ciebie dumny !!!!"_mz,
    "Wyrazy uznania !!!!"_mz,
    "Tak trzymaj !!!!"_mz,
    "Robisz postępy !!!!"_mz,
    "Odpowiedź jest doskonała !!!!"_mz,
    "Jesteś niesamowity !!!"_mz,
    "Oczywiście !!!"_mz,
    "Chyba polubisz chemię !!!"_mz,
};

constexpr PString kReproach[17] = {
    "Bardzo źle !!!!"_mz,
    "Ale bredzisz !!!"_mz,
    "Nie przeginaj !!!!"_mz,
    "Chemikiem to ty nie będziesz !!!!"_mz,
    "Odpręź się !!!!"_mz,
    "Zrób parę przysiadów !!!!"_mz,
    "Źle !!! zrób sobie kawę !!!!"_mz,
    "Odpowiedź beznadziejna !!!!"_mz,
    "Czy ty zwariowałeś !!!!"_mz,
    "Bez komentarza !!!!"_mz,
    "Zrób sobie przerwę !!!!"_mz,
    "Tak tak z żaby to piękty ptak !!!!"_mz,
    "Źle !!!"_mz,
    "Odpowiedź beznadziejna !!!"_mz,
    "Jesteś szalony !!!"_mz,
    "Beznadziejnie !!!"_mz,
    "Chyba nie polubisz chemię !!!"_mz,
};

} // namespace

ProgramTexts ChempadKitTexts() {
    return {.praise = kPraise,
            .reproach = kReproach,
            .aboutLineB = UnscrambledChemText(ChemText::AboutDefaultLineB),
            .resultRuleInset = 5,
            .resultRuleWidth = 345};
}

InputLineRules ChempadInputLineRules() {
    return {.okPressedDrawsWell = true, .highModesTakeNames = true};
}
