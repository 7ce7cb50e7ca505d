// SPDX-License-Identifier: GPL-3.0-or-later
// The shape table, the box rule, glyphs and an empty board.
#include "BoardText.h"
#include "FakeHost.h"
#include "core/Candidates.h"

#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

TEST(Board, ShapeTableMatchesCaptions) {
    // The caption's first number is the box height.
    for (int size = 0; size < ShapeCount; ++size) {
        const TShape& s = Shapes[size];
        const std::string expected = std::to_string(s.BoxHeight) + " x " + std::to_string(s.BoxWidth);
        EXPECT_EQ(s.Caption, expected);
    }
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 0, {});
    EXPECT_EQ(game.BoxHeight(), 2);
    EXPECT_EQ(game.BoxWidth(), 4);
    EXPECT_EQ(game.GridSize(), 8);
    LoadBoard(game, 7, {});
    EXPECT_EQ(game.GridSize(), 25);
}

struct BoxCase {
    int gameSize, row, column, top, left, bottom, right;
};

// The box of a cell is where its number strikes candidates beyond its row and column:
// a single number on an empty board strikes exactly the cells of that rectangle.
TEST(Board, BoxOfACellFollowsTheShape) {
    const BoxCase cases[] = {
        {0, 3, 5, 2, 4, 3, 7},                                 // "2 x 4": two rows by four columns
        {0, 7, 0, 6, 0, 7, 3},       {4, 14, 0, 12, 0, 14, 4}, // "3 x 5"
        {2, 9, 9, 8, 5, 9, 9},                                 // "2 x 5"
        {3, 5, 11, 3, 8, 5, 11},                               // "3 x 4"
        {7, 24, 24, 20, 20, 24, 24},                           // "5 x 5"
    };
    FakeHost host;
    TGame game(host);
    for (const BoxCase& bc : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << bc.gameSize << " cell " << bc.row << "," << bc.column);
        const int g = Shapes[bc.gameSize].BoxHeight * Shapes[bc.gameSize].BoxWidth;
        std::vector<std::string> rows(g, std::string(g, '.'));
        rows[bc.row][bc.column] = '1';
        LoadBoard(game, bc.gameSize, rows);
        for (int r = 0; r < g; ++r)
            for (int c = 0; c < g; ++c) {
                if (r == bc.row || c == bc.column) continue;
                const bool inBox = r >= bc.top && r <= bc.bottom && c >= bc.left && c <= bc.right;
                EXPECT_EQ(game.Cells()[r][c].Candidates[0], !inBox) << r << "," << c;
            }
    }
}

TEST(Board, GlyphsRoundTrip) {
    EXPECT_EQ(GlyphOf(1), '1');
    EXPECT_EQ(GlyphOf(9), '9');
    EXPECT_EQ(GlyphOf(10), 'A');
    EXPECT_EQ(GlyphOf(25), 'P');
    EXPECT_EQ(GlyphOf(0), '\0');
    EXPECT_EQ(GlyphOf(26), '\0');
    for (int n = 1; n <= MaxGridSize; ++n)
        EXPECT_EQ(NumberOfGlyph(GlyphOf(n)), n);
    EXPECT_EQ(NumberOfGlyph('p'), 25);
    EXPECT_EQ(NumberOfGlyph('0'), -1);
    EXPECT_EQ(NumberOfGlyph('Q'), -1);
}

// A new game on the empty level shows the board as it is built: nothing of the game
// before it survives, and the corner is selected.
TEST(Board, NewBoardIsEmptyAndSelectsTheCorner) {
    FakeHost host;
    TGame game(host);
    // A game of the same shape with numbers of every kind, marks, a group, and another cell selected.
    TSavedGame played = BoardRecord(4, {"12", "3"}, true);
    played.Cells[0][2].Value = 4;
    played.Cells[0][2].Entered = true;
    played.Cells[0][2].Propagated = true;
    played.Cells[5][5].Marks = BoolsOf(15, 0b101);
    game.ApplySavedGame(played);
    game.SelectCell(6, 6);
    game.PressOnBoard({3, 4}, true, false);
    ASSERT_TRUE(game.Cells()[6][6].Grouped);
    ASSERT_EQ(game.Selected(), (TPoint{3, 4}));
    const int invalidations = host.BoardInvalidations;

    game.SetSeed(3);
    game.M_NewClick(4, 3);

    ASSERT_EQ(game.Cells().size(), 15u);
    for (const auto& row : game.Cells()) {
        ASSERT_EQ(row.size(), 15u);
        for (const TCell& cell : row) {
            EXPECT_EQ(cell.Value, -1);
            EXPECT_EQ(cell.Candidates.size(), 15);
            EXPECT_EQ(cell.Candidates.Count(), 15);
            EXPECT_EQ(cell.Marks.size(), 15);
            EXPECT_EQ(cell.Marks.Count(), 0);
            EXPECT_FALSE(cell.Given || cell.Entered || cell.Propagated || cell.Grouped);
        }
    }
    EXPECT_EQ(game.Selected(), (TPoint{0, 0}));
    EXPECT_GT(host.BoardInvalidations, invalidations);
}

TEST(Board, NoBoardBeforeTheFirstGame) {
    FakeHost host;
    TGame game(host);
    EXPECT_EQ(game.GridSize(), 0);
    EXPECT_TRUE(game.Cells().empty());
    EXPECT_EQ(game.CountFilled(), 0);
    EXPECT_FALSE(game.Finished());
    // The candidate rules on no board find no dead end.
    std::int32_t status = 5;
    TBoard none;
    EXPECT_EQ(UpdateCandidates(none, 0, 0, false, status).Filled, 0);
    EXPECT_EQ(status, 5);
    // Nothing that recomputes the candidates touches a board that is not there.
    game.M_RestartClick();
    game.EnterNumber(1, true);
    game.PressOnBoard({0, 0}, true, true);
    EXPECT_TRUE(host.Reports.empty());
    EXPECT_TRUE(game.Cells().empty());
    EXPECT_FALSE(game.Finished());
}

TEST(Board, KeepAndIdleTables) {
    const int keep[ShapeCount][3] = {{42, 29, 22},   {53, 36, 28},   {65, 45, 35},    {94, 65, 50},
                                     {146, 101, 79}, {166, 115, 90}, {260, 180, 140}, {406, 281, 219}};
    for (int size = 0; size < ShapeCount; ++size) {
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(KeepCount(size, mode), keep[size][mode]) << size << "/" << mode;
        EXPECT_EQ(KeepCount(size, 3), 0);
    }
}

} // namespace
} // namespace sudoku::test
