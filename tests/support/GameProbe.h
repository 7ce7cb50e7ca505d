// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' door into the game: the counts and flags that only the rules themselves read
// (the idle seconds, the message ticks, the copied cell, a held right button, an abort
// asked for) and the candidate queries the rules are built on.
#pragma once

#include "core/Game.h"

namespace sudoku::test {

struct TGameProbe {
    static TPoint CopySource(const TGame& game) { return game.CopySource(); }
    static std::uint8_t IdleSeconds(const TGame& game) { return game.IdleSeconds(); }
    static std::uint8_t MessageTicks(const TGame& game) { return game.MessageTicks(); }
    static bool AbortRequested(const TGame& game) { return game.AbortRequested(); }
    static bool RightButtonDown(const TGame& game) { return game.RightButtonDown(); }
    static std::int32_t CandidateCount(const TGame& game, int row, int column) {
        return game.CandidateCount(row, column);
    }
    static std::int32_t LastCandidate(const TGame& game, int row, int column) {
        return game.LastCandidate(row, column);
    }
};

} // namespace sudoku::test
