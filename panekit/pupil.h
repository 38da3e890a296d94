// The pupil whose results are recorded: asked once a run, or named by the setting TUTOR_PUPIL.
#pragma once

#include <string_view>

#include "panekit/pane.h"
#include "panekit/pstring.h"

// Mazovia texts; the name is never empty once the pupil is known.
struct Pupil {
    PString name;
    PString form; // the class, "2c"
};

// What fits the prompt's fields.
constexpr int kPupilNameChars = 32;
constexpr int kPupilFormChars = 6;

// "Nazwisko Imię;2c" (UTF-8; the class may be left out): false for an empty name.
bool ParsePupilSetting(std::string_view text, Pupil& out);
// The pupil of this run; an empty name while nobody is known.
const Pupil& CurrentPupil();
// Before a graded test: when its results are recorded and nobody is known yet (and
// TUTOR_PUPIL names nobody), asks "Imię i nazwisko:" and "Klasa:" in a window at (x, y),
// 374 x 150, which is erased to closeColor (kLeaveDrawn leaves it). False when the pupil
// pressed Esc: the test ends.
bool AskPupilOnce(int x, int y, bgi::Color closeColor, Pane& pane);
