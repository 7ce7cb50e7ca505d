// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game swapped into the running game, and the running game as a save records
// it. The bytes of the file are the file layer's business.
#include "core/ChangeBatch.h"
#include "core/Game.h"

#include <algorithm>

namespace sudoku {

TSavedGame EmptySavedGame(int gameSize) {
    const int grid = Shapes[gameSize].BoxHeight * Shapes[gameSize].BoxWidth;
    TSavedGame saved;
    saved.GameSize = gameSize;
    TCell empty;
    empty.Candidates.Resize(grid, true);
    empty.Marks.Resize(grid, false);
    saved.Cells.assign(grid, std::vector<TCell>(grid, empty));
    return saved;
}

TSavedGame TGame::ToSavedGame() const {
    TSavedGame saved;
    saved.GameSize = gameSize_;
    saved.Points = points_;
    saved.GameMode = gameMode_;
    saved.Cells = cells_;
    saved.PlayTime = playTime_;
    return saved;
}

void TGame::ApplySavedGame(TSavedGame saved) {
    // One report: nothing runs and nothing is painted between the steps of a load, so the
    // host sees the loaded game whole, each text with its last value, and the clock
    // stopped and started again in one go.
    TChangeBatch batch(*this, true);
    // No tick may see a board that is half replaced.
    StopClock();
    // Like a new game, a loaded one starts with no button held on the board.
    rightButtonDown_ = false;
    // A file may hold any number; the score is never below 0, whatever changed it.
    points_ = std::max(saved.Points, 0);
    gameMode_ = saved.GameMode;
    ApplyShape(saved.GameSize);
    ResetBoard();
    // The bar shows its new maximum together with the position below.
    progressMax_ = gridSize_ * gridSize_;
    for (int row = 0; row < gridSize_; ++row) {
        for (int column = 0; column < gridSize_; ++column) {
            TCell& cell = cells_[row][column];
            TCell& stored = saved.Cells[row][column];
            cell.Value = stored.Value;
            cell.Given = stored.Given;
            cell.Entered = stored.Entered;
            cell.Propagated = stored.Propagated;
            cell.Marks = stored.Marks;
        }
    }
    if (saved.PlayTime) playTime_ = *saved.PlayTime;

    // The check marks, the floating panel and the board's place follow the loaded shape,
    // and the board takes the mouse again after a finished game.
    boardTakesInput_ = true;
    Touch(TChange::Shape | TChange::BoardInput);
    // Also shows the filled cells in the bar.
    UpdateCandidates();
    SelectCell(1, 1);
    SetStatus(TStatusPanel::Points, PointsText(points_));
    // One tick at once refreshes the status bar; like every tick it adds a second.
    Timer1Timer();
    StartClock();
}

} // namespace sudoku
