// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's steps transcribed one by one, with no shortcuts, drawing from the same
// random source as the game: the reference the fast generator is checked against.
#pragma once

#include "Game.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace sudoku::oracle {

// The candidate rule the steps call; the literal one by default.
using TCandidateRule = std::function<void(TGame& game, std::int32_t& status)>;

struct TLiteralRun {
    std::vector<int> Grid;  // the full grid after step 4, row by row, before the thinning
    int FilledInStep4 = 0;  // cells that step 4 gave their smallest candidate
    int ChoicesInStep4 = 0; // those of them that had more than one candidate
};

// Generates a puzzle for the game's shape and level from the seed.
TLiteralRun LiteralGeneratePuzzle(TGame& game, std::uint64_t seed, const TCandidateRule& updateCandidates);

} // namespace sudoku::oracle
