// The identities screen: a right triangle, the four ratios and the basic identities.
#pragma once

// Drawn with its corner at (x, y) until "&OK!", then erased to black.
void ShowTrigIdentities(int x, int y);
