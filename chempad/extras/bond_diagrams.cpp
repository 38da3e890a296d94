// Drawings of the three kinds of chemical bond; each is erased by drawing it again in grey.
#include "chempad/extras/bond_diagrams.h"

#include "panekit/paint.h"
#include "panekit/platform/graphics.h"

namespace {

constexpr bgi::Color kGrey = bgi::LIGHTGRAY;
constexpr bgi::Color kInk = bgi::BLACK;
constexpr bgi::Color kOwnElectron = bgi::WHITE;
constexpr bgi::Color kSodiumColor = bgi::RED;
constexpr bgi::Color kChlorideColor = bgi::GREEN;
// Arrow heads are six lines, from 1 to 11 pixels long.
constexpr int kHeadLines = 6;

bgi::Color InkOf(uint8_t draw) {
    return draw ? kInk : kGrey;
}

void Text(int x, int y, int size, bgi::Color color, const PString& text) {
    bgi::setcolor(color);
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, size);
    bgi::outtextxy(x, y, text.View());
}

// A disc placed like an 8-pixel text line at (x, y): its centre is 3 pixels lower.
void TextDisc(bgi::Color color, int x, int y, int radius) {
    paint::Disc(color, x, y + 3, radius);
}

struct IonAt {
    int dx;
    IonKind kind;
};

// A row of ions and the horizontal arrows between them.
struct IonRow {
    IonAt ions[4];
    int arrows[3];
};

constexpr IonRow kSodiumFirst = {{{0, IonKind::Sodium},
                                  {58, IonKind::Chloride},
                                  {115, IonKind::Sodium},
                                  {171, IonKind::Chloride}},
                                 {29, 92, 143}};
constexpr IonRow kChlorideFirst = {{{0, IonKind::Chloride},
                                    {55, IonKind::Sodium},
                                    {111, IonKind::Chloride},
                                    {169, IonKind::Sodium}},
                                   {33, 83, 146}};

void DrawIonRow(int a, int b, const IonRow& row, uint8_t draw) {
    for (const IonAt& ion : row.ions)
        DrawIon(a + ion.dx, b, draw, ion.kind);
    for (int dx : row.arrows)
        ForceArrowH(a + dx, b, InkOf(draw));
}

// The upright arrows between two rows: alternately at dyOuter and dyInner below the top row.
void DrawUprightArrows(int a, int b, int dyOuter, int dyInner, bgi::Color color) {
    ForceArrowV(a + 7, b + dyOuter, color);
    ForceArrowV(a + 64, b + dyInner, color);
    ForceArrowV(a + 122, b + dyOuter, color);
    ForceArrowV(a + 177, b + dyInner, color);
}

void DrawHydrogen(int x, int y, bgi::Color ink) {
    paint::Circle(ink, x, y, 22);
    TextDisc(ink, x, y, 4);
}

struct Electron {
    int dx, dy;
    bool fromCarbon;
};

constexpr Electron kElectrons[10] = {
    {160, 111, true}, {111, 155, true},  // carbon's own
    {119, 88, false}, {146, 88, true},   // top pair
    {91, 116, true},  {91, 144, false},  // left pair
    {119, 173, true}, {146, 173, false}, // bottom pair
    {176, 144, true}, {176, 116, false}, // right pair
};

struct Point {
    int dx, dy;
};

constexpr Point kHydrogens[4] = {{133, 74}, {74, 133}, {133, 193}, {193, 133}};
constexpr Point kHydrogenLetters[4] = {{130, 63}, {72, 122}, {130, 184}, {190, 122}};

void DrawCore(int x, int y, bgi::Color ink) {
    paint::Circle(ink, x + 7, y + 6, 10);
    Text(x, y, 2, ink, "+"_mz);
}

} // namespace

void DrawChemText(int x, int y, const PString& base, const PString& upper, const PString& lower) {
    bgi::settextstyle(bgi::DEFAULT_FONT, 0, 1);
    bgi::outtextxy(x, y, base.View());
    const int after = x + 8 * base.length;
    bgi::outtextxy(after, y - 4, upper.View());
    bgi::outtextxy(after, y + 3, lower.View());
}

void DrawIon(int x, int y, uint8_t draw, IonKind kind) {
    const bool sodium = kind == IonKind::Sodium;
    const bgi::Color disc = draw ? (sodium ? kSodiumColor : kChlorideColor) : kGrey;
    paint::Disc(disc, x + 11, y + 3, sodium ? 14 : 19);
    bgi::setcolor(InkOf(draw));
    if (sodium)
        DrawChemText(x, y, "Na"_mz, "+"_mz, PString());
    else
        DrawChemText(x, y, "Cl"_mz, "-"_mz, PString());
}

void ForceArrowH(int x, int y, bgi::Color color) {
    for (int i = 0; i < kHeadLines; ++i)
        paint::Line(color, x + i, y - i, x + i, y + i);
    paint::Line(color, x, y, x + 16, y);
    for (int i = 0; i < kHeadLines; ++i)
        paint::Line(color, x + 15 - i, y + 8 - i, x + 15 - i, y + 8 + i);
    paint::Line(color, x, y + 8, x + 11, y + 8);
}

void ForceArrowV(int x, int y, bgi::Color color) {
    for (int i = 0; i < kHeadLines; ++i)
        paint::Line(color, x - i, y + i, x + i, y + i);
    paint::Line(color, x, y, x, y + 16);
    for (int i = 0; i < kHeadLines; ++i)
        paint::Line(color, x + 9 - i, y + 16 - i, x + 9 + i, y + 16 - i);
    paint::Line(color, x + 9, y, x + 9, y + 12);
}

void DrawIonicBond(PString& name, int a, int b, uint8_t draw) {
    name = "Jonowe"_mz;
    const bgi::Color ink = InkOf(draw);
    DrawIonRow(a, b, kSodiumFirst, draw);
    DrawUprightArrows(a, b, 19, 25, ink);
    DrawIonRow(a, b + 54, kChlorideFirst, draw);
    DrawUprightArrows(a, b, 78, 73, ink);
    DrawIonRow(a, b + 107, kSodiumFirst, draw);
    DrawUprightArrows(a, b, 126, 131, ink);
    DrawIonRow(a, b + 161, kChlorideFirst, draw);

    ForceArrowH(a + 211, b + 144, ink);
    Text(a + 233, b + 144, 1, ink, "- siła przyciągania Coulomba"_mz);
    Text(a, b + 194, 1, ink, "wiązanie na przykładzie NaCl"_mz);
}

void DrawCovalentBond(PString& name, int a, int b, uint8_t draw) {
    name = "Kowalencyjne"_mz;
    const bgi::Color ink = InkOf(draw);
    const bgi::Color own = draw ? kOwnElectron : kGrey;
    paint::Circle(ink, a + 133, b + 133, 44);
    paint::Circle(ink, a + 133, b + 133, 33);
    TextDisc(ink, a + 133, b + 133, 7);
    for (const Point& h : kHydrogens)
        DrawHydrogen(a + h.dx, b + h.dy, ink);
    for (const Electron& e : kElectrons)
        TextDisc(e.fromCarbon ? own : ink, a + e.dx, b + e.dy, 2);

    Text(a + 130, b + 120, 1, ink, "C"_mz);
    for (const Point& p : kHydrogenLetters)
        Text(a + p.dx, b + p.dy, 1, ink, "H"_mz);

    TextDisc(own, a + 16, b + 233, 2);
    Text(a + 22, b + 233, 1, ink, "- uwspólniony elekton od węgla"_mz);
    TextDisc(ink, a + 16, b + 248, 2);
    Text(a + 22, b + 248, 1, ink, "- uwspólniony elekton od wodoru"_mz);
}

void DrawMetallicBond(PString& name, int a, int b, uint8_t draw) {
    name = "Metaliczne"_mz;
    const bgi::Color ink = InkOf(draw);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            DrawCore(a + 44 * j, b + 33 * i, ink);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            Text(a + 44 * j + 22, b + 33 * i + 18, 2, ink, "-"_mz);

    DrawCore(a + 4, b + 166, ink);
    Text(a + 6, b + 144, 2, ink, "-"_mz);
    Text(a + 26, b + 147, 1, ink, "- gaz elektronów walencyjnych"_mz);
    Text(a + 26, b + 169, 1, ink, "- rdzenie kationowe"_mz);
}
