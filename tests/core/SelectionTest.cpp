// SPDX-License-Identifier: GPL-3.0-or-later
// The selected cell, the availability of copy and paste, and copying marks.
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

// Given 5 at (0, 0); the player's 3 at (1, 0); everything else empty.
TSavedGame Record() {
    // Each character of the row string fills one column, so "53" puts 5 in column 0 and 3 in
    // column 1. Cells takes the row first, which makes Cells[0][1] the cell selected as (1, 0).
    TSavedGame record = BoardRecord(1, {"53"});
    record.Cells[0][0].Given = true;
    record.Cells[0][1].Entered = true;
    return record;
}

// Marks of the cell (column, row) in a record, bit k for number k + 1.
void SetMarks(TSavedGame& record, int column, int row, std::uint32_t bits) {
    // The width of nine fits "3 x 3" records only; a test with a larger board sizes its marks
    // itself. 0b10110 stands for the marks 2, 3 and 5.
    record.Cells[row][column].Marks = BoolsOf(9, bits);
}

class SelectionTest : public testing::Test {
protected:
    // Declared before the game, which is constructed from it and has to be destroyed first.
    FakeHost host;
    TGame game{host};

    void SetUp() override { game.ApplySavedGame(Record()); }

    std::uint32_t Marks(int column, int row) const { return game.Cells()[row][column].Marks.Bits(); }
    // The player types the marks of the selected empty cell until it holds exactly bits.
    void TypeMarks(std::uint32_t bits) {
        const TPoint s = game.Selected();
        // Entering a number with false toggles its mark, so only the marks that differ are typed.
        // Going from 0b10110 to 0b100000001 the difference is 0b100010111, which types 1, 2, 3, 5
        // and 9. A toggle changes just its own bit, so reading the marks afresh in each round is
        // harmless.
        for (int k = 0; k < 9; ++k)
            if (((Marks(s.X, s.Y) ^ bits) >> k) & 1u) game.EnterNumber(k + 1, false);
        ASSERT_EQ(Marks(s.X, s.Y), bits);
    }
};

TEST_F(SelectionTest, AvailabilityFollowsTheSelectedCell) {
    struct Case {
        const char* name;
        TPoint cell;
        TPoint copySource;
        bool copy;
        bool paste;
    };
    // Copy depends on the selected cell alone: it must exist and be empty. Paste needs a copied
    // cell as well. A copySource of -1 skips the copying and is also the position expected from a
    // game that has copied nothing.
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
        // The host is overwritten in place, so the new game is built on the same object, with
        // flags and reports back at their defaults. The new game also drops the cell copied in the
        // case before.
        host = FakeHost();
        game = TGame(host);
        game.ApplySavedGame(Record());
        if (c.copySource.X != -1) {
            game.SelectCell(c.copySource.X, c.copySource.Y);
            game.A_CopyExecute();
        }
        ASSERT_EQ(test::TGameProbe::CopySource(game), c.copySource);
        // Selecting comes after copying because the flags are worked out on selection. Half-set
        // positions such as (3, -1) are taken over as they are and turn both flags off.
        game.SelectCell(c.cell.X, c.cell.Y);
        EXPECT_EQ(game.Selected(), c.cell);
        EXPECT_EQ(game.CopyAvailable(), c.copy);
        EXPECT_EQ(game.PasteAvailable(), c.paste);
        EXPECT_EQ(host.CopyAvailable, c.copy);
        EXPECT_EQ(host.PasteAvailable, c.paste);
    }
}

TEST(Selection, WithoutABoardNothingIsSelected) {
    FakeHost host;
    TGame game(host);
    const TPoint selected = game.Selected();
    // If the selection already stood at (1, 1), the check that SelectCell leaves it alone would
    // prove nothing.
    ASSERT_NE(selected, (TPoint{1, 1}));
    game.SelectCell(1, 1);
    EXPECT_EQ(game.Selected(), selected);
    EXPECT_FALSE(game.CopyAvailable());
    EXPECT_FALSE(host.CopyAvailable);
    EXPECT_TRUE(host.Reports.empty());
}

TEST_F(SelectionTest, PasteWithoutMovingDoesNothing) {
    TSavedGame record = Record();
    SetMarks(record, 2, 2, 0b10110);
    game.ApplySavedGame(record);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    EXPECT_EQ(test::TGameProbe::CopySource(game), (TPoint{2, 2}));
    EXPECT_FALSE(game.PasteAvailable()); // the flags wait for the next selection

    // Marks pasted onto their own cell would look the same as before, so the unchanged count of
    // redraws is what shows that nothing was done.
    const int invalidations = host.BoardInvalidations;
    game.A_PasteExecute();
    EXPECT_EQ(Marks(2, 2), 0b10110u);
    EXPECT_EQ(host.BoardInvalidations, invalidations);

    game.SelectCell(6, 7);
    EXPECT_TRUE(game.PasteAvailable());
}

// Copying remembers a position, not the marks: the paste delivers what the source holds at that
// moment, here 0b100000001 instead of the 0b10110 it held when copied.
TEST_F(SelectionTest, PasteTakesTheSourceMarksAsTheyAreNow) {
    TSavedGame record = Record();
    SetMarks(record, 2, 2, 0b10110);
    SetMarks(record, 6, 7, 0b1000);
    // A score other than zero lets a gain or a loss through the paste show up.
    record.Points = 70;
    game.ApplySavedGame(record);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    TypeMarks(0b100000001); // changed after the copy
    // (6, 7) joins the group.
    game.SelectCell(6, 7);
    // Ctrl groups the cell selected so far, so (6, 7) has to be selected before it is pressed;
    // otherwise (2, 2) would join instead.
    game.PressOnBoard({6, 7}, true, false);
    ASSERT_TRUE(game.Cells()[7][6].Grouped);
    const TBoolArray candidates = game.Cells()[7][6].Candidates;
    game.SelectCell(6, 7);
    // Counted after the grouping, so that a redraw caused by the press cannot pass for the one the
    // paste must ask for.
    const int invalidations = host.BoardInvalidations;

    game.A_PasteExecute();

    EXPECT_EQ(Marks(6, 7), 0b100000001u);
    EXPECT_EQ(Marks(2, 2), 0b100000001u);
    EXPECT_EQ(game.Cells()[7][6].Value, -1);
    EXPECT_EQ(game.Cells()[7][6].Candidates, candidates);
    EXPECT_TRUE(game.Cells()[7][6].Grouped);
    EXPECT_EQ(game.Points(), 70);
    EXPECT_GT(host.BoardInvalidations, invalidations);
}

// Pasting replaces the target's marks instead of adding to them: all nine give way to the empty
// set of the source.
TEST_F(SelectionTest, PasteFromACellWithoutMarksClearsTheTarget) {
    TSavedGame record = Record();
    SetMarks(record, 5, 5, 0b111111111);
    game.ApplySavedGame(record);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    game.SelectCell(5, 5);
    game.A_PasteExecute();
    EXPECT_EQ(Marks(5, 5), 0u);
}

TEST_F(SelectionTest, GivenAndFilledCellsRefuseCopyAndPaste) {
    TSavedGame record = Record();
    // The refusing cells get marks that differ from those of the source, so a paste that went
    // through would turn 0b110 into 0b1.
    SetMarks(record, 0, 0, 0b110);
    SetMarks(record, 1, 0, 0b110);
    SetMarks(record, 2, 2, 0b1);
    game.ApplySavedGame(record);
    // Copy from a given cell or from one holding the player's number: nothing is remembered.
    for (TPoint cell : {TPoint{0, 0}, TPoint{1, 0}}) {
        // This loop has to run before (2, 2) is copied: while no cell is remembered, a refused
        // copy leaves (-1, -1).
        game.SelectCell(cell.X, cell.Y);
        game.A_CopyExecute();
        EXPECT_EQ(test::TGameProbe::CopySource(game), (TPoint{-1, -1}));
    }
    // Paste onto them: their marks stay.
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    for (TPoint cell : {TPoint{0, 0}, TPoint{1, 0}}) {
        game.SelectCell(cell.X, cell.Y);
        game.A_PasteExecute();
        EXPECT_EQ(Marks(cell.X, cell.Y), 0b110u);
    }
}

TEST_F(SelectionTest, PasteIsRefusedOnceANumberWentIntoTheTarget) {
    TSavedGame record = Record();
    SetMarks(record, 2, 2, 0b1);
    game.ApplySavedGame(record);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    game.SelectCell(4, 4);
    // With true the number goes in as the cell's value, not as a mark. The cell is filled without
    // being selected again, which leaves the paste flag outdated.
    game.EnterNumber(7, true);
    ASSERT_EQ(game.Cells()[4][4].Value, 7);
    ASSERT_TRUE(game.PasteAvailable()); // still the state of the selection
    // The flag alone would let this through, so the paste has to look at the target's present
    // value. Had it gone ahead, the cell would hold 0b1.
    game.A_PasteExecute();
    EXPECT_EQ(Marks(4, 4), 0u);
}

// Cells copied on a larger board lie outside the one loaded after it.
TEST(Selection, PasteNeverReadsOutsideTheBoard) {
    struct Case {
        int gameSize;
        TPoint source;
    };
    // On the 9 x 9 board loaded next, the first source is outside by its column only, the second
    // by its row only and the third by both, so each bound is tested separately.
    const Case cases[] = {{2, {9, 0}}, {2, {0, 9}}, {7, {24, 24}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.X << "," << c.source.Y);
        FakeHost host;
        TGame game(host);
        TSavedGame larger = BoardRecord(c.gameSize, {});
        const int g = static_cast<int>(larger.Cells.size());
        larger.Cells[c.source.Y][c.source.X].Marks = BoolsOf(g, 0b11);
        game.ApplySavedGame(larger);
        game.SelectCell(c.source.X, c.source.Y);
        game.A_CopyExecute();
        ASSERT_EQ(test::TGameProbe::CopySource(game), c.source);

        TSavedGame record = Record();
        // 0b101 differs from the source's 0b11 and from no marks at all, so both a wrong copy and
        // a clearing of the target would be noticed.
        SetMarks(record, 4, 4, 0b101);
        game.ApplySavedGame(record);
        game.SelectCell(4, 4);
        game.A_PasteExecute();
        EXPECT_EQ(game.Cells()[4][4].Marks.Bits(), 0b101u);
    }
}

TEST(Selection, ABoardOfAnotherSizeForgetsTheCopiedCell) {
    FakeHost host;
    TGame game(host);
    game.SetSeed(11);
    game.M_NewClick(1, 3); // 9 x 9, nothing given
    game.SelectCell(8, 8);
    game.A_CopyExecute();

    // Same shape: the copied position stays and is read on the new board.
    game.M_NewClick(1, 3);
    EXPECT_EQ(test::TGameProbe::CopySource(game), (TPoint{8, 8}));
    game.SelectCell(8, 8);
    // Typed only after the new board is in place, so the pasted marks can only come from that
    // board. Numbers 1 and 4 set bits 0 and 3, which gives 0b1001.
    game.EnterNumber(1, false);
    game.EnterNumber(4, false);
    ASSERT_EQ(game.Cells()[8][8].Marks.Bits(), 0b1001u);
    game.SelectCell(0, 1);
    ASSERT_TRUE(game.PasteAvailable());
    game.A_PasteExecute();
    EXPECT_EQ(game.Cells()[1][0].Marks.Bits(), 0b1001u);

    // A smaller board has no cell (8, 8).
    game.M_NewClick(0, 3);
    EXPECT_EQ(test::TGameProbe::CopySource(game), (TPoint{-1, -1}));
    EXPECT_FALSE(game.PasteAvailable());

    // Loading a board of another size forgets the copied cell too.
    game.SelectCell(3, 3);
    // (3, 3) exists on the 8 x 8 board and on the 9 x 9 one, so it is the change of size that
    // drops it, not a position out of range.
    game.A_CopyExecute();
    ASSERT_EQ(test::TGameProbe::CopySource(game), (TPoint{3, 3}));
    LoadBoard(game, 1, {});
    EXPECT_EQ(test::TGameProbe::CopySource(game), (TPoint{-1, -1}));
}

TEST_F(SelectionTest, NothingHappensWhileGenerating) {
    TSavedGame record = Record();
    SetMarks(record, 2, 2, 0b1);
    game.ApplySavedGame(record);
    game.SelectCell(2, 2);
    game.A_CopyExecute();
    game.SelectCell(4, 4);
    // Both actions are available beforehand, so their refusal below comes from the running
    // generator and not from the selected cell.
    ASSERT_TRUE(game.CopyAvailable() && game.PasteAvailable());

    int runs = 0;
    host.OnPendingEvents = [&] {
        // The callback runs inside M_NewClick, again and again; one pass through the checks is
        // enough.
        if (++runs != 1) return;
        const TPoint selected = game.Selected();
        // Refused calls must not report anything to the host either, so the number of reports is
        // compared as well.
        const std::size_t reports = host.Reports.size();
        game.SelectCell(5, 5);
        EXPECT_EQ(game.Selected(), selected);
        game.A_PasteExecute();
        game.A_CopyExecute();
        EXPECT_EQ(test::TGameProbe::CopySource(game), (TPoint{2, 2}));
        EXPECT_EQ(host.Reports.size(), reports);
    };
    game.SetSeed(7);
    game.M_NewClick(1, 0);
    // Without at least one run of the callback, its checks would be skipped and the test would
    // pass unnoticed.
    EXPECT_GT(runs, 0);
}

} // namespace
} // namespace sudoku::test
