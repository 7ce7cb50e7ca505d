// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the game and the board model's operations.
#include "Game.h"

#include <cassert>

namespace sudoku {

TGame::TGame(IGameHost& host) : host_(&host) {}

void TGame::ApplyShape(int gameSize) {
    assert(gameSize >= 0 && gameSize < ShapeCount);
    GameSize = gameSize;
    BoxHeight = Shapes[gameSize].BoxHeight;
    BoxWidth = Shapes[gameSize].BoxWidth;
    GridSize = BoxHeight * BoxWidth;
}

void TGame::ResetBoard() {
    // A copied cell of a board of another size may lie outside the new one, or name an
    // unrelated cell; forget it. A board of the same size keeps it, so marks can be
    // pasted across a new game of the same shape.
    if (static_cast<int>(Cells.size()) != GridSize) CopySource = {-1, -1};
    TCell empty;
    empty.Candidates.Resize(GridSize, true);
    empty.Marks.Resize(GridSize, false);
    Cells.assign(GridSize, std::vector<TCell>(GridSize, empty));
    filledAtLastUpdate_ = 0;
    host_->InvalidateBoard();
    Selected = {0, 0};
}

std::int32_t TGame::CountFilled() const {
    std::int32_t filled = 0;
    for (const auto& row : Cells)
        for (const auto& cell : row)
            if (cell.Value != -1) ++filled;
    return filled;
}

std::int32_t TGame::CandidateCount(int row, int column) const {
    return Cells[row][column].Candidates.Count();
}

std::int32_t TGame::LastCandidate(int row, int column) const {
    const std::uint32_t bits = Cells[row][column].Candidates.Bits();
    return bits == 0 ? -1 : 31 - __builtin_clz(bits);
}

} // namespace sudoku
