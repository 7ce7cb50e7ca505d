// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: new game, restart, the one-second clock with its idle penalty,
// and when that clock runs. The window owns the real timer and follows ClockRunning.
#include "core/ChangeBatch.h"
#include "core/Game.h"

#include <cstdio>
#include <limits>

namespace sudoku {

void TGame::M_NewClick(int checkedSize, int checkedMode) {
    // The generator lets menu commands through; a second game must not start inside it.
    if (generating_) return;
    TChangeBatch batch(*this);
    if (checkedSize >= 0 && checkedSize < ShapeCount)
        ApplyShape(checkedSize);
    else if (gameSize_ >= 0 && gameSize_ < ShapeCount)
        ApplyShape(gameSize_); // keeps the shape, but makes sure the box dimensions match it
    if (checkedMode >= 0 && checkedMode < LevelCount) gameMode_ = static_cast<std::uint8_t>(checkedMode);
    if (gridSize_ == 0) return;

    // A right button held when the last game ended is not held in this one.
    rightButtonDown_ = false;
    // The board hides, the toolbar goes, the check marks and the floating panel follow the
    // shape and level, and the empty grid is drawn.
    Touch(TChange::NewGameBegins | TChange::Shape | TChange::Board);
    SetProgress(0);
    SetProgressMax(gridSize_ * gridSize_);
    finished_ = false;
    GeneratePuzzle();
    points_ = 0;
    SelectCell(selected_.X, selected_.Y);
    // A finished game left the board deaf to the mouse.
    boardTakesInput_ = true;
    Touch(TChange::BoardInput);
    Touch(TChange::NewGameEnds);
    SetProgress(CountFilled());
    StartClock();
}

void TGame::M_RestartClick() {
    if (generating_ || gridSize_ == 0) return;
    TChangeBatch batch(*this);
    StopClock();
    for (auto& row : cells_)
        for (TCell& cell : row) {
            if (cell.Given) continue;
            cell.Value = -1;
            cell.Entered = false;
            cell.Propagated = false;
            cell.Marks.Fill(false);
        }
    points_ = 0;
    idleSeconds_ = 0;
    playTime_ = 0;
    UpdateCandidates();
    // Repainted, and open to the mouse again after a finished game.
    boardTakesInput_ = true;
    Touch(TChange::Board | TChange::BoardInput);
    // Shows score and time at once instead of a second later.
    Timer1Timer();
    StartClock();
}

void TGame::Timer1Timer() {
    if (generating_) return;
    TChangeBatch batch(*this);
    // A loaded game may bring any value; none of the counters may wrap around.
    if (playTime_ < std::numeric_limits<std::int32_t>::max()) ++playTime_;
    if (idleSeconds_ < std::numeric_limits<std::uint8_t>::max()) ++idleSeconds_;
    if (messageTicks_ < std::numeric_limits<std::uint8_t>::max()) ++messageTicks_;
    SetStatus(TStatusPanel::Points, PointsText(points_));
    SetStatus(TStatusPanel::Time, TimeText(playTime_));
    if (messageTicks_ >= 3) {
        messageTicks_ = 0;
        SetStatus(TStatusPanel::Message, "");
    }
    if (gameSize_ < 0 || gameSize_ >= ShapeCount || gameMode_ >= LevelCount) return;
    if (idleSeconds_ >= IdleThreshold(gameSize_, gameMode_)) {
        idleSeconds_ = 0;
        AddPoints(-(MoveValue() / 2));
        SetStatus(TStatusPanel::Points, PointsText(points_));
    }
}

void TGame::StartClock() {
    clockRunning_ = true;
    Touch(TChange::Clock);
}

void TGame::StopClock() {
    clockRunning_ = false;
    Touch(TChange::Clock);
}

void TGame::ResumeClock() {
    if (!finished_) StartClock();
}

std::string TGame::TimeText(std::int32_t playTime) {
    char text[40];
    std::snprintf(text, sizeof text, "Spielzeit:%02d:%02d:%02d", playTime / 3600, playTime % 3600 / 60,
                  playTime % 60);
    return text;
}

std::string TGame::PointsText(std::int32_t points) {
    return std::to_string(points) + " Punkte";
}

} // namespace sudoku
