// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate rules transcribed word for word, cell by cell, with no shortcuts.
// Slow on purpose: it is the reference the fast implementation is checked against.
#pragma once

#include "Position.h"

namespace sudoku::oracle {

void LiteralUpdateCandidates(TPosition& game, std::int32_t& status);

} // namespace sudoku::oracle
