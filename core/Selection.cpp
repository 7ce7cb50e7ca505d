// SPDX-License-Identifier: GPL-3.0-or-later
// The selected cell and the copying of pencil marks from one cell to another. Copy only
// remembers a position; paste reads that cell's marks as they are at the moment.
#include "Game.h"

namespace sudoku {

void TGame::SelectCell(int column, int row) {
    // Without a board there is nothing to select; the board is also off limits while the
    // generator builds it and lets window events run.
    if (GridSize == 0 || Generating) return;
    Selected = {column, row};
    if (!OnBoard(Selected)) {
        CopyAvailable = false;
        PasteAvailable = false;
    } else {
        const TCell& cell = Cells[row][column];
        CopyAvailable = !cell.Given && cell.Value == -1;
        PasteAvailable = CopyAvailable && CopySource.X != -1;
    }
    host_->ClipboardStateChanged(CopyAvailable, PasteAvailable);
}

void TGame::A_CopyExecute() {
    // The window disables the action when copying is not offered; its shortcut then does
    // nothing, and neither does a call that slips through.
    if (Generating || !CopyAvailable) return;
    CopySource = Selected;
}

void TGame::A_PasteExecute() {
    if (Generating || !PasteAvailable || !OnBoard(Selected) || !OnBoard(CopySource)) return;
    TCell& target = Cells[Selected.Y][Selected.X];
    // The flags were computed when the cell was selected; a number may have gone in since.
    if (target.Entered || target.Value != -1) return;
    target.Marks = Cells[CopySource.Y][CopySource.X].Marks;
    host_->InvalidateBoard();
}

} // namespace sudoku
