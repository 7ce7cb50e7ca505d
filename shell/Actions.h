// SPDX-License-Identifier: GPL-3.0-or-later
// The command surface of the main window: the tags its toolbar buttons carry, by name.
// The menu and the toolbar themselves are built in Actions.cpp from one command table.
#pragma once

namespace sudoku {

// The tags TB_Click dispatches on; the shape and level buttons each take a run.
enum TToolTag : int {
    TagShowPossibilities = 0, // TB_Zeigen; it has a handler of its own
    TagRestart = 80,
    TagNewGame = 90,
    TagFirstShape = 100, // .. 107, in the order of the core's Shapes
    TagFirstLevel = 200, // .. 203, in the order of the core's Levels
    TagInfo = 300,
};

} // namespace sudoku
