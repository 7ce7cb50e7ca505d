// SPDX-License-Identifier: GPL-3.0-or-later
// What the player does through the window, as moves into the game: clicks on the board
// and the number panel, arrow and number keys, the switches of menu and keyboard, and
// the settings the window brings from the last run. The window only translates its
// events into these calls and paints.
#include "core/ChangeBatch.h"
#include "core/Game.h"

namespace sudoku {

void TGame::PressOnBoard(TPoint cell, bool ctrlHeld, bool rightButtonDown) {
    if (gridSize_ <= 0 || generating_) return;
    TChangeBatch batch(*this);
    rightButtonDown_ = rightButtonDown;
    if (ctrlHeld) {
        // Before the selection moves: it is the cell selected so far that joins or leaves.
        if (OnBoard(selected_) && cells_[selected_.Y][selected_.X].Value == -1)
            cells_[selected_.Y][selected_.X].Grouped = !cells_[selected_.Y][selected_.X].Grouped;
    } else {
        for (auto& row : cells_)
            for (TCell& c : row)
                c.Grouped = false;
    }
    if (OnBoard(cell)) selected_ = cell;
    Touch(TChange::Board);
    SelectCell(selected_.X, selected_.Y);
}

void TGame::ReleaseOnBoard() {
    rightButtonDown_ = false;
}

void TGame::MoveSelection(TDirection direction) {
    if (generating_) return;
    TChangeBatch batch(*this);
    TPoint& s = selected_;
    if (direction == TDirection::Left && s.X > 0) --s.X;
    if (direction == TDirection::Right && s.X < gridSize_ - 1) ++s.X;
    if (direction == TDirection::Up && s.Y > 0) --s.Y;
    if (direction == TDirection::Down && s.Y < gridSize_ - 1) ++s.Y;
    Touch(TChange::Board);
    SelectCell(s.X, s.Y);
}

void TGame::TypeNumber(int n, bool ctrlHeld) {
    if (generating_ || n < 1 || n > gridSize_) return;
    if (finished_ || !OnBoard(selected_) || cells_[selected_.Y][selected_.X].Given) return;
    EnterNumber(n, ctrlHeld || valueActive_);
}

void TGame::ReleaseOnNumberPanel(TPoint button, TMouseButton mouseButton) {
    // The board is being built: the panel takes nothing then.
    if (generating_) return;
    TChangeBatch batch(*this);
    if (mouseButton == TMouseButton::Right && button.Y == 2) FillAllMarks();
    if (mouseButton == TMouseButton::Left && button.X >= 0) ClickNumberButton(button.X + 1, button.Y == 1);
    // Copy and paste depend on the cell's contents, which may just have changed.
    SelectCell(selected_.X, selected_.Y);
    Touch(TChange::Board);
    SetProgress(CountFilled());
}

void TGame::ClickNumberButton(int n, bool valueRow) {
    if (generating_ || finished_ || n < 1 || n > gridSize_) return;
    if (!OnBoard(selected_) || cells_[selected_.Y][selected_.X].Given) return;
    EnterNumber(n, valueRow);
}

void TGame::FillAllMarks() {
    if (generating_ || finished_ || !OnBoard(selected_) || cells_[selected_.Y][selected_.X].Value != -1)
        return;
    cells_[selected_.Y][selected_.X].Marks.Fill(true);
    for (auto& row : cells_)
        for (TCell& c : row)
            if (c.Grouped) c.Marks.Fill(true);
}

void TGame::RestoreSettings(int gameSize, std::uint8_t gameMode, bool showPossibilities, bool valueActive) {
    TChangeBatch batch(*this);
    copySource_ = {-1, -1};
    gameSize_ = gameSize;
    gameMode_ = gameMode;
    showPossibilities_ = showPossibilities;
    valueActive_ = valueActive;
    Touch(TChange::Shape | TChange::ShowPossibilities | TChange::ValueMode);
}

void TGame::SetShowPossibilities(bool show) {
    TChangeBatch batch(*this);
    showPossibilities_ = show;
    Touch(TChange::ShowPossibilities | TChange::Board);
}

void TGame::ToggleValueActive() {
    TChangeBatch batch(*this);
    valueActive_ = !valueActive_;
    Touch(TChange::ValueMode);
}

void TGame::RequestAbort() {
    abortRequested_ = true;
}

void TGame::ShowMessage(const std::string& text) {
    TChangeBatch batch(*this);
    SetStatus(TStatusPanel::Message, text);
}

} // namespace sudoku
