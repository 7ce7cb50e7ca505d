// SPDX-License-Identifier: GPL-3.0-or-later
// The player's moves with mouse and keys as the game takes them: presses on the board
// (selection, Ctrl grouping, the held right button), the number panel's clicks and its
// fill of all marks, and the right button let go when a game ends or a new one begins.
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

// "3 x 3" with the top-left cell given.
class InputTest : public testing::Test {
protected:
    FakeHost host;
    TGame game{host};

    void SetUp() override {
        LoadBoard(game, 1, {"1"}, true);
        game.SelectCell(0, 0);
    }
    int GroupSize() const {
        int n = 0;
        for (const auto& row : game.Cells())
            for (const TCell& cell : row)
                n += cell.Grouped ? 1 : 0;
        return n;
    }
};

TEST_F(InputTest, OnBoardNamesTheCellsOfTheBoardAsItStands) {
    EXPECT_TRUE(game.OnBoard({0, 0}));
    EXPECT_TRUE(game.OnBoard({8, 8}));
    EXPECT_FALSE(game.OnBoard({9, 0}));
    EXPECT_FALSE(game.OnBoard({0, -1}));
    TGame empty(host);
    EXPECT_FALSE(empty.OnBoard({0, 0}));
}

TEST_F(InputTest, PressSelectsAndCtrlGroupsTheCellSelectedSoFar) {
    game.PressOnBoard({2, 1}, false, false);
    EXPECT_EQ(game.Selected(), (TPoint{2, 1}));
    EXPECT_EQ(GroupSize(), 0);
    // Ctrl: (2, 1) joins, (4, 4) is selected.
    game.PressOnBoard({4, 4}, true, false);
    EXPECT_TRUE(game.Cells()[1][2].Grouped);
    EXPECT_EQ(game.Selected(), (TPoint{4, 4}));
    // Ctrl on the selected cell itself: in, then out again.
    game.PressOnBoard({4, 4}, true, false);
    EXPECT_TRUE(game.Cells()[4][4].Grouped);
    game.PressOnBoard({4, 4}, true, false);
    EXPECT_FALSE(game.Cells()[4][4].Grouped);
    EXPECT_EQ(GroupSize(), 1);
    // Off the board: the selection stays; a plain press dissolves the group all the same.
    game.PressOnBoard({9, 3}, false, false);
    EXPECT_EQ(game.Selected(), (TPoint{4, 4}));
    EXPECT_EQ(GroupSize(), 0);
    // A filled cell never joins.
    game.PressOnBoard({0, 0}, false, false);
    game.PressOnBoard({1, 0}, true, false);
    EXPECT_FALSE(game.Cells()[0][0].Grouped);
    EXPECT_GT(host.BoardInvalidations, 0);
}

TEST_F(InputTest, HeldRightButtonTurnsNumbersIntoValuesUntilReleased) {
    game.PressOnBoard({2, 0}, false, true);
    EXPECT_TRUE(test::TGameProbe::RightButtonDown(game));
    game.TypeNumber(2, false);
    EXPECT_EQ(game.Cells()[0][2].Value, 2);
    game.ReleaseOnBoard();
    EXPECT_FALSE(test::TGameProbe::RightButtonDown(game));
    game.PressOnBoard({3, 0}, false, false);
    game.TypeNumber(3, false);
    EXPECT_EQ(game.Cells()[0][3].Value, -1);
    EXPECT_TRUE(game.Cells()[0][3].Marks[2]);
}

TEST_F(InputTest, NothingMovesWhileGenerating) {
    int runs = 0;
    host.OnPendingEvents = [&] {
        if (++runs != 1) return;
        const TPoint selected = game.Selected();
        const TBoard before = game.Cells();
        game.PressOnBoard({5, 5}, true, true);
        game.MoveSelection(TGame::TDirection::Right);
        game.ReleaseOnNumberPanel({0, 2}, TMouseButton::Right);
        EXPECT_EQ(game.Selected(), selected);
        EXPECT_FALSE(test::TGameProbe::RightButtonDown(game));
        EXPECT_EQ(game.Cells(), before);
    };
    game.SetSeed(1);
    game.M_NewClick(1, 0);
    EXPECT_GT(runs, 0);
}

// The number panel's buttons: column n - 1 of the value row (1) or of the mark row (2).
TEST_F(InputTest, NumberButtonsEnterIntoTheSelectedCellUnlessItIsGiven) {
    game.ReleaseOnNumberPanel({4, 2}, TMouseButton::Left); // the given cell takes nothing
    EXPECT_EQ(game.Cells()[0][0].Marks.Count(), 0);
    game.SelectCell(1, 0);
    game.ReleaseOnNumberPanel({4, 2}, TMouseButton::Left);
    EXPECT_TRUE(game.Cells()[0][1].Marks[4]);
    game.ReleaseOnNumberPanel({9, 2}, TMouseButton::Left); // no such button on a "3 x 3" board
    EXPECT_EQ(game.Cells()[0][1].Marks.Count(), 1);
    game.ReleaseOnNumberPanel({1, 1}, TMouseButton::Left);
    EXPECT_EQ(game.Cells()[0][1].Value, 2);
}

// The right button released on the mark row sets every mark.
TEST_F(InputTest, FillAllMarksFillsTheSelectedEmptyCellAndTheGroup) {
    game.SelectCell(3, 3);
    game.PressOnBoard({5, 5}, true, false);
    game.ReleaseOnNumberPanel({0, 2}, TMouseButton::Right);
    EXPECT_EQ(game.Cells()[5][5].Marks.Count(), 9);
    EXPECT_EQ(game.Cells()[3][3].Marks.Count(), 9);
    EXPECT_EQ(game.Cells()[4][4].Marks.Count(), 0);
    // A filled cell is left alone, and so is its group.
    game.PressOnBoard({0, 0}, false, false);
    game.ReleaseOnNumberPanel({0, 2}, TMouseButton::Right);
    EXPECT_EQ(game.Cells()[0][0].Marks.Count(), 0);
}

TEST_F(InputTest, RightButtonIsReleasedWhenAGameEndsAndWhenANewOneStarts) {
    // A board one value short of solved; the right button is held on the last cell.
    std::vector<std::string> rows = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                     "713924856", "961537284", "287419635", "34528617."};
    LoadBoard(game, 1, rows);
    game.PressOnBoard({8, 8}, false, true);
    ASSERT_TRUE(test::TGameProbe::RightButtonDown(game));
    game.TypeNumber(9, false);
    ASSERT_TRUE(game.Finished());
    // The board is disabled now, so its release never comes.
    EXPECT_FALSE(test::TGameProbe::RightButtonDown(game));

    // Held again when the next game starts (the release went elsewhere).
    game.PressOnBoard({0, 0}, false, true);
    game.SetSeed(1);
    game.M_NewClick(1, 0);
    EXPECT_FALSE(test::TGameProbe::RightButtonDown(game));
    // A number typed now is a mark, as it should be.
    const TPoint empty = test::FirstEmptyCell(game);
    game.SelectCell(empty.X, empty.Y);
    game.TypeNumber(1, false);
    EXPECT_EQ(game.Cells()[empty.Y][empty.X].Value, -1);
    EXPECT_TRUE(game.Cells()[empty.Y][empty.X].Marks[0]);
}

} // namespace
} // namespace sudoku::test
