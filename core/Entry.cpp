// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and marks from the keyboard and the number panel, the score they earn or
// cost, and the end of a solved game.
#include "core/ChangeBatch.h"
#include "core/Game.h"

#include <algorithm>
#include <limits>

namespace sudoku {

namespace {

constexpr const char* OldNumberMessage = "Entfernen Sie erst die alte Zahl.";
constexpr const char* WrongNumberMessage = "Diese Zahl führt hier nicht zur Lösung.";

} // namespace

void TGame::AddPoints(int delta) {
    const std::int64_t sum = static_cast<std::int64_t>(points_) + delta;
    points_ =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

void TGame::EnterNumber(int n, bool asValue) {
    // The keyboard and the number panel check all of this already; a stray call must
    // still not touch a board that is being built, a solved one, or a given number.
    if (generating_ || finished_ || !OnBoard(selected_) || n < 1 || n > gridSize_) return;
    TCell& cell = cells_[selected_.Y][selected_.X];
    if (cell.Given) return;
    TChangeBatch batch(*this);

    // A held right mouse button turns a mark into a value, like Ctrl on the keyboard.
    if (asValue || rightButtonDown_) {
        if (cell.Value != -1 && cell.Value != n) {
            SetStatus(TStatusPanel::Message, OldNumberMessage);
            n = -1;
        } else if (cell.Value == -1 && !cell.Candidates[n - 1]) {
            AddPoints(-(MoveValue() / 5));
            SetStatus(TStatusPanel::Message, WrongNumberMessage);
            // The sound blocks the event loop, so the message has to be on screen first.
            Ask([](IGameHost& host) { host.RepaintStatusBar(); });
            Ask([](IGameHost& host) { host.PlayErrorSound(); });
            n = -1;
        }
        if (n != -1) {
            if (cell.Value == n) {
                AddPoints(-MoveValue());
                cell.Value = -1;
                cell.Entered = false;
            } else {
                if (!showPossibilities_) AddPoints(MoveValue());
                cell.Value = n;
                cell.Entered = true;
                idleSeconds_ = 0;
            }
        }
        // A dead end anywhere on the board turns n into -1 and so skips the mark step.
        UpdateCandidates(n);
    }

    if (!asValue && n != -1) {
        for (auto& row : cells_)
            for (TCell& c : row)
                if (c.Grouped) c.Marks[n - 1] = !c.Marks[n - 1];
        // A grouped selected cell was flipped above already.
        if (cell.Value == -1 && !cell.Grouped) cell.Marks[n - 1] = !cell.Marks[n - 1];
    }

    Touch(TChange::Board);
    if (points_ < 0) points_ = 0;
    SetStatus(TStatusPanel::Points, PointsText(points_));

    if (finished_) FinishGame();
}

void TGame::FinishGame() {
    StopClock();
    // The board takes no mouse input from now on, so a held right button would never be
    // released and would turn the next game's marks into values.
    rightButtonDown_ = false;
    selected_ = {-1, -1};
    SelectCell(-1, -1);
    boardTakesInput_ = false;
    Touch(TChange::BoardInput);
    THighscore entry;
    entry.GameSize = gameSize_;
    entry.Name = Ask([](IGameHost& host) { return host.AskPlayerName(); });
    entry.Points = points_;
    entry.Date = NowAsOleDate();
    Ask([&entry](IGameHost& host) { host.ShowHighscore(entry); });
}

} // namespace sudoku
