// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's steps transcribed one by one, with no shortcuts, drawing from the same
// random source as the game: the reference the fast generator is checked against.
#pragma once

#include "Position.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace sudoku::oracle {

// The candidate rule the steps call; the literal one by default.
using TCandidateRule = std::function<void(TPosition& game, std::int32_t& status)>;

struct TLiteralRun {
    std::vector<int> Grid;        // the full grid after the completion, row by row, before the thinning
    int FilledInCompletion = 0;   // cells that the completion gave their smallest candidate
    int ChoicesInCompletion = 0;  // those of them that had more than one candidate
    // What the run did, counted as the game counts it.
    std::int64_t Attempts = 0;
    std::int64_t CandidateUpdates = 0;
    std::int64_t BoxFailures = 0;
    std::int64_t StartOvers = 0;
};

// Generates a puzzle for the game's shape and level from the seed.
TLiteralRun LiteralGeneratePuzzle(TPosition& game, std::uint64_t seed, const TCandidateRule& updateCandidates);

} // namespace sudoku::oracle
