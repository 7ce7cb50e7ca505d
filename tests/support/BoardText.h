// SPDX-License-Identifier: GPL-3.0-or-later
// Boards written as text for the tests: one row per line, a glyph per cell, "." empty.
#pragma once

#include "Game.h"

#include <string>
#include <vector>

namespace sudoku::test {

// Sets up the shape and the values; every other field is as after ResetBoard.
inline void LoadBoard(TGame& game, int gameSize, const std::vector<std::string>& rows) {
    game.ApplyShape(gameSize);
    game.ResetBoard();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] != '.') game.Cells[r][c].Value = NumberOfGlyph(rows[r][c]);
}

} // namespace sudoku::test
