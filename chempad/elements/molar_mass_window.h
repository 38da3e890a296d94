// The molar-mass window: a formula typed into the search, shown like an information text.
#pragma once

#include "chempad/elements/line_book.h"
#include "chempad/elements/molar_mass.h"
#include "panekit/pstring.h"

// The window's text: the molar mass, then one line per element (symbol, count, atomic
// weight, product); fills lines[1..] of the book and sets lineCount as a topic does.
void MolarMassLines(const FormulaMass& mass, LineBook& book);
// The lines in the topic window at (x, y), titled "Masa molowa", with the formula as its
// heading, until it is closed; the window stays on screen.
void ShowMolarMass(int x, int y, const PString& formula, const FormulaMass& mass, LineBook& book);
