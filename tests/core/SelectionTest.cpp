// SPDX-License-Identifier: GPL-3.0-or-later
// The selected cell, the availability of copy and paste, and copying marks.
#include "BoardText.h"
#include "FakeHost.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

class SelectionTest : public testing::Test {
protected:
    FakeHost host;
    TGame game{host};

    // Given 5 at (0, 0); the player's 3 at (1, 0); everything else empty.
    void SetUp() override {
        LoadBoard(game, 1, {"53"});
        game.Cells[0][0].Given = true;
        game.Cells[0][1].Entered = true;
        game.UpdateCandidates();
    }

    void SetMarks(int column, int row, std::uint32_t bits) { game.Cells[row][column].Marks.SetBits(bits); }
    std::uint32_t Marks(int column, int row) const { return game.Cells[row][column].Marks.Bits(); }
};

TEST_F(SelectionTest, AvailabilityFollowsTheSelectedCell) {
    struct Case {
        const char* name;
        TPoint cell;
        TPoint copySource;
        bool copy;
        bool paste;
    };
    const Case cases[] = {
        {"empty cell, nothing copied", {4, 4}, {-1, -1}, true, false},
        {"empty cell, something copied", {4, 4}, {2, 2}, true, true},
        {"empty cell, the copied cell itself", {2, 2}, {2, 2}, true, true},
        {"given cell", {0, 0}, {2, 2}, false, false},
        {"cell with the player's number", {1, 0}, {2, 2}, false, false},
        {"no selection", {-1, -1}, {2, 2}, false, false},
        {"column only", {3, -1}, {2, 2}, false, false},
        {"row only", {-1, 3}, {2, 2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.CopySource = c.copySource;
        game.SelectCell(c.cell.X, c.cell.Y);
        EXPECT_EQ(game.Selected, c.cell);
        EXPECT_EQ(game.CopyAvailable, c.copy);
        EXPECT_EQ(game.PasteAvailable, c.paste);
        EXPECT_EQ(host.CopyAvailable, c.copy);
        EXPECT_EQ(host.PasteAvailable, c.paste);
    }
}

TEST(Selection, WithoutABoardNothingIsSelected) {
    FakeHost host;
    TGame game(host);
    game.Selected = {3, 4};
    game.CopyAvailable = true;
    game.SelectCell(1, 1);
    EXPECT_EQ(game.Selected, (TPoint{3, 4}));
    EXPECT_TRUE(game.CopyAvailable);
    EXPECT_FALSE(host.CopyAvailable);
}

TEST_F(SelectionTest, PasteWithoutMovingDoesNothing) {
    SetMarks(2, 2, 0b10110);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    EXPECT_EQ(game.CopySource, (TPoint{2, 2}));
    EXPECT_FALSE(game.PasteAvailable); // the flags wait for the next selection

    const int invalidations = host.BoardInvalidations;
    game.A_PasteExecute();
    EXPECT_EQ(Marks(2, 2), 0b10110u);
    EXPECT_EQ(host.BoardInvalidations, invalidations);

    game.SelectCell(6, 7);
    EXPECT_TRUE(game.PasteAvailable);
}

TEST_F(SelectionTest, PasteTakesTheSourceMarksAsTheyAreNow) {
    SetMarks(2, 2, 0b10110);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    SetMarks(2, 2, 0b100000001); // changed after the copy
    SetMarks(6, 7, 0b1000);
    game.Cells[7][6].Grouped = true;
    game.Points = 70;
    const TBoolArray candidates = game.Cells[7][6].Candidates;
    game.SelectCell(6, 7);
    const int invalidations = host.BoardInvalidations;

    game.A_PasteExecute();

    EXPECT_EQ(Marks(6, 7), 0b100000001u);
    EXPECT_EQ(Marks(2, 2), 0b100000001u);
    EXPECT_EQ(game.Cells[7][6].Value, -1);
    EXPECT_EQ(game.Cells[7][6].Candidates, candidates);
    EXPECT_TRUE(game.Cells[7][6].Grouped);
    EXPECT_EQ(game.Points, 70);
    EXPECT_GT(host.BoardInvalidations, invalidations);
}

TEST_F(SelectionTest, PasteFromACellWithoutMarksClearsTheTarget) {
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    SetMarks(5, 5, 0b111111111);
    game.SelectCell(5, 5);
    game.A_PasteExecute();
    EXPECT_EQ(Marks(5, 5), 0u);
}

TEST_F(SelectionTest, GivenAndFilledCellsRefuseCopyAndPaste) {
    // Copy from a given cell or from one holding the player's number: nothing is remembered.
    for (TPoint cell : {TPoint{0, 0}, TPoint{1, 0}}) {
        game.CopySource = {-1, -1};
        SetMarks(cell.X, cell.Y, 0b11);
        game.SelectCell(cell.X, cell.Y);
        game.A_CopyExecute();
        EXPECT_EQ(game.CopySource, (TPoint{-1, -1}));
    }
    // Paste onto them: their marks stay.
    SetMarks(2, 2, 0b1);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    for (TPoint cell : {TPoint{0, 0}, TPoint{1, 0}}) {
        SetMarks(cell.X, cell.Y, 0b110);
        game.SelectCell(cell.X, cell.Y);
        game.A_PasteExecute();
        EXPECT_EQ(Marks(cell.X, cell.Y), 0b110u);
    }
}

TEST_F(SelectionTest, PasteIsRefusedOnceANumberWentIntoTheTarget) {
    SetMarks(2, 2, 0b1);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    game.SelectCell(4, 4);
    game.EnterNumber(7, true);
    ASSERT_EQ(game.Cells[4][4].Value, 7);
    ASSERT_TRUE(game.PasteAvailable); // still the state of the selection
    game.A_PasteExecute();
    EXPECT_EQ(Marks(4, 4), 0u);
}

TEST_F(SelectionTest, PasteNeverReadsOutsideTheBoard) {
    for (TPoint source : {TPoint{9, 0}, TPoint{0, 9}, TPoint{24, 24}, TPoint{3, -1}}) {
        game.CopySource = source;
        SetMarks(4, 4, 0b101);
        game.SelectCell(4, 4);
        game.A_PasteExecute();
        EXPECT_EQ(Marks(4, 4), 0b101u);
    }
}

TEST(Selection, ABoardOfAnotherSizeForgetsTheCopiedCell) {
    FakeHost host;
    TGame game(host);
    game.Seed = 11;
    game.M_NewClick(1, 3); // 9 x 9, nothing given
    game.SelectCell(8, 8);
    game.A_CopyExecute();

    // Same shape: the copied position stays and is read on the new board.
    game.M_NewClick(1, 3);
    EXPECT_EQ(game.CopySource, (TPoint{8, 8}));
    game.Cells[8][8].Marks.SetBits(0b1001);
    game.SelectCell(0, 1);
    ASSERT_TRUE(game.PasteAvailable);
    game.A_PasteExecute();
    EXPECT_EQ(game.Cells[1][0].Marks.Bits(), 0b1001u);

    // A smaller board has no cell (8, 8).
    game.M_NewClick(0, 3);
    EXPECT_EQ(game.CopySource, (TPoint{-1, -1}));
    EXPECT_FALSE(game.PasteAvailable);

    // Loading rebuilds the board through ResetBoard after reading the shape.
    game.SelectCell(3, 3);
    game.A_CopyExecute();
    game.ApplyShape(1);
    game.ResetBoard();
    EXPECT_EQ(game.CopySource, (TPoint{-1, -1}));
}

TEST_F(SelectionTest, NothingHappensWhileGenerating) {
    SetMarks(2, 2, 0b1);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    game.SelectCell(4, 4);
    game.Generating = true;

    game.SelectCell(5, 5);
    EXPECT_EQ(game.Selected, (TPoint{4, 4}));
    game.A_PasteExecute();
    EXPECT_EQ(Marks(4, 4), 0u);
    game.A_CopyExecute();
    EXPECT_EQ(game.CopySource, (TPoint{2, 2}));
}

} // namespace
} // namespace sudoku::test
