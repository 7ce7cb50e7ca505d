// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game swapped into the running game: what it takes over, the order in which the
// clock, the host and the selection follow, and what a record without playing time keeps.
#include "BoardText.h"
#include "FakeHost.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

// A running game of another shape with marks, a group, a held right button and a clock.
void Running(TGame& game, int gameSize) {
    LoadBoard(game, gameSize, {"1"});
    game.Cells[0][1].Marks[0] = true;
    game.Cells[0][2].Grouped = true;
    game.RightButtonDown = true;
    game.PlayTime = 777;
    game.MessageTicks = 0;
    game.UpdateCandidates();
    game.StartClock();
}

class LoadTest : public testing::Test {
protected:
    FakeHost host;
    TGame game{host};
};

TEST_F(LoadTest, TheRecordReplacesTheGameInOrder) {
    for (int gameSize = 0; gameSize < ShapeCount; ++gameSize) {
        SCOPED_TRACE(gameSize);
        FakeHost savedHost;
        TGame saved(savedHost);
        saved.ApplyShape(gameSize);
        saved.GameMode = static_cast<std::uint8_t>(gameSize % LevelCount);
        saved.Seed = 5;
        saved.GeneratePuzzle();
        saved.Cells[2][2].Marks[1] = true;
        saved.Points = 321;
        saved.PlayTime = 600;

        Running(game, (gameSize + 3) % ShapeCount);
        host.Calls.clear();
        game.ApplySavedGame(saved.ToSavedGame());

        EXPECT_EQ(game.GameSize, gameSize);
        EXPECT_EQ(game.GameMode, saved.GameMode);
        EXPECT_EQ(game.Points, 321);
        // The tick that completes every load adds one second.
        EXPECT_EQ(game.PlayTime, 601);
        EXPECT_EQ(game.GridSize, saved.GridSize);
        // Candidates are recomputed and the group starts empty, so the whole cells match.
        EXPECT_EQ(game.Cells, saved.Cells);
        EXPECT_FALSE(game.Finished);
        EXPECT_FALSE(game.RightButtonDown);
        EXPECT_EQ(game.Selected, (TPoint{1, 1}));
        EXPECT_EQ(host.CopyAvailable, game.Cells[1][1].Value == -1);
        EXPECT_EQ(host.ProgressMax, saved.GridSize * saved.GridSize);
        EXPECT_EQ(host.Progress, saved.CountFilled());
        EXPECT_EQ(host.Calls, (std::vector<std::string>{"clockStop", "gameLoaded", "boardEnabled",
                                                        "status1:321 Punkte", "status1:321 Punkte",
                                                        "status2:Spielzeit:00:10:01", "clockStart"}));
        EXPECT_TRUE(game.ClockRunning);
    }
}

TEST_F(LoadTest, FullBoardLoadsAsFinished) {
    FakeHost savedHost;
    TGame saved(savedHost);
    LoadBoard(saved, 0, {});
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            saved.Cells[row][column].Value = (row * saved.BoxWidth + row / saved.BoxHeight + column) % 8 + 1;
    Running(game, 1);
    game.ApplySavedGame(saved.ToSavedGame());
    EXPECT_TRUE(game.Finished);
    EXPECT_EQ(host.Progress, 64);
}

TEST_F(LoadTest, ARecordWithoutPlayingTimeKeepsTheRunningTime) {
    FakeHost savedHost;
    TGame saved(savedHost);
    LoadBoard(saved, 2, {"12"});
    TSavedGame record = saved.ToSavedGame();
    record.PlayTime.reset();
    Running(game, 1);
    game.ApplySavedGame(record);
    EXPECT_EQ(game.PlayTime, 778);
    EXPECT_EQ(game.GameSize, 2);
    EXPECT_EQ(game.Cells[0][1].Value, 2);
}

} // namespace
} // namespace sudoku::test
