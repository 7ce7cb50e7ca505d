// SPDX-License-Identifier: GPL-3.0-or-later
// The face the game's small texts are laid out for, "Tahoma", made available to Qt.
#pragma once

namespace sudoku {

// Debian has no Tahoma of its own. Wine's fonts package ships a stand-in under that name,
// drawn to Tahoma's widths, in a folder outside the ones fontconfig searches, so it is
// loaded into the game's font list here. Only once, and only where no real Tahoma is
// installed; without the package the desktop's fallback face takes over.
void LoadDesignFaces();

} // namespace sudoku
