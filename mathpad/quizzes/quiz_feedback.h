// What mathpad's typed-answer tests show after each answer: the praise or warning line and the
// face in the window at (x, y).
#pragma once

#include "panekit/pane.h"

// The message (white when right, red when not) and the face for a second, then both taken back.
void ShowAnswerFeedback(int x, int y, bool right, Pane& pane);
