#include "mathpad/geometry/shape_faces.h"

#include "mathpad/geometry/shape_drawings.h"
#include "mathpad/geometry/typesetting.h"
#include "panekit/pstring.h"
#include "panekit/text.h"

namespace {

// A letter of the figure, or a plain formula text, at an offset from the window corner.
struct PlacedText {
    int x, y;
    PString text;
};

enum class PieceForm { Text, Power, Fraction };

// A formula line: a text; a text with its power; or a fraction with its bar length.
struct FormulaPiece {
    PieceForm form;
    int x, y;
    PString first;
    PString second = {};
    int barLength = 0;
};

constexpr int kMaxLabels = 4;
constexpr int kMaxPieces = 4;

struct ShapeFace {
    int fieldCount, kind;
    // Draws the figure for the window corner (x, y).
    void (*drawFigure)(int x, int y);
    int labelCount;
    PlacedText labels[kMaxLabels];
    int pieceCount;
    FormulaPiece pieces[kMaxPieces];
};

FormulaPiece Text(int x, int y, const PString& text) {
    return {PieceForm::Text, x, y, text};
}
FormulaPiece Power(int x, int y, const PString& text, const PString& power) {
    return {PieceForm::Power, x, y, text, power};
}
FormulaPiece Fraction(int x, int y, int barLength, const PString& numerator,
                      const PString& denominator) {
    return {PieceForm::Fraction, x, y, numerator, denominator, barLength};
}

// clang-format off
const ShapeFace kFaces[] = {
    {1, 1, [](int x, int y) { DrawSquareFigure(x + 222, y + 33, 44, bgi::BLACK, bgi::RED); },
     3, {{211, 55, "a"_mz}, {244, 77, "a"_mz}, {244, 55, "d"_mz}},
     1, {Power(15, 106, "S= a"_mz, "2"_mz)}},
    {1, 2, [](int x, int y) { DrawCircleFigure(x + 222, y + 66, 33, bgi::BLACK, bgi::RED); },
     1, {{235, 66, "r"_mz}},
     1, {Power(15, 106, "S= PI * r"_mz, "2"_mz)}},
    {1, 3, [](int x, int y) { DrawCubeFigure(x + 188, y + 66, 33, bgi::BLACK, bgi::RED); },
     3, {{220, 115, "a"_mz}, {177, 88, "a"_mz}, {275, 99, "a"_mz}},
     2, {Power(15, 106, "S= 6a"_mz, "2"_mz), Power(15, 122, "V= a"_mz, "3"_mz)}},
    {1, 4, [](int x, int y) { DrawSphereFigure(x + 233, y + 77, 44, bgi::BLACK, bgi::RED); },
     1, {{245, 69, "R"_mz}},
     3, {Power(15, 106, "V=  PI*R"_mz, "3"_mz), Fraction(31, 102, 0, "4"_mz, "3"_mz),
         Power(15, 126, "S= 4*PI*R"_mz, "2"_mz)}},

    {2, 1, [](int x, int y) { DrawRhombusFigure(x + 188, y + 99, 44, bgi::BLACK, bgi::RED, bgi::BLUE); },
     3, {{222, 77, "h"_mz}, {232, 101, "a"_mz}, {299, 77, "a"_mz}},
     1, {Text(15, 106, "S = a * h"_mz)}},
    {2, 2, [](int x, int y) { DrawRectangleFigure(x + 188, y + 33, 99, bgi::BLACK, bgi::RED); },
     2, {{232, 84, "a"_mz}, {291, 55, "b"_mz}},
     1, {Text(15, 106, "S = a * b"_mz)}},
    {2, 3, [](int x, int y) { DrawTriangleFigure(x + 188, y + 99, 55, bgi::BLACK, bgi::RED); },
     2, {{239, 100, "a"_mz}, {247, 77, "h"_mz}},
     2, {Text(15, 106, "S = "_mz), Fraction(44, 102, 20, "a*b"_mz, " 2"_mz)}},
    {2, 4, [](int x, int y) { DrawParallelogramFigure(x + 155, y + 77, 33, bgi::BLACK, bgi::RED, bgi::BLUE); },
     2, {{222, 79, "a"_mz}, {192, 59, "h"_mz}},
     1, {Text(15, 106, "S = a*h"_mz)}},
    {2, 5, [](int x, int y) { DrawCylinderFigure(x + 244, y + 77, 33, bgi::BLACK, bgi::RED); },
     2, {{248, 69, "r"_mz}, {202, 105, "h"_mz}},
     3, {Text(15, 106, "V = PI*   *h"_mz), Power(77, 106, "R"_mz, "2"_mz),
         Text(15, 126, "S = 2*PI*R(h+R)"_mz)}},
    {2, 6, [](int x, int y) { DrawKiteFigure(x + 199, y + 77, 77, bgi::BLACK, bgi::RED); },
     4, {{238, 69, "d2"_mz}, {259, 95, "d1"_mz}, {225, 95, "a"_mz}, {294, 95, "b"_mz}},
     1, {Text(15, 106, "S = d1*d2/2"_mz)}},
    {2, 7, [](int x, int y) { DrawSectorFigure(x + 233, y + 122, 77, bgi::BLACK, bgi::LIGHTGRAY); },
     2, {{232, 36, "L"_mz}, {267, 114, "R"_mz}},
     1, {Text(15, 106, "S = R*L/2"_mz)}},

    {3, 1, [](int x, int y) { DrawTrapezoidFigure(x + 188, y + 66, 66, bgi::BLACK, bgi::RED); },
     2, {{233, 133, "a"_mz}, {264, 99, "h"_mz}},
     2, {Text(15, 106, "S = "_mz), Fraction(44, 102, 45, "(a+b)*h"_mz, "  2"_mz)}},
    {3, 2, [](int x, int y) { DrawConeFigure(x + 233, y + 144, 44, bgi::BLACK, bgi::RED, bgi::BLUE); },
     3, {{288, 136, "R"_mz}, {268, 111, "H"_mz}, {244, 103, "l"_mz}},
     4, {Text(15, 106, "V =      H"_mz), Fraction(44, 102, 0, "PI"_mz, "3"_mz),
         Power(64, 106, "R"_mz, "2"_mz), Text(15, 127, "S = PI*R(R+l)"_mz)}},
    {3, 3, [](int x, int y) { DrawPyramidFigure(x + 233, y + 155, 22, bgi::BLACK); },
     0, {},
     4, {Text(15, 106, "V =   (A*B)*H"_mz), Fraction(44, 102, 0, "1"_mz, "3"_mz),
         Text(15, 127, "S = (A*B)+4*(    )"_mz), Fraction(119, 124, 25, "A*B"_mz, " 2"_mz)}},
    {3, 4, [](int x, int y) { DrawCuboidFigure(x + 199, y + 84, 28, bgi::BLACK, bgi::RED); },
     3, {{225, 169, "a"_mz}, {275, 152, "b"_mz}, {288, 99, "c"_mz}},
     2, {Text(15, 106, "V = abc"_mz), Text(15, 121, "S = 2(ab+bc+ca)"_mz)}},
    {3, 5, [](int x, int y) { DrawBarrelFigure(x + 199, y + 122, 77, bgi::BLACK, bgi::RED, bgi::BLUE); },
     3, {{204, 77, "r"_mz}, {209, 114, "R"_mz}, {202, 99, "h"_mz}},
     0, {}},

    {4, 1, [](int x, int y) { DrawFrustumFigure(x + 177, y + 84, 66, bgi::BLACK, bgi::RED, bgi::BLUE); },
     3, {{257, 77, "r"_mz}, {249, 119, "h"_mz}, {274, 141, "R"_mz}},
     0, {}},
};
// clang-format on

void DrawPiece(int x, int y, const FormulaPiece& piece, Pane& pane) {
    switch (piece.form) {
    case PieceForm::Text:
        DrawText(x + piece.x, y + piece.y, piece.first, pane);
        break;
    case PieceForm::Power:
        DrawIndexedText(x + piece.x, y + piece.y, piece.first, piece.second, PString{}, pane);
        break;
    case PieceForm::Fraction:
        DrawFraction(x + piece.x, y + piece.y, piece.barLength,
                     {.numerator = piece.first, .denominator = piece.second}, pane);
        break;
    }
}

} // namespace

void DrawShapeFace(int fieldCount, int kind, int x, int y, Pane& pane) {
    for (const ShapeFace& face : kFaces) {
        if (face.fieldCount != fieldCount || face.kind != kind) continue;
        face.drawFigure(x, y);
        // The figure leaves its last colour set; letters and formulas are black.
        SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
        for (int i = 0; i < face.labelCount; ++i)
            DrawText(x + face.labels[i].x, y + face.labels[i].y, face.labels[i].text, pane);
        for (int i = 0; i < face.pieceCount; ++i)
            DrawPiece(x, y, face.pieces[i], pane);
        return;
    }
}
