// Drawings of the three kinds of chemical bond; each is erased by drawing it again in grey.
#pragma once

#include <cstdint>

#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// draw 1 draws in the diagram's colours, 0 draws everything in the window's grey (7), which
// removes exactly what drawing put there. name := the page name of the diagram.
void DrawIonicBond(PString& name, int x, int y, uint8_t draw);
void DrawCovalentBond(PString& name, int x, int y, uint8_t draw);
void DrawMetallicBond(PString& name, int x, int y, uint8_t draw);

// A formula piece in the current colour: base at (x, y), the upper index 4 pixels higher and
// the lower one 3 pixels lower, both right after the base.
void DrawChemText(int x, int y, const PString& base, const PString& upper, const PString& lower);

enum class IonKind : uint8_t { Sodium, Chloride };
void DrawIon(int x, int y, uint8_t draw, IonKind kind);
// Coulomb forces: a left and a right arrow, one above the other.
void ForceArrowH(int x, int y, bgi::Color color);
// The same upright: an arrow up with its tip at (x, y) and one down beside it.
void ForceArrowV(int x, int y, bgi::Color color);
