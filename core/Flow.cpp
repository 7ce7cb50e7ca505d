// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: new game, restart, the one-second clock with its idle penalty,
// and when that clock runs. The window owns the real timer and follows ClockRunning.
#include "Game.h"

#include <cstdio>
#include <limits>

namespace sudoku {

void TGame::M_NewClick(int checkedSize, int checkedMode) {
    // The generator lets menu commands through; a second game must not start inside it.
    if (Generating) return;
    if (checkedSize >= 0 && checkedSize < ShapeCount)
        ApplyShape(checkedSize);
    else if (GameSize >= 0 && GameSize < ShapeCount)
        ApplyShape(GameSize); // keeps the shape, but makes sure the box dimensions match it
    if (checkedMode >= 0 && checkedMode < LevelCount) GameMode = static_cast<std::uint8_t>(checkedMode);
    if (GridSize == 0) return;

    // A right button held when the last game ended is not held in this one.
    RightButtonDown = false;
    host_->BeginNewGame();
    host_->SetProgress(0);
    host_->SetProgressMax(GridSize * GridSize);
    Finished = false;
    GeneratePuzzle();
    Points = 0;
    SelectCell(Selected.X, Selected.Y);
    // A finished game left the board deaf to the mouse.
    host_->SetBoardEnabled(true);
    host_->EndNewGame();
    host_->SetProgress(CountFilled());
    StartClock();
}

void TGame::M_RestartClick() {
    if (Generating || GridSize == 0) return;
    StopClock();
    for (auto& row : Cells)
        for (TCell& cell : row) {
            if (cell.Given) continue;
            cell.Value = -1;
            cell.Entered = false;
            cell.Propagated = false;
            cell.Marks.Fill(false);
        }
    Points = 0;
    IdleSeconds = 0;
    PlayTime = 0;
    UpdateCandidates();
    host_->InvalidateBoard();
    host_->SetBoardEnabled(true);
    // Shows score and time at once instead of a second later.
    Timer1Timer();
    StartClock();
}

void TGame::Timer1Timer() {
    if (Generating) return;
    // A loaded game may bring any value; none of the counters may wrap around.
    if (PlayTime < std::numeric_limits<std::int32_t>::max()) ++PlayTime;
    if (IdleSeconds < std::numeric_limits<std::uint8_t>::max()) ++IdleSeconds;
    if (MessageTicks < std::numeric_limits<std::uint8_t>::max()) ++MessageTicks;
    SetStatus(TStatusPanel::Points, PointsText(Points));
    SetStatus(TStatusPanel::Time, TimeText(PlayTime));
    if (MessageTicks >= 3) {
        MessageTicks = 0;
        SetStatus(TStatusPanel::Message, "");
    }
    if (GameSize < 0 || GameSize >= ShapeCount || GameMode >= LevelCount) return;
    if (IdleSeconds >= IdleThreshold(GameSize, GameMode)) {
        IdleSeconds = 0;
        AddPoints(-(MoveValue() / 2));
        SetStatus(TStatusPanel::Points, PointsText(Points));
    }
}

void TGame::StartClock() {
    ClockRunning = true;
    host_->ClockChanged(true);
}

void TGame::StopClock() {
    ClockRunning = false;
    host_->ClockChanged(false);
}

void TGame::ResumeClock() {
    if (!Finished) StartClock();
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
