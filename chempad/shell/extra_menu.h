// The extra menu: the entries a teacher writes into "Ch-Menu.MEN", each opening its topic.
#pragma once

// Loads the file into a list and opens the chosen entry's topic. A missing file, or one of
// fewer than three lines, is replaced by the sample (the old one kept as a backup) and no list
// is shown; Esc closes the list without opening anything.
void ExtraMenu(int x, int y);
