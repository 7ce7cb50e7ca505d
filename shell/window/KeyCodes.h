// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's key identifiers mapped onto the game's key codes (see core/BoardKeys.h).
#pragma once

class QKeyEvent;

namespace sudoku {

// The game's key code for a key event, or 0 for a key the game does not know.
int GameKeyCode(int qtKey, bool keypad);
int GameKeyCode(const QKeyEvent& event);

} // namespace sudoku
