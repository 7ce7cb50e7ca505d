// SPDX-License-Identifier: GPL-3.0-or-later
// The selected cell and the copying of pencil marks from one cell to another. Copy only
// remembers a position; paste reads that cell's marks as they are at the moment.
#include "core/ChangeBatch.h"
#include "core/Game.h"

namespace sudoku {

void TGame::SelectCell(int column, int row) {
    // Without a board there is nothing to select; the board is also off limits while the
    // generator builds it and lets window events run.
    if (gridSize_ == 0 || generating_) return;
    TChangeBatch batch(*this);
    selected_ = {column, row};
    if (!OnBoard(selected_)) {
        copyAvailable_ = false;
        pasteAvailable_ = false;
    } else {
        const TCell& cell = cells_[row][column];
        copyAvailable_ = !cell.Given && cell.Value == -1;
        pasteAvailable_ = copyAvailable_ && copySource_.X != -1;
    }
    Touch(TChange::Selection);
}

void TGame::A_CopyExecute() {
    // The window disables the action when copying is not offered; its shortcut then does
    // nothing, and neither does a call that slips through.
    if (generating_ || !copyAvailable_) return;
    copySource_ = selected_;
}

void TGame::A_PasteExecute() {
    if (generating_ || !pasteAvailable_ || !OnBoard(selected_) || !OnBoard(copySource_)) return;
    TCell& target = cells_[selected_.Y][selected_.X];
    // The flags were computed when the cell was selected; a number may have gone in since.
    if (target.Entered || target.Value != -1) return;
    TChangeBatch batch(*this);
    target.Marks = cells_[copySource_.Y][copySource_.X].Marks;
    Touch(TChange::Board);
}

} // namespace sudoku
