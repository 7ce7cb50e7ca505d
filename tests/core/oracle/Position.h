// SPDX-License-Identifier: GPL-3.0-or-later
// The part of a game that the candidate rules and the generator's steps read and write,
// as a plain record the reference versions below can work on word for word.
#pragma once

#include "GameProbe.h"
#include "core/Candidates.h"
#include "core/Game.h"

#include <cstdint>

namespace sudoku::oracle {

struct TPosition {
    TBoard Cells;
    int BoxHeight = 0;
    int BoxWidth = 0;
    int GridSize = 0;
    int GameSize = 1;
    std::uint8_t GameMode = 0;
    bool Generating = false;
    bool AbortRequested = false;
    bool Finished = false;

    // The shape of GameSize, and an empty board of it, as a new game makes them.
    void ApplyShape(int gameSize) {
        GameSize = gameSize;
        BoxHeight = Shapes[gameSize].BoxHeight;
        BoxWidth = Shapes[gameSize].BoxWidth;
        GridSize = BoxHeight * BoxWidth;
    }
    void ResetBoard() {
        TCell empty;
        empty.Candidates.Resize(GridSize, true);
        empty.Marks.Resize(GridSize, false);
        Cells.assign(GridSize, std::vector<TCell>(GridSize, empty));
    }
};

// The position of a running game.
inline TPosition PositionOf(const TGame& game) {
    TPosition p;
    p.Cells = game.Cells();
    p.BoxHeight = game.BoxHeight();
    p.BoxWidth = game.BoxWidth();
    p.GridSize = game.GridSize();
    p.GameSize = game.GameSize();
    p.GameMode = game.GameMode();
    p.Generating = game.Generating();
    p.AbortRequested = test::TGameProbe::AbortRequested(game);
    p.Finished = game.Finished();
    return p;
}

// The game's own candidate rules on a position.
inline void FastUpdateCandidates(TPosition& p, std::int32_t& status) {
    p.Finished = UpdateCandidates(p.Cells, p.BoxHeight, p.BoxWidth, p.Generating, status).Finished;
}

} // namespace sudoku::oracle
