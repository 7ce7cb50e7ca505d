// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and marks from the keyboard and the number panel, the score they earn or
// cost, and the end of a solved game.
#include "Game.h"

#include <algorithm>
#include <limits>

namespace sudoku {

namespace {

constexpr const char* OldNumberMessage = "Entfernen Sie erst die alte Zahl.";
constexpr const char* WrongNumberMessage = "Diese Zahl führt hier nicht zur Lösung.";

} // namespace

void TGame::AddPoints(int delta) {
    const std::int64_t sum = static_cast<std::int64_t>(Points) + delta;
    Points =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

void TGame::EnterNumber(int n, bool asValue) {
    // The keyboard and the number panel check all of this already; a stray call must
    // still not touch a board that is being built, a solved one, or a given number.
    if (Generating || Finished || !OnBoard(Selected) || n < 1 || n > GridSize) return;
    TCell& cell = Cells[Selected.Y][Selected.X];
    if (cell.Given) return;

    // A held right mouse button turns a mark into a value, like Ctrl on the keyboard.
    if (asValue || RightButtonDown) {
        if (cell.Value != -1 && cell.Value != n) {
            SetStatus(TStatusPanel::Message, OldNumberMessage);
            n = -1;
        } else if (cell.Value == -1 && !cell.Candidates[n - 1]) {
            AddPoints(-(MoveValue() / 5));
            SetStatus(TStatusPanel::Message, WrongNumberMessage);
            // The sound blocks the event loop, so the message has to be on screen first.
            host_->RepaintStatusBar();
            host_->PlayErrorSound();
            n = -1;
        }
        if (n != -1) {
            if (cell.Value == n) {
                AddPoints(-MoveValue());
                cell.Value = -1;
                cell.Entered = false;
            } else {
                if (!ShowPossibilities) AddPoints(MoveValue());
                cell.Value = n;
                cell.Entered = true;
                IdleSeconds = 0;
            }
        }
        // A dead end anywhere on the board turns n into -1 and so skips the mark step.
        UpdateCandidates(n);
    }

    if (!asValue && n != -1) {
        for (auto& row : Cells)
            for (TCell& c : row)
                if (c.Grouped) c.Marks[n - 1] = !c.Marks[n - 1];
        // A grouped selected cell was flipped above already.
        if (cell.Value == -1 && !cell.Grouped) cell.Marks[n - 1] = !cell.Marks[n - 1];
    }

    host_->InvalidateBoard();
    if (Points < 0) Points = 0;
    SetStatus(TStatusPanel::Points, PointsText(Points));

    if (Finished) FinishGame();
}

void TGame::FinishGame() {
    StopClock();
    // The board takes no mouse input from now on, so a held right button would never be
    // released and would turn the next game's marks into values.
    RightButtonDown = false;
    Selected = {-1, -1};
    SelectCell(-1, -1);
    host_->SetBoardEnabled(false);
    THighscore entry;
    entry.GameSize = GameSize;
    entry.Name = host_->AskPlayerName();
    entry.Points = Points;
    entry.Date = Now ? Now() : NowAsOleDate();
    host_->ShowHighscore(entry);
}

} // namespace sudoku
