// The periodic-table home screen: its colours and origin, its drawing and the saved screen area.
#include "chempad/elements/table_screen.h"

#include "chempad/elements/element_table.h"
#include "panekit/numtext.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

// Reserved once: the saved area never allocates.
uint8_t savedAreaBuffer[kSavedAreaBytes];

struct LabelBox {
    PString text;
    int x, y, kind;
};

constexpr LabelBox kGroupLabels[16] = {
    {"IA"_mz, 30, 28, 1},     {"IIA"_mz, 63, 73, 1},     {"IIIB"_mz, 96, 163, 1},
    {"IVB"_mz, 129, 163, 1},  {"VB"_mz, 162, 163, 1},    {"VIB"_mz, 195, 163, 1},
    {"VIIB"_mz, 228, 163, 1}, {"VIIIB"_mz, 261, 158, 3}, {"IB"_mz, 360, 163, 1},
    {"IIB"_mz, 393, 163, 1},  {"IIIA"_mz, 426, 73, 1},   {"IVA"_mz, 459, 73, 1},
    {"VA"_mz, 492, 73, 1},    {"VIA"_mz, 525, 73, 1},    {"VIIA"_mz, 558, 73, 1},
    {"VIIIA"_mz, 591, 28, 1},
};

struct RibbonLetter {
    char letter;
    int dx, dy;
};

constexpr RibbonLetter kRibbonLetters[8] = {
    {'F', -1, 11}, {'R', 6, 17},  {'E', 14, 26}, {'E', 23, 35},
    {'W', 31, 44}, {'A', 40, 51}, {'R', 49, 60}, {'E', 57, 69},
};

void Bar(int left, int top, int right, int bottom, bgi::Color color) {
    bgi::setfillstyle(bgi::SOLID_FILL, color);
    bgi::bar(left, top, right, bottom);
}

void Outline(int left, int top, int right, int bottom, bgi::Color color) {
    bgi::setcolor(color);
    bgi::line(left, top, right, top);
    bgi::line(right, top, right, bottom);
    bgi::line(left, bottom, right, bottom);
    bgi::line(left, top, left, bottom);
}

// One line per pixel row: the cells are filled this way rather than with a bar.
void FillRows(int left, int top, int right, int bottom, bgi::Color color) {
    bgi::setcolor(color);
    for (int y = top; y <= bottom; ++y)
        bgi::line(left, y, right, y);
}

bgi::Color CategoryColor(ElementCategory category, const TableScreen& table) {
    switch (category) {
    case ElementCategory::Metal:
        return table.metalColor;
    case ElementCategory::Nonmetal:
        return table.nonmetalColor;
    case ElementCategory::Metalloid:
        return table.metalloidColor;
    case ElementCategory::Gas:
        return table.gasColor;
    }
    return table.metalColor;
}

int CellY(int row) {
    if (row == kRowLanthanides) return 380;
    if (row == kRowActinides) return 425;
    return 50 + 45 * (row - 1);
}

} // namespace

TableScreen Table{.savedArea = savedAreaBuffer};

void SetTableOrigin(int x, int y, TableScreen& table) {
    table.originX = static_cast<int16_t>(x);
    table.originY = static_cast<int16_t>(y);
}

void SetTableColors(const TableColors& colors, TableScreen& table) {
    table.metalColor = colors.metal;
    table.nonmetalColor = colors.nonmetal;
    table.metalloidColor = colors.metalloid;
    table.gasColor = colors.gas;
    table.cellTextColor = colors.cellText;
    table.labelColor = colors.labelFill;
    table.labelTextColor = colors.labelText;
}

void ShowTableScreen(const PString& title, TableScreen& table) {
    SetTableOrigin(0, 0, table);
    SetTableColors({}, table);
    DrawTableScreen(title, table);
}

void DrawTableScreen(const PString& title, TableScreen& table) {
    Pane& pane = *table.pane;
    const int ox = table.originX, oy = table.originY;
    const int maxX = bgi::getmaxx(), maxY = bgi::getmaxy();

    Bar(ox, oy, ox + maxX, oy + maxY, bgi::LIGHTGRAY);
    Bar(ox + 1, oy, ox + maxX, oy + 18, bgi::BLUE);
    Bar(ox + 1, oy, ox + 33, oy + 18, bgi::LIGHTGRAY);
    bgi::setcolor(bgi::BLACK);
    bgi::line(ox + 34, oy, ox + 34, oy + 19);
    bgi::line(ox, oy + 19, ox + maxX, oy + 19);

    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, pane);
    ShadowText(ox + 12, oy + 5, bgi::RED, "X"_mz, pane);
    bgi::setcolor(bgi::WHITE);
    DrawText(ox + 44, oy + 6, title, pane);

    DrawLegend(162, 35, table);
    for (const LabelBox& label : kGroupLabels)
        DrawTableLabel(label.x, label.y, label.kind, label.text, table);
    for (int p = 1; p <= 7; ++p) {
        PString digit;
        digit.Append(static_cast<char>('0' + p));
        DrawTableLabel(15, 50 + 45 * (p - 1), 2, digit, table);
    }

    for (int n = 1; n <= kElementCount; ++n) {
        const Element& element = ElementByNumber(n);
        PString number;
        IntText(number, element.number);
        DrawElementCell(30 + 33 * (element.column - 1), CellY(element.row),
                        element.symbol.length == 3 ? 1 : 0, CategoryColor(element.category, table),
                        {.number = number, .symbol = element.symbol, .mass = element.mass}, table);
    }
}

void DrawElementCell(int x, int y, uint8_t threeLetters, bgi::Color fillColor,
                     const CellTexts& texts, TableScreen& table) {
    const auto& [number, symbol, mass] = texts;
    Pane& pane = *table.pane;
    x += table.originX;
    y += table.originY;
    Outline(x, y, x + 33, y + 45, bgi::BLACK);
    FillRows(x + 1, y + 1, x + 32, y + 44, fillColor);

    SetTextStyleColor(bgi::SMALL_FONT, 0, 4, table.cellTextColor, pane);
    DrawText(x + 3, y + 2, number, pane);
    DrawText(x + 2, y + 32, mass, pane);
    SetTextStyle(bgi::TRIPLEX_FONT, 0, 1, pane);
    if (threeLetters == 0) {
        DrawText(x + 1, y + 11, symbol, pane);
        return;
    }
    // Drawn whole, three letters would run past the cell's right edge.
    constexpr int kLetterX[3] = {1, 11, 22};
    for (int i = 0; i < 3; ++i)
        DrawText(x + kLetterX[i], y + 11, SubPString(symbol, i + 1, 1), pane);
}

void DrawTableLabel(int x, int y, int kind, const PString& text, TableScreen& table) {
    Pane& pane = *table.pane;
    x += table.originX;
    y += table.originY;
    int w = 33, h = 22;
    if (kind == 2) {
        w = 15;
        h = 45;
    } else if (kind == 3) {
        w = 99;
        h = 27;
    }
    Outline(x, y, x + w, y + h, bgi::BLACK);
    FillRows(x + 1, y + 1, x + w - 1, y + h - 1, table.labelColor);

    bgi::setcolor(table.labelTextColor);
    if (kind == 2) {
        SetTextStyle(bgi::TRIPLEX_FONT, 0, 1, pane);
        DrawText(x + 4, y + 11, text, pane);
    } else {
        SetTextStyle(bgi::SMALL_FONT, 0, 4, pane);
        DrawText(kind == 3 ? x + 33 : x + 4, kind == 3 ? y + 6 : y + 5, text, pane);
    }
}

void DrawLegend(int x, int y, TableScreen& table) {
    Pane& pane = *table.pane;
    x += table.originX;
    y += table.originY;
    Outline(x, y, x + 200, y + 97, bgi::BLACK);
    Bar(x + 1, y + 1, x + 199, y + 12, bgi::BLUE);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::WHITE, pane);
    DrawText(x + 60, y + 3, "Legenda"_mz, pane);
    Bar(x + 1, y + 13, x + 199, y + 96, bgi::WHITE);
    bgi::setcolor(bgi::BLACK);
    bgi::line(x, y + 13, x + 200, y + 13);

    struct Swatch {
        bgi::Color color;
        PString caption;
    };
    const Swatch swatches[4] = {
        {table.metalColor, "Metale"_mz},
        {table.nonmetalColor, "Niemetale"_mz},
        {table.metalloidColor, "Metaloidy"_mz},
        {table.gasColor, "Gazy"_mz},
    };
    for (int i = 0; i < 4; ++i) {
        const int top = y + 19 + 19 * i;
        Outline(x + 25, top, x + 55, top + 15, bgi::BLACK);
        Bar(x + 26, top + 1, x + 54, top + 14, swatches[i].color);
        SetTextStyleColor(bgi::TRIPLEX_FONT, 0, 1, bgi::BLACK, pane);
        DrawText(x + 76, y + 14 + 19 * i, swatches[i].caption, pane);
    }
}

void DrawRibbon(TableScreen& table) {
    Pane& pane = *table.pane;
    const int a = table.originX + 7, b = table.originY + 399;
    bgi::setcolor(bgi::WHITE);
    for (int i = 0; i <= 22; ++i)
        bgi::line(a - i, b, a - i + 88, b + 88);
    for (int i = 0; i <= 22; ++i)
        bgi::line(a + i - 24, b, a + 75, b - i + 99);
    for (int i = 0; i <= 10; ++i)
        bgi::line(a - i - 8, b - 8, a - i, b);
    bgi::setcolor(bgi::BLACK);
    bgi::line(a - 8, b - 8, a, b);
    bgi::line(a, b, a + 88, b + 88);
    bgi::line(a - 24, b, a + 76, b + 100);

    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
    for (const RibbonLetter& r : kRibbonLetters) {
        PString letter;
        letter.Append(r.letter);
        DrawText(a + r.dx, b + r.dy, letter, pane);
    }
}

void SaveTableArea(int x, int y, int w, int h, TableScreen& table) {
    table.savedBytes = 0;
    if (table.savedArea == nullptr || w < 0 || h < 0 || w > kSavedAreaMaxW || h > kSavedAreaMaxH)
        return;
    bgi::getimage(x, y, x + w, y + h, table.savedArea);
    table.savedBytes = bgi::imagesize(x, y, x + w, y + h);
}

void PutTableArea(int x, int y, TableScreen& table) {
    if (table.savedBytes == 0) return;
    bgi::putimage(x, y, table.savedArea, bgi::COPY_PUT);
}
