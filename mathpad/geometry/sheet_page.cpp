#include "mathpad/geometry/sheet_page.h"

#include "mathpad/geometry/typesetting.h"
#include "panekit/platform/graphics.h"
#include "panekit/text.h"

namespace {

constexpr SheetColors kNormalColors{bgi::BLACK, bgi::BLUE, bgi::RED, bgi::WHITE};
constexpr SheetColors kEraseColors{bgi::WHITE, bgi::WHITE, bgi::WHITE, bgi::WHITE};
constexpr int kLegendX = 333;

// The sheets are drawn from the browsers only, never beside another window's text.
Pane SheetPane;

void UseLabelFont(LabelFont font) {
    switch (font) {
    case LabelFont::Triplex4:
        SetTextStyle(bgi::TRIPLEX_FONT, 0, 4, SheetPane);
        break;
    case LabelFont::Triplex1:
        SetTextStyle(bgi::TRIPLEX_FONT, 0, 1, SheetPane);
        break;
    case LabelFont::Default:
        SetTextStyle(bgi::DEFAULT_FONT, 0, 1, SheetPane);
        break;
    }
}

void DrawPiece(int x, int y, const FormulaPiece& piece) {
    const int px = x + piece.x, py = y + piece.y;
    switch (piece.kind) {
    case PieceKind::Text:
        DrawText(px, py, piece.a, SheetPane);
        break;
    case PieceKind::Power:
        DrawIndexedText(px, py, piece.a, piece.b, PString(), SheetPane);
        break;
    case PieceKind::Fraction:
        DrawFraction(px, py, piece.n,
                     {.numerator = piece.a, .denominator = piece.b, .denominatorPower = piece.c},
                     SheetPane);
        break;
    case PieceKind::Root:
        DrawRootSign(px, py, piece.n, SheetPane);
        break;
    }
}

} // namespace

void DrawSheetPage(int x, int y, int erase, const SheetPage& page) {
    const SheetColors& colors = erase ? kEraseColors : kNormalColors;
    page.drawFigure(x, y, colors);
    bgi::setcolor(colors.text);
    for (const SheetLabel& label : page.labels) {
        UseLabelFont(label.font);
        DrawText(x + label.x, y + label.y, label.text, SheetPane);
    }
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, colors.heading, SheetPane);
    DrawText(x + kLegendX, y, "Legenda:"_mz, SheetPane);
    DrawText(x + page.formulaHeadingX, y + page.formulaHeadingY, "Wzór:"_mz, SheetPane);
    bgi::setcolor(colors.text);
    for (const LegendLine& line : page.legend)
        DrawText(x + kLegendX, y + line.y, line.text, SheetPane);
    for (const FormulaPiece& piece : page.formulas)
        DrawPiece(x, y, piece);
}
