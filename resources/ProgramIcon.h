// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon for the game's windows, from the renderings of resources/icons/sudoku.svg
// that the build compiles into the game.
#pragma once

#include <QIcon>

namespace sudoku {

QIcon ProgramIcon();

} // namespace sudoku
