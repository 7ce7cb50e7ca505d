// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game swapped into the running game, and the running game as a save records
// it. The bytes of the file are the file layer's business.
#include "Game.h"

namespace sudoku {

TSavedGame TGame::ToSavedGame() const {
    TSavedGame saved;
    saved.GameSize = GameSize;
    saved.Points = Points;
    saved.GameMode = GameMode;
    saved.Cells = Cells;
    saved.PlayTime = PlayTime;
    return saved;
}

void TGame::ApplySavedGame(TSavedGame saved) {
    // No tick may see a board that is half replaced.
    StopClock();
    // Like a new game, a loaded one starts with no button held on the board.
    RightButtonDown = false;
    Points = saved.Points;
    GameMode = saved.GameMode;
    ApplyShape(saved.GameSize);
    ResetBoard();
    host_->SetProgressMax(GridSize * GridSize);
    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            TCell& cell = Cells[row][column];
            TCell& stored = saved.Cells[row][column];
            cell.Value = stored.Value;
            cell.Given = stored.Given;
            cell.Entered = stored.Entered;
            cell.Propagated = stored.Propagated;
            cell.Marks = stored.Marks;
        }
    }
    if (saved.PlayTime) PlayTime = *saved.PlayTime;

    host_->GameLoaded();
    host_->SetBoardEnabled(true);
    UpdateCandidates();
    host_->SetProgress(CountFilled());
    SelectCell(1, 1);
    SetStatus(TStatusPanel::Points, PointsText(Points));
    // One tick at once refreshes the status bar; like every tick it adds a second.
    Timer1Timer();
    StartClock();
}

} // namespace sudoku
