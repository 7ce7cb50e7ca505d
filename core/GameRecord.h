// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a saved game: what a save file holds, apart from how it is laid out in
// bytes. The file layer turns bytes into this record and back; TGame::ApplySavedGame
// swaps a record into the running game.
#pragma once

#include "core/Board.h"

#include <cstdint>
#include <optional>

namespace sudoku {

struct TSavedGame {
    std::int32_t GameSize = 1;
    std::int32_t Points = 0;
    std::uint8_t GameMode = 0;
    TBoard Cells;                         // Value, Given, Entered, Propagated and Marks
    std::optional<std::int32_t> PlayTime; // absent in files that end after the last cell

    friend bool operator==(const TSavedGame&, const TSavedGame&) = default;
};

// A record of the shape gameSize (0..7) with every cell empty, no marks, every candidate set.
TSavedGame EmptySavedGame(int gameSize);

} // namespace sudoku
