// SPDX-License-Identifier: GPL-3.0-or-later
// Boards written as text for the tests: one row per line, a glyph per cell, "." empty.
// A board reaches a game the way a player's board does: as a saved game that is loaded.
#pragma once

#include "core/Game.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sudoku::test {

// A set of GridSize Booleans with bit k standing for entry k.
inline TBoolArray BoolsOf(int size, std::uint32_t bits) {
    TBoolArray set(size, false);
    for (int k = 0; k < size; ++k)
        set.Set(k, (bits >> k) & 1u);
    return set;
}

// The record of a game of the shape gameSize whose cells hold the numbers of rows, with
// no marks and no flags; as given numbers when given is set.
inline TSavedGame BoardRecord(int gameSize, const std::vector<std::string>& rows, bool given = false) {
    TSavedGame saved = EmptySavedGame(gameSize);
    const int g = static_cast<int>(saved.Cells.size());
    for (int r = 0; r < static_cast<int>(rows.size()) && r < g; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()) && c < g; ++c)
            if (rows[r][c] != '.') {
                saved.Cells[r][c].Value = NumberOfGlyph(rows[r][c]);
                saved.Cells[r][c].Given = given;
            }
    saved.PlayTime = 0;
    return saved;
}

// Loads the board as "Laden" does: shape, numbers and candidates, cell (1, 1) selected,
// one clock tick, the clock running.
inline void LoadBoard(TGame& game, int gameSize, const std::vector<std::string>& rows, bool given = false) {
    game.ApplySavedGame(BoardRecord(gameSize, rows, given));
}

// The first empty cell in the order of the rules (row by row from the top), or (-1, -1).
inline TPoint FirstEmptyCell(const TGame& game) {
    for (int r = 0; r < game.GridSize(); ++r)
        for (int c = 0; c < game.GridSize(); ++c)
            if (game.Cells()[r][c].Value == -1) return {c, r};
    return {-1, -1};
}

} // namespace sudoku::test
