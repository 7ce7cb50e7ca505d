// SPDX-License-Identifier: GPL-3.0-or-later
// What the player does through the window, as moves into the game: clicks on the board
// and the number panel, arrow and number keys, the switches of menu and keyboard, and
// the settings the window brings from the last run. The window only translates its
// events into these calls and paints.
#include "Game.h"

namespace sudoku {

void TGame::PressOnBoard(TPoint cell, bool ctrlHeld, bool rightButtonDown) {
    if (GridSize <= 0 || Generating) return;
    RightButtonDown = rightButtonDown;
    if (ctrlHeld) {
        // Before the selection moves: it is the cell selected so far that joins or leaves.
        if (OnBoard(Selected) && Cells[Selected.Y][Selected.X].Value == -1)
            Cells[Selected.Y][Selected.X].Grouped = !Cells[Selected.Y][Selected.X].Grouped;
    } else {
        for (auto& row : Cells)
            for (TCell& c : row)
                c.Grouped = false;
    }
    if (OnBoard(cell)) Selected = cell;
    host_->InvalidateBoard();
    SelectCell(Selected.X, Selected.Y);
}

void TGame::ReleaseOnBoard() {
    RightButtonDown = false;
}

void TGame::MoveSelection(TDirection direction) {
    if (Generating) return;
    TPoint& s = Selected;
    if (direction == TDirection::Left && s.X > 0) --s.X;
    if (direction == TDirection::Right && s.X < GridSize - 1) ++s.X;
    if (direction == TDirection::Up && s.Y > 0) --s.Y;
    if (direction == TDirection::Down && s.Y < GridSize - 1) ++s.Y;
    host_->InvalidateBoard();
    SelectCell(s.X, s.Y);
}

void TGame::TypeNumber(int n, bool ctrlHeld) {
    if (Generating || n < 1 || n > GridSize) return;
    if (Finished || !OnBoard(Selected) || Cells[Selected.Y][Selected.X].Given) return;
    EnterNumber(n, ctrlHeld || ValueActive);
}

void TGame::ClickNumberButton(int n, bool valueRow) {
    if (Generating || Finished || n < 1 || n > GridSize) return;
    if (!OnBoard(Selected) || Cells[Selected.Y][Selected.X].Given) return;
    EnterNumber(n, valueRow);
}

void TGame::FillAllMarks() {
    if (Generating || Finished || !OnBoard(Selected) || Cells[Selected.Y][Selected.X].Value != -1) return;
    Cells[Selected.Y][Selected.X].Marks.Fill(true);
    for (auto& row : Cells)
        for (TCell& c : row)
            if (c.Grouped) c.Marks.Fill(true);
}

void TGame::RestoreSettings(int gameSize, std::uint8_t gameMode, bool showPossibilities, bool valueActive) {
    CopySource = {-1, -1};
    GameSize = gameSize;
    GameMode = gameMode;
    ShowPossibilities = showPossibilities;
    ValueActive = valueActive;
}

void TGame::SetShowPossibilities(bool show) {
    ShowPossibilities = show;
    host_->InvalidateBoard();
}

void TGame::ToggleValueActive() {
    ValueActive = !ValueActive;
}

void TGame::RequestAbort() {
    AbortRequested = true;
}

} // namespace sudoku
