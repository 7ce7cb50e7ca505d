// SPDX-License-Identifier: GPL-3.0-or-later
// The board's keys: which number a key means, values or marks, arrows, Enter and Escape.
#include "core/BoardKeys.h"
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

// Feeds key codes to the board and checks which cells, marks, selection or result they change.
// Number keys go through FormKeyUp, while arrows, Enter and Escape go through FormKeyDown. The
// fixture gives each of its tests a new game on a fake host, and Board loads an empty grid with
// the corner selected, so a number key has a cell to act on.
TEST(BoardKeys, KeyCodesMeanNumbers) {
    struct Case {
        int key, number;
    };
    const Case cases[] = {{49, 1},  {57, 9},  {48, -1}, {96, -1}, {97, 1}, {105, 9},
                          {65, 10}, {80, 25}, {81, -1}, {90, -1}, {13, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(NumberOfKey(c.key), c.number) << c.key;
}

class Keys : public testing::Test {
protected:
    FakeHost host;
    // Declared after host because members are built in that order and the game calls back into the
    // host it is given.
    TGame game{host};

    void Board(int gameSize) {
        LoadBoard(game, gameSize, {});
        game.SelectCell(0, 0);
    }
};

// A solved 9 x 9 grid.
const std::vector<std::string> Solved = {
    "534678912", "672195348", "198342567", "859761423", "426853791",
    "713924856", "961537284", "287419635", "345286179",
};

TEST_F(Keys, NumbersAboveTheGridSizeAreIgnored) {
    struct Case {
        int gameSize, key, markIndex; // markIndex -1: nothing changes
    };
    // A number counts up to the grid size: key 57 means 9, too much for shape 0 (2 x 4, so 8) but
    // mark index 8 on shape 1. Key 65 means 10, refused on 9 x 9 and taken on shape 2 (2 x 5).
    const Case cases[] = {{0, 57, -1}, {1, 65, -1}, {2, 65, 9}, {1, 57, 8}, {7, 80, 24}};
    for (const Case& c : cases) {
        Board(c.gameSize);
        FormKeyUp(game, c.key, false);
        SCOPED_TRACE(testing::Message() << "shape " << c.gameSize << " key " << c.key);
        EXPECT_EQ(game.Cells()[0][0].Marks.Count(), c.markIndex < 0 ? 0 : 1);
        if (c.markIndex >= 0) {
            EXPECT_TRUE(game.Cells()[0][0].Marks[c.markIndex]);
        }
    }
}

TEST_F(Keys, CtrlOrValueModeEntersAValue) {
    Board(1);
    FormKeyUp(game, 51, false);
    EXPECT_TRUE(game.Cells()[0][0].Marks[2]);
    EXPECT_EQ(game.Cells()[0][0].Value, -1);
    FormKeyUp(game, 51, true);
    EXPECT_EQ(game.Cells()[0][0].Value, 3);
    // SelectCell takes the column first, while Cells is indexed by row first, so this is
    // Cells()[0][1].
    game.SelectCell(1, 0);
    ASSERT_FALSE(game.ValueActive());
    game.ToggleValueActive();
    FormKeyUp(game, 100, false); // keypad 4
    EXPECT_EQ(game.Cells()[0][1].Value, 4);
}

TEST_F(Keys, NothingIsTakenOnAGivenCellOrAfterTheEnd) {
    game.ApplySavedGame(BoardRecord(1, {"5"}, true));
    game.SelectCell(0, 0);
    FormKeyUp(game, 51, true);
    FormKeyUp(game, 51, false);
    EXPECT_EQ(game.Cells()[0][0].Value, 5);
    EXPECT_EQ(game.Cells()[0][0].Marks.Count(), 0);

    // The last number ends the game; the empty cell it went into had joined a group, and a
    // grouped cell takes marks whatever it holds.
    std::vector<std::string> rows = Solved;
    // The removed number is the 9 of the last row, so key 57 below completes the grid.
    rows[8][8] = '.';
    LoadBoard(game, 1, rows);
    game.SelectCell(8, 8);
    game.PressOnBoard({8, 8}, true, false);
    ASSERT_TRUE(game.Cells()[8][8].Grouped);
    FormKeyUp(game, 57, true);
    ASSERT_TRUE(game.Finished());
    // The whole board is compared afterwards, so a stray mark would show up as well as a changed
    // value.
    const TBoard finished = game.Cells();
    game.SelectCell(1, 0);
    FormKeyUp(game, 51, false);
    FormKeyUp(game, 51, true); // the number the cell holds: it would be taken out
    game.SelectCell(8, 8);
    FormKeyUp(game, 57, true);
    EXPECT_EQ(game.Cells(), finished);

    Board(1);
    game.SelectCell(-1, -1);
    FormKeyUp(game, 51, false); // no cell selected: no crash, nothing changes
    FormKeyUp(game, 51, true);
    for (const auto& row : game.Cells())
        for (const TCell& cell : row) {
            EXPECT_EQ(cell.Marks.Count(), 0);
            EXPECT_EQ(cell.Value, -1);
        }
}

TEST_F(Keys, WhileGeneratingOnlyEscapeCounts) {
    Board(1);
    int runs = 0;
    // Generation runs inside M_NewClick and calls this hook as it goes, so keys sent from here
    // arrive in the middle of it.
    host.OnPendingEvents = [&] {
        // The first attempts, with a few cells filled already.
        if (++runs != 5) return;
        ASSERT_TRUE(game.Generating());
        const TBoard before = game.Cells();
        const TPoint selected = game.Selected();
        FormKeyUp(game, 51, false);
        FormKeyUp(game, 51, true);
        EXPECT_EQ(game.Cells(), before);
        EXPECT_EQ(FormKeyDown(game, vk::Enter, true), TKeyDownResult::None);
        FormKeyDown(game, vk::Right, false);
        FormKeyDown(game, vk::Down, false);
        EXPECT_EQ(game.Selected(), selected);
        // Shows that none of the keys before asked for an abort, so the request seen next comes
        // from Escape.
        ASSERT_FALSE(test::TGameProbe::AbortRequested(game));
        FormKeyDown(game, vk::Escape, false);
        EXPECT_TRUE(test::TGameProbe::AbortRequested(game));
    };
    game.SetSeed(2);
    game.M_NewClick(1, 0);
    // Without a fifth call the checks in the hook would be skipped and the test would pass
    // unproven.
    EXPECT_GE(runs, 5);
}

TEST_F(Keys, EnterClosesOnlyWithThePanicKey) {
    Board(1);
    EXPECT_EQ(FormKeyDown(game, vk::Enter, false), TKeyDownResult::None);
    EXPECT_EQ(FormKeyDown(game, vk::Enter, true), TKeyDownResult::CloseWindow);
}

TEST_F(Keys, ArrowsMoveWithoutWrapping) {
    Board(0);
    game.SelectCell(-1, -1);
    FormKeyDown(game, vk::Left, false);
    FormKeyDown(game, vk::Up, false);
    EXPECT_EQ(game.Selected(), (TPoint{-1, -1}));
    FormKeyDown(game, vk::Right, false);
    FormKeyDown(game, vk::Down, false);
    EXPECT_EQ(game.Selected(), (TPoint{0, 0}));
    EXPECT_TRUE(host.CopyAvailable);
    // Ten steps from 0 overrun the 8 cells of a line: stopping at the edge gives 7, wrapping would
    // give 2.
    for (int i = 0; i < 10; ++i) {
        FormKeyDown(game, vk::Right, false);
        FormKeyDown(game, vk::Down, false);
    }
    EXPECT_EQ(game.Selected(), (TPoint{7, 7}));
    FormKeyDown(game, vk::Left, false);
    FormKeyDown(game, vk::Up, false);
    EXPECT_EQ(game.Selected(), (TPoint{6, 6}));
}

} // namespace
} // namespace sudoku::test
