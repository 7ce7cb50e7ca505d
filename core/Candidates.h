// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate rules on a bare board, apart from the game that owns it: TGame runs them
// after every change of a value, and the tests hold them to a word-for-word version.
#pragma once

#include "core/Board.h"

#include <cstdint>

namespace sudoku {

struct TCandidateOutcome {
    bool Finished = false;   // every cell holds a number
    std::int32_t Filled = 0; // cells that hold a number
};

// Recomputes every candidate set of a GridSize x GridSize board of boxes of the given
// height and width. While a puzzle is generated, the hidden-single and propagation rules
// narrow the sets further and keep the cells' Propagated flags. Writes -1 into status
// when an empty cell is left without a candidate.
TCandidateOutcome UpdateCandidates(TBoard& cells, int boxHeight, int boxWidth, bool generating,
                                   std::int32_t& status);

} // namespace sudoku
