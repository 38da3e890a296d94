// The five help pages: a heading each, texts at fixed places and a few drawings.
#include "chempad/elements/table_screen.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/help.h"
#include "panekit/paint.h"
#include "panekit/pictures.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

enum class Face : uint8_t { Plain, Triplex, TriplexShadow };

// A text at (px + dx, py + dy).
struct PageText {
    int16_t dx, dy;
    bgi::Color color;
    Face face;
    PString text;
};

constexpr PageText kTablePage[] = {
    {158, 121, bgi::BLACK, Face::Plain, "Liczba atomowa"_mz},
    {158, 185, bgi::BLACK, Face::Plain, "Masa atomowa"_mz},
    {22, 149, bgi::BLACK, Face::Plain, "Symbol"_mz},
    {22, 159, bgi::BLACK, Face::Plain, "pierwiastka"_mz},
    {299, 117, bgi::BLACK, Face::Plain, "Kliknięcie na"_mz},
    {299, 129, bgi::BLACK, Face::Plain, "odpowiednim symbolu"_mz},
    {299, 141, bgi::BLACK, Face::Plain, "spowoduje otrzymanie"_mz},
    {299, 153, bgi::BLACK, Face::Plain, "informacji na temat"_mz},
    {299, 165, bgi::BLACK, Face::Plain, "danego pierwiastka."_mz},
};

constexpr PageText kKeysPage[] = {
    {27, 113, bgi::RED, Face::Plain, "Ctrl+A"_mz},
    {27, 124, bgi::RED, Face::Plain, "Ctrl+V"_mz},
    {27, 135, bgi::RED, Face::Plain, "Ctrl+D"_mz},
    {27, 146, bgi::RED, Face::Plain, "Ctrl+T"_mz},
    {27, 157, bgi::RED, Face::Plain, "Ctrl+G"_mz},
    {61, 168, bgi::RED, Face::Plain, "F9"_mz},
    {53, 179, bgi::RED, Face::Plain, "F10"_mz},
    {83, 113, bgi::BLACK, Face::Plain, "-Informacja o autorze."_mz},
    {83, 124, bgi::BLACK, Face::Plain, "-Słownik chemiczny."_mz},
    {83, 135, bgi::BLACK, Face::Plain, "-Prawa i definicje."_mz},
    {83, 146, bgi::BLACK, Face::Plain, "-Przeliczanie temperatur."_mz},
    {83, 157, bgi::BLACK, Face::Plain, "-Testy z chemii."_mz},
    {83, 168, bgi::BLACK, Face::Plain, "-Alfabetyczny spis pierwistków."_mz},
    {83, 179, bgi::BLACK, Face::Plain, "-Menu główne."_mz},
};

constexpr PageText kTemperaturePage[] = {
    {33, 116, bgi::BLACK, Face::Plain, "Jest to funckcja umożliwiająca przeliczanie"_mz},
    {33, 126, bgi::BLACK, Face::Plain, "temperatur miedzy:"_mz},
    {199, 133, bgi::BLACK, Face::Plain, "Aby przeliczyć stopnie C na"_mz},
    {199, 143, bgi::BLACK, Face::Plain, "K i F naleźy:"_mz},
    {199, 153, bgi::BLACK, Face::Plain, "wybrać okienko (TABem) z napisem"_mz},
    {199, 163, bgi::BLACK, Face::Plain, "Celsjusz i nacinąć dowolny"_mz},
    {199, 173, bgi::BLACK, Face::Plain, "klawisz co spowoduje ukazanie się"_mz},
    {199, 183, bgi::BLACK, Face::Plain, "okienka edycyjnego. Następnie"_mz},
    {199, 193, bgi::BLACK, Face::Plain, "wpisać wartość i nacisnąć enter."_mz},
    {22, 135, bgi::RED, Face::TriplexShadow, "C"_mz},
    {22, 157, bgi::BLUE, Face::TriplexShadow, "K"_mz},
    {22, 179, bgi::GREEN, Face::TriplexShadow, "F"_mz},
    {44, 135, bgi::BLACK, Face::Triplex, "- Celsjusza"_mz},
    {44, 157, bgi::BLACK, Face::Triplex, "- Kelvina"_mz},
    {44, 179, bgi::BLACK, Face::Triplex, "- Fahrenheita"_mz},
};

constexpr PageText kTestsPage[] = {
    {33, 111, bgi::RED, Face::Plain, "Polski"_mz},
    {33, 135, bgi::RED, Face::Plain, "Związki"_mz},
    {99, 111, bgi::BLACK, Face::Plain, "- Program podaje polską nazwą pierwiastka a"_mz},
    {115, 121, bgi::BLACK, Face::Plain, "gracz musi wpisać symbol."_mz},
    {99, 135, bgi::BLACK, Face::Plain, "- Program podaje nazwą związku a"_mz},
    {115, 145, bgi::BLACK, Face::Plain, "gracz musi napisać symbol."_mz},
    {99, 166, bgi::BLACK, Face::Plain, "- Oznacza ilość pytań (wskaźnik)."_mz},
    {99, 188, bgi::BLACK, Face::Plain, "- Oznacza ilość odpowiedzi (wskaźnik)."_mz},
};

constexpr PageText kOtherPage[] = {
    {33, 116, bgi::BLACK, Face::Plain, "Program posiada również słownik podstawowych pojęć"_mz},
    {33, 129, bgi::BLACK, Face::Plain, "chemicznych, podstawowe definicje oraz"_mz},
    {33, 142, bgi::BLACK, Face::Plain, "alfabetyczny spis pierwiastków."_mz},
    {33, 162, bgi::BLACK, Face::Plain, "Polskie litery: Alt+Litera - to mała polska litera."_mz},
    {159, 172, bgi::BLACK, Face::Plain, "Ctrl+Litera - to duźa polska litera."_mz},
};

struct HelpPage {
    PString heading;
    const PageText* texts;
    int count;
};

template <int N> constexpr HelpPage Page(const PString& heading, const PageText (&texts)[N]) {
    return {heading, texts, N};
}

const HelpPage kPages[5] = {
    Page("Tablica"_mz, kTablePage),
    Page("Klawiszologia"_mz, kKeysPage),
    Page("Temperatura"_mz, kTemperaturePage),
    Page("Testy"_mz, kTestsPage),
    Page("Inne"_mz, kOtherPage),
};

void DrawPageText(int px, int py, const PageText& t) {
    const int x = px + t.dx, y = py + t.dy;
    if (t.face == Face::Plain)
        SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, t.color, MainPane);
    else
        SetTextStyleColor(bgi::TRIPLEX_FONT, 0, 1, t.color, MainPane);
    if (t.face == Face::TriplexShadow)
        ShadowText(x, y, t.color, t.text, MainPane);
    else
        DrawText(x, y, t.text, MainPane);
}

// A sample cell with pointers to what its texts mean.
void DrawSampleCell(int px, int py) {
    DrawElementCell(px + 122, py + 132, 0, bgi::CYAN,
                    {.number = "58"_mz, .symbol = "Ce"_mz, .mass = "140,1"_mz}, Table);
    paint::Line(bgi::BLACK, px + 133, py + 132, px + 144, py + 126);
    paint::Line(bgi::BLACK, px + 144, py + 126, px + 155, py + 126);
    paint::Line(bgi::BLACK, px + 133, py + 177, px + 144, py + 188);
    paint::Line(bgi::BLACK, px + 144, py + 188, px + 155, py + 188);
    paint::Line(bgi::BLACK, px + 105, py + 155, px + 122, py + 155);
}

// The red and blue bars of the quizzes' gauges.
void DrawSampleTubes(int px, int py) {
    DrawTube(px + 42, py + 166, 44, bgi::RED, bgi::WHITE, MainPane);
    DrawTube(px + 42, py + 188, 44, bgi::BLUE, bgi::WHITE, MainPane);
}

} // namespace

void HelpPageHeading(int px, int py, const PString& heading) {
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 4, MainPane);
    ShadowText(px + 22, py + 62, bgi::BLUE, heading, MainPane);
    paint::Line(bgi::BLACK, px + 18, py + 107, px + 475, py + 107);
}

void DrawHelpPage(int page, int px, int py) {
    if (page < 1 || page > 5) return;
    const HelpPage& p = kPages[page - 1];
    HelpPageHeading(px, py, p.heading);
    if (page == 1) DrawSampleCell(px, py);
    for (int i = 0; i < p.count; ++i)
        DrawPageText(px, py, p.texts[i]);
    if (page == 4) DrawSampleTubes(px, py);
}
