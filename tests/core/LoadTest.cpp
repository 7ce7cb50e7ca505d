// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game swapped into the running game: what it takes over, the order in which the
// clock, the host and the selection follow, and what a record without playing time keeps.
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace sudoku::test {
namespace {

// A running game of another shape with marks, a group, a held right button, the clock at
// 777 seconds and the message counter at 0.
void Running(TGame& game, int gameSize) {
    // The load's own tick completes a round of the message counter.
    while (test::TGameProbe::MessageTicks(game) != 2)
        game.Timer1Timer();
    TSavedGame record = BoardRecord(gameSize, {"1"});
    const int g = static_cast<int>(record.Cells.size());
    record.Cells[0][1].Marks = BoolsOf(g, 0b1);
    record.PlayTime = 776;
    game.ApplySavedGame(record);
    game.SelectCell(2, 0);
    game.PressOnBoard({2, 0}, true, true);
    ASSERT_TRUE(game.Cells()[0][2].Grouped);
    ASSERT_TRUE(test::TGameProbe::RightButtonDown(game));
    ASSERT_EQ(game.PlayTime(), 777);
    ASSERT_EQ(test::TGameProbe::MessageTicks(game), 0);
    ASSERT_TRUE(game.ClockRunning());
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
        saved.SetSeed(5);
        saved.M_NewClick(gameSize, gameSize % LevelCount);
        TSavedGame record = saved.ToSavedGame();
        record.Cells[2][2].Marks.Set(1, true);
        record.Points = 321;
        record.PlayTime = 600;
        TBoard expected = saved.Cells();
        expected[2][2].Marks.Set(1, true);

        Running(game, (gameSize + 3) % ShapeCount);
        host.Calls.clear();
        host.Reports.clear();
        game.ApplySavedGame(record);

        EXPECT_EQ(game.GameSize(), gameSize);
        EXPECT_EQ(game.GameMode(), saved.GameMode());
        EXPECT_EQ(game.Points(), 321);
        // The tick that completes every load adds one second.
        EXPECT_EQ(game.PlayTime(), 601);
        EXPECT_EQ(game.GridSize(), saved.GridSize());
        // Candidates are recomputed and the group starts empty, so the whole cells match.
        EXPECT_EQ(game.Cells(), expected);
        EXPECT_FALSE(game.Finished());
        EXPECT_FALSE(test::TGameProbe::RightButtonDown(game));
        EXPECT_EQ(game.Selected(), (TPoint{1, 1}));
        EXPECT_EQ(host.CopyAvailable, game.Cells()[1][1].Value == -1);
        EXPECT_EQ(host.ProgressMax, saved.GridSize() * saved.GridSize());
        EXPECT_EQ(host.Progress, saved.CountFilled());
        // One report: nothing runs between the steps of a load, so no step of it can be
        // seen apart. It carries the loaded game whole, each text once with its last
        // value, and the clock running again.
        ASSERT_EQ(host.Reports.size(), 1u);
        EXPECT_EQ(host.Reports[0], TChange::Clock | TChange::Shape | TChange::BoardInput | TChange::Board |
                                       TChange::Progress | TChange::Selection | TChange::PointsText |
                                       TChange::TimeText);
        EXPECT_EQ(host.Calls, (std::vector<std::string>{"shape", "boardEnabled", "status1:321 Punkte",
                                                        "status2:Spielzeit:00:10:01", "clockStart"}));
        EXPECT_TRUE(game.ClockRunning());
    }
}

TEST_F(LoadTest, FullBoardLoadsAsFinished) {
    TSavedGame record = BoardRecord(0, {});
    const int boxHeight = Shapes[0].BoxHeight;
    const int boxWidth = Shapes[0].BoxWidth;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            record.Cells[row][column].Value = (row * boxWidth + row / boxHeight + column) % 8 + 1;
    Running(game, 1);
    game.ApplySavedGame(record);
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(host.Progress, 64);
}

// The file format holds any 32-bit number of points; the game never shows a negative score.
TEST_F(LoadTest, NegativePointsLoadAsZero) {
    for (const std::int32_t points : {-1, -80, INT32_MIN, 0, 5}) {
        SCOPED_TRACE(points);
        TSavedGame record = BoardRecord(1, {"1"});
        record.Points = points;
        game.ApplySavedGame(record);
        EXPECT_EQ(game.Points(), std::max(points, 0));
        EXPECT_EQ(host.Status[TStatusPanel::Points], TGame::PointsText(std::max(points, 0)));
    }
}

TEST_F(LoadTest, ARecordWithoutPlayingTimeKeepsTheRunningTime) {
    TSavedGame record = BoardRecord(2, {"12"});
    record.PlayTime.reset();
    Running(game, 1);
    game.ApplySavedGame(record);
    EXPECT_EQ(game.PlayTime(), 778);
    EXPECT_EQ(game.GameSize(), 2);
    EXPECT_EQ(game.Cells()[0][1].Value, 2);
}

} // namespace
} // namespace sudoku::test
