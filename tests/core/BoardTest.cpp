// SPDX-License-Identifier: GPL-3.0-or-later
// The shape table, the box rule, glyphs and an empty board.
#include "BoardText.h"
#include "FakeHost.h"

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
    game.ApplyShape(0);
    EXPECT_EQ(game.BoxHeight, 2);
    EXPECT_EQ(game.BoxWidth, 4);
    EXPECT_EQ(game.GridSize, 8);
    game.ApplyShape(7);
    EXPECT_EQ(game.GridSize, 25);
}

struct BoxCase {
    int gameSize, row, column, top, left, bottom, right;
};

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
        game.ApplyShape(bc.gameSize);
        EXPECT_EQ(game.BoxTop(bc.row), bc.top);
        EXPECT_EQ(game.BoxLeft(bc.column), bc.left);
        EXPECT_EQ(game.BoxTop(bc.row) + game.BoxHeight - 1, bc.bottom);
        EXPECT_EQ(game.BoxLeft(bc.column) + game.BoxWidth - 1, bc.right);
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

TEST(Board, ResetBoardBuildsAnEmptyBoardAndSelectsTheCorner) {
    FakeHost host;
    TGame game(host);
    game.ApplyShape(4);
    game.Selected = {3, 4};
    game.ResetBoard();
    ASSERT_EQ(game.Cells.size(), 15u);
    for (const auto& row : game.Cells) {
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
    EXPECT_EQ(game.Selected, (TPoint{0, 0}));
    EXPECT_GE(host.BoardInvalidations, 1);
}

TEST(Board, NoBoardBeforeTheFirstGame) {
    FakeHost host;
    TGame game(host);
    EXPECT_EQ(game.GridSize, 0);
    EXPECT_EQ(game.CountFilled(), 0);
    std::int32_t status = 5;
    game.UpdateCandidates(status);
    EXPECT_EQ(status, 5);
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
