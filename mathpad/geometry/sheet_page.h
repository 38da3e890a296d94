// One formula sheet as data: its figure, letter labels, legend and formula pieces.
#pragma once

#include <cstdint>
#include <span>

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// Text (T), heading (H) and third (E) colour and the fill of sectors; all white when erasing.
struct SheetColors {
    bgi::Color text, heading, extra, fill;
};

enum class LabelFont : uint8_t { Triplex4, Triplex1, Default };

struct SheetLabel {
    LabelFont font;
    int16_t x, y;
    PString text;
};

struct LegendLine {
    int16_t y;
    PString text;
};

enum class PieceKind : uint8_t { Text, Power, Fraction, Root };

// Text: a. Power: a with power b. Fraction: a over b on a bar of n dashes, denominator power c.
// Root: a root sign of length n.
struct FormulaPiece {
    PieceKind kind;
    int16_t x, y, n;
    PString a, b, c;
};

struct SheetPage {
    // The figure and its extra lines and arcs, at the sheet origin.
    void (*drawFigure)(int x, int y, const SheetColors& colors);
    std::span<const SheetLabel> labels;
    // Where "Wzór:" stands.
    int16_t formulaHeadingX, formulaHeadingY;
    std::span<const LegendLine> legend;
    std::span<const FormulaPiece> formulas;
};

constexpr FormulaPiece TextPiece(int x, int y, const PString& a) {
    return {PieceKind::Text, static_cast<int16_t>(x), static_cast<int16_t>(y), 0, a, {}, {}};
}
constexpr FormulaPiece PowerPiece(int x, int y, const PString& a, const PString& power) {
    return {PieceKind::Power, static_cast<int16_t>(x), static_cast<int16_t>(y), 0, a, power, {}};
}
constexpr FormulaPiece FractionPiece(int x, int y, int n, const PString& numerator,
                                     const PString& denominator,
                                     const PString& denominatorPower = {}) {
    return {PieceKind::Fraction,
            static_cast<int16_t>(x),
            static_cast<int16_t>(y),
            static_cast<int16_t>(n),
            numerator,
            denominator,
            denominatorPower};
}
constexpr FormulaPiece RootPiece(int x, int y, int n) {
    return {PieceKind::Root,
            static_cast<int16_t>(x),
            static_cast<int16_t>(y),
            static_cast<int16_t>(n),
            {},
            {},
            {}};
}

void DrawSheetPage(int x, int y, int erase, const SheetPage& page);
