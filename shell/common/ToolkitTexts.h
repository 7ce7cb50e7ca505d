// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts in German, like the game: file dialogs, standard buttons, and the
// names of keys in the menus ("Strg+S"). The game and the tool that draws the help pages'
// pictures load them the same way, so the pictures show what the player's menus show.
#pragma once

namespace sudoku {

// Installs Qt's German translations into the running application, once; false when they
// are not installed on this system (the toolkit's texts then stay English).
bool InstallGermanToolkitTexts();

} // namespace sudoku
