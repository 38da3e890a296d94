// The entries of the three reference lists, in display order; each is a heading of
// "CH-INFO.PTC".
#include "chempad/lists/list_entries.h"

// Alphabetical by Polish name; two entries spell their element differently from the table
// screen ("Proaktyn" for 91, "Rubid" for 37), and the topics are kept under these spellings.
const PString kElementIndexEntries[] = {
    "Aktyn"_mz, "Ameryk"_mz, "Antymon"_mz, "Argon"_mz, "Arsen"_mz, "Astat"_mz, "Azot"_mz, "Bar"_mz,
    "Berkel"_mz, "Beryl"_mz, "Bizmut"_mz, "Bor"_mz, "Brom"_mz, "Cer"_mz, "Cez"_mz, "Chlor"_mz,
    "Chrom"_mz, "Cyna"_mz, "Cynk"_mz, "Cyrkon"_mz, "Dysproz"_mz, "Einstein"_mz, "Erb"_mz,
    "Europ"_mz, "Ferm"_mz, "Fluor"_mz, "Fosfor"_mz, "Frans"_mz, "Gadolin"_mz, "Gal"_mz,
    "German"_mz, "Glin"_mz, "Hafn"_mz, "Hel"_mz, "Holm"_mz, "Ind"_mz, "Iryd"_mz, "Iterb"_mz,
    "Itr"_mz, "Jod"_mz, "Kadm"_mz, "Kaliforn"_mz, "Kiur"_mz, "Kobalt"_mz, "Krypton"_mz, "Krzem"_mz,
    "Ksenon"_mz, "Lantan"_mz, "Lorens"_mz, "Lit"_mz, "Lutet"_mz, "Magnez"_mz, "Mangan"_mz,
    "Mendelew"_mz, "Miedź"_mz, "Molibden"_mz, "Neodym"_mz, "Neon"_mz, "Neptun"_mz, "Nikiel"_mz,
    "Niob"_mz, "Nobel"_mz, "Ołów"_mz, "Osm"_mz, "Pallad"_mz, "Polon"_mz, "Platyna"_mz, "Pluton"_mz,
    "Potas"_mz, "Prazeodym"_mz, "Promet"_mz, "Proaktyn"_mz, "Rad"_mz, "Radon"_mz, "Ren"_mz,
    "Rod"_mz, "Rtęć"_mz, "Rubid"_mz, "Ruten"_mz, "Samar"_mz, "Selen"_mz, "Siarka"_mz, "Skand"_mz,
    "Sód"_mz, "Srebro"_mz, "Stront"_mz, "Tal"_mz, "Tantal"_mz, "Technet"_mz, "Tellur"_mz,
    "Terb"_mz, "Tlen"_mz, "Tor"_mz, "Tul"_mz, "Tytan"_mz, "Uran"_mz, "Unnilquadium"_mz,
    "Unnilpentium"_mz, "Unnilhexium"_mz, "Unnilseptium"_mz, "Unniloctium"_mz, "Unnilenium"_mz,
    "Ununnilium"_mz, "Wanad"_mz, "Wapń"_mz, "Węgiel"_mz, "Wodór"_mz, "Wolfram"_mz, "Złoto"_mz,
    "Żelazo"_mz,
};

// The grave accent stands for the apostrophe.
const PString kDefinitionEntries[] = {
    "Definicja Arrheniusa"_mz, "Definicja Bronsteda i Lawry`ego"_mz, "Definicja Lewisa"_mz,
    "Prawo Amontona"_mz, "Prawo Avogadra"_mz, "Prawo Boyle`a-Mariotte`a"_mz,
    "Prawo Charlesa i Gay-Lussaca"_mz, "Reguła Callieteta i Mathiasa"_mz, "Prawo Daltona"_mz,
    "Reguła dubletu"_mz, "Prawo Faraday`a"_mz, "Prawo Faraday`a II"_mz, "Prawo Henry`ego"_mz,
    "Prawo Hessa"_mz, "Reguła Huda"_mz, "Prawo Kirchhoffa"_mz, "Prawo Lavoisiera-Laplace`a"_mz,
    "Reguła Le Chateliera"_mz, "Prawo okresowości"_mz, "Prawo oktaw"_mz, "Reguła oktetu"_mz,
    "Zakaz Pauliego"_mz, "Reguła Troutona"_mz, "Pierwsza zasada termodynamiki"_mz,
    "Reguła van`t Hoffa"_mz, "Równanie stanu Clapeyrona"_mz,
};

// "Masa atomowa" stands twice, at positions 48 and 56.
const PString kDictionaryEntries[] = {
    "Alkohol"_mz, "Amper"_mz, "Amperomierz"_mz, "Anion"_mz, "Anoda"_mz, "Atom"_mz, "Barwniki"_mz,
    "Białka"_mz, "Bimetal"_mz, "Brąz"_mz, "Brud"_mz, "Cząsteczka"_mz, "Ciała hydrofilowe"_mz,
    "Ciała hydrofobowe"_mz, "Duraluminium"_mz, "Dysocjacja"_mz, "Dżul"_mz, "Elektroda"_mz,
    "Elektrolit"_mz, "Elektroliza"_mz, "Elektron"_mz, "Elektrony sparowane"_mz,
    "Energia aktywacji"_mz, "Emulsja"_mz, "Eutektyk"_mz, "Gliceryna"_mz, "Glina"_mz,
    "Glinokrzemiany"_mz, "Izotop"_mz, "Jednostki podstawowe"_mz, "Jon"_mz, "Katalizator"_mz,
    "Kation"_mz, "Katoda"_mz, "Klej"_mz, "Koks"_mz, "Korozja"_mz, "Koloidy"_mz, "Kreda"_mz,
    "Krystalizacja"_mz, "Krzemiany"_mz, "Kwant"_mz, "Kwarki"_mz, "Kwasy"_mz, "Leptony"_mz,
    "Liczba atomowa"_mz, "Liczba masowa"_mz, "Masa atomowa"_mz, "Margaryna"_mz, "Marmur"_mz,
    "Minerały"_mz, "Mol"_mz, "Molekuła"_mz, "Mosiądz"_mz, "Mydło"_mz, "Masa atomowa"_mz,
    "Natężenie"_mz, "Neuron"_mz, "Niuton"_mz, "Nukleony"_mz, "Odczyn"_mz, "Osad"_mz,
    "Pierwiastek"_mz, "Pierwiastki promieniotwórcze"_mz, "Poliamidy"_mz, "Powietrze"_mz,
    "Produkt"_mz, "Proton"_mz, "Przedrostki liczbowe"_mz, "Rdzeń"_mz, "Reakcje"_mz, "Redukcja"_mz,
    "Reduktor"_mz, "Resublimacja"_mz, "Rodnik"_mz, "Ropa naftowa"_mz, "Rozkład"_mz,
    "Rozpuszczalnik"_mz, "Rozpuszczalność"_mz, "Rozpuszczalność związków"_mz, "Roztwór"_mz,
    "Równanie chemiczne"_mz, "Soda"_mz, "Stal"_mz, "Stężenie roztworu"_mz, "Stopy"_mz,
    "Substrat"_mz, "Substancje nieorganiczne"_mz, "Substancje organiczne"_mz, "Synteza"_mz,
    "Sieć krystaliczna"_mz, "Skrobia"_mz, "Skład róźnych środowisk"_mz, "Sorpcja"_mz, "Sole"_mz,
    "Spalanie"_mz, "Sublimacja"_mz, "Środki powierzchniowoczynne"_mz, "Temperatura krzepnięcia"_mz,
    "Temperatura topnienia"_mz, "Temperatura wrzenia"_mz, "Temperatura zapłonu"_mz, "Tlenki"_mz,
    "Tłuszcze"_mz, "Utleniacz"_mz, "Utlenianie"_mz, "Układ koloidalny"_mz,
    "Układ okresowy pierwiastków"_mz, "Wapienie"_mz, "Wartościowość pierwiastka"_mz, "Wat"_mz,
    "Watomierz"_mz, "Węglowodory"_mz, "Włókna"_mz, "Woda królewska"_mz, "Wolt"_mz, "Woltomierz"_mz,
    "Wzór chemiczny"_mz, "Wzór strukturalny"_mz, "Wzór sumaryczny"_mz, "Zasady"_mz,
    "Związki chemiczne"_mz, "Zole"_mz, "Żele"_mz,
};

static_assert(sizeof(kElementIndexEntries) / sizeof(PString) == kElementIndexCount);
static_assert(sizeof(kDefinitionEntries) / sizeof(PString) == kDefinitionCount);
static_assert(sizeof(kDictionaryEntries) / sizeof(PString) == kDictionaryCount);
