// The nineteen formula sheets: where they draw, in which colours, and that erasing wipes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathpad/geometry/formula_sheets.h"
#include "panekit/platform/graphics.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

constexpr bgi::Color kWhite = bgi::WHITE;
// The sheet origin of a browser at (22, 2), and its white field.
constexpr int kX = 66, kY = 124;
constexpr int kFieldLeft = 22 + 18, kFieldTop = 2 + 74, kFieldRight = 22 + 568,
              kFieldBottom = 2 + 280;

struct SheetRow {
    const char* name;
    void (*draw)(int x, int y, int erase);
    bool usesRed;
    int formulaHeadingX, formulaHeadingY;
};

const SheetRow kSheets[] = {
    {"square", SquareSheet, false, 333, 86},
    {"circle", CircleSheet, false, 333, 86},
    {"rectangle", RectangleSheet, false, 333, 66},
    {"triangle", TriangleSheet, false, 333, 86},
    {"rhombus", RhombusSheet, true, 333, 86},
    {"parallelogram", ParallelogramSheet, true, 333, 86},
    {"trapezoid", TrapezoidSheet, false, 333, 86},
    {"kite", KiteSheet, false, 333, 86},
    {"sector", SectorSheet, false, 333, 86},
    {"sphere", SphereSheet, false, 333, 86},
    {"cylinder", CylinderSheet, false, 333, 86},
    {"cone", ConeSheet, true, 333, 86},
    {"frustum", FrustumSheet, true, 333, 86},
    {"pyramid", PyramidSheet, false, 333, 86},
    {"cuboid", CuboidSheet, false, 333, 86},
    {"cube", CubeSheet, false, 333, 76},
    {"barrel", BarrelSheet, true, 333, 96},
    {"cap", CapSheet, true, 299, 55},
    {"sphere sector", SphereSectorSheet, true, 311, 97},
};

class FormulaSheetsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        FillScreen(kWhite);
    }
};

int NotWhite(int x1, int y1, int x2, int y2) {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - CountColor(x1, y1, x2, y2, kWhite);
}

TEST_F(FormulaSheetsTest, EverySheetStaysOnTheWhiteField) {
    for (const SheetRow& s : kSheets) {
        SCOPED_TRACE(s.name);
        FillScreen(kWhite);
        s.draw(kX, kY, 0);
        const int inside = NotWhite(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(NotWhite(0, 0, 639, 479), inside) << "pixels outside the field";
        // The title box above the separator line (y 111 of the browser) stays clear.
        EXPECT_EQ(NotWhite(kFieldLeft, kFieldTop, kFieldRight, 2 + 110), 0);
    }
}

TEST_F(FormulaSheetsTest, NormalColoursAreBlackBlueAndRedWhereTheSheetNamesIt) {
    for (const SheetRow& s : kSheets) {
        SCOPED_TRACE(s.name);
        FillScreen(kWhite);
        s.draw(kX, kY, 0);
        const int black = CountColor(0, 0, 639, 479, 0);
        const int blue = CountColor(0, 0, 639, 479, 1);
        const int red = CountColor(0, 0, 639, 479, 4);
        EXPECT_GT(black, 0);
        EXPECT_GT(blue, 0);
        EXPECT_EQ(red > 0, s.usesRed);
        EXPECT_EQ(black + blue + red + CountColor(0, 0, 639, 479, kWhite), 640 * 480)
            << "no other colour";
    }
}

TEST_F(FormulaSheetsTest, DrawingASheetInEraseModeWipesIt) {
    for (const SheetRow& s : kSheets) {
        SCOPED_TRACE(s.name);
        FillScreen(kWhite);
        s.draw(kX, kY, 0);
        s.draw(kX, kY, 1);
        EXPECT_EQ(NotWhite(0, 0, 639, 479), 0);
    }
}

TEST_F(FormulaSheetsTest, EraseAllWipesWhicheverSheetIsShown) {
    for (size_t i = 0; i < std::size(kSheets); ++i) {
        SCOPED_TRACE(kSheets[i].name);
        FillScreen(kWhite);
        kSheets[i].draw(kX, kY, 0);
        if (i < 9)
            ErasePlaneSheets(kX, kY);
        else
            EraseSolidSheets(kX, kY);
        EXPECT_EQ(NotWhite(0, 0, 639, 479), 0);
    }
}

TEST_F(FormulaSheetsTest, HeadingsInBlueLegendAndFormulasInBlack) {
    for (const SheetRow& s : kSheets) {
        SCOPED_TRACE(s.name);
        const auto lines = TextLinesOf([&] { s.draw(kX, kY, 0); });
        EXPECT_TRUE(Drawn(lines, TextLine(kX + 333, kY, 1, "Legenda:")));
        EXPECT_TRUE(
            Drawn(lines, TextLine(kX + s.formulaHeadingX, kY + s.formulaHeadingY, 1, "Wzór:")));
        // The legend's first line sits 12 pixels below its heading.
        const auto legend = TextsAt(lines, kX + 333, kY + 12);
        ASSERT_EQ(legend.size(), 1u);
        EXPECT_TRUE(Drawn(lines, TextLine(kX + 333, kY + 12, 0, legend[0])));
        const auto erased = TextLinesOf([&] { s.draw(kX, kY, 1); });
        EXPECT_EQ(erased.size(), lines.size());
        for (const std::string& line : erased)
            EXPECT_NE(line.find("color=15 "), std::string::npos) << line;
    }
}

TEST_F(FormulaSheetsTest, FormulaPiecesLandWhereTheTypesettingPutsThem) {
    const struct {
        const char* name;
        void (*draw)(int x, int y, int erase);
        std::string line;
    } rows[] = {
        // The degree sign over "180": power of the denominator at (x + 3 + 8 * 3, y + 11).
        {"sector angle", SectorSheet, TextLine(kX + 359 + 27, kY + 129 + 11, 0, "o")},
        {"sector denominator", SectorSheet, TextLine(kX + 362, kY + 129 + 14, 0, "180")},
        // "S = a" then its power 8 * 5 pixels on, 4 higher.
        {"square power", SquareSheet, TextLine(kX + 337 + 40, kY + 95, 0, "2")},
        // Root sign of length 91 under the cuboid's diagonal: last dash at x + 19 + 91.
        {"cuboid root", CuboidSheet, TextLine(kX + 362 + 110, kY + 135 - 8, 0, "-")},
        {"triangle label", TriangleSheet, "text 154 169 font=1 dir=0 size=4 color=0 \"h\""},
        {"cylinder label", CylinderSheet, "text 165 124 font=1 dir=0 size=1 color=0 \"R\""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(Drawn(TextLinesOf([&] { r.draw(kX, kY, 0); }), r.line));
    }
}

} // namespace
