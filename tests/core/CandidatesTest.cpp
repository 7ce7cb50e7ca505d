// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate bookkeeping: the rules' own examples, and the fast implementation against
// the literal transcription on random boards and during whole generator runs.
#include "BoardText.h"
#include "FakeHost.h"
#include "oracle/LiteralCandidates.h"

#include <gtest/gtest.h>

#include <random>

namespace sudoku::test {
namespace {

std::string Differences(const TGame& a, const TGame& b) {
    std::string out;
    if (a.Finished != b.Finished) out += "Finished differs; ";
    for (int r = 0; r < a.GridSize; ++r)
        for (int c = 0; c < a.GridSize; ++c) {
            const TCell& x = a.Cells[r][c];
            const TCell& y = b.Cells[r][c];
            if (x.Candidates != y.Candidates)
                out += "candidates of " + std::to_string(r) + "," + std::to_string(c) + "; ";
            if (x.Propagated != y.Propagated)
                out += "propagated of " + std::to_string(r) + "," + std::to_string(c) + "; ";
        }
    return out;
}

// Runs the fast and the literal rules on copies of one board and compares everything.
void ExpectSameAsLiteral(const TGame& board, std::int32_t status) {
    TGame fast = board;
    TGame literal = board;
    std::int32_t fastStatus = status;
    std::int32_t literalStatus = status;
    fast.UpdateCandidates(fastStatus);
    oracle::LiteralUpdateCandidates(literal, literalStatus);
    EXPECT_EQ(fastStatus, literalStatus);
    EXPECT_EQ(Differences(fast, literal), "");
}

TEST(Candidates, EmptyBoardHasEveryNumber) {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {});
    std::int32_t status = 7;
    game.UpdateCandidates(status);
    EXPECT_EQ(status, 7);
    EXPECT_FALSE(game.Finished);
    for (const auto& row : game.Cells)
        for (const TCell& cell : row)
            EXPECT_EQ(cell.Candidates.Count(), 9);
}

TEST(Candidates, ANumberIsStruckFromItsRowColumnAndBox) {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {"5"});
    game.UpdateCandidates();
    EXPECT_EQ(game.CandidateCount(0, 0), 0);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (r == 0 && c == 0) continue;
            const bool related = r == 0 || c == 0 || (r < 3 && c < 3);
            EXPECT_EQ(game.Cells[r][c].Candidates[4], !related) << r << "," << c;
            EXPECT_EQ(game.CandidateCount(r, c), related ? 8 : 9);
        }
}

TEST(Candidates, ACellWithNoNumberLeftIsADeadEnd) {
    FakeHost host;
    TGame game(host);
    // Cell (0, 6): its row holds 1..6, its column 7 and 8, its box 7 and 9.
    LoadBoard(game, 1, {"123456...", ".......9.", "......7..", "......8.."});
    std::int32_t status = 3;
    game.UpdateCandidates(status);
    EXPECT_EQ(game.CandidateCount(0, 6), 0);
    EXPECT_EQ(status, -1);
    EXPECT_FALSE(game.Finished);
}

TEST(Candidates, AFullBoardIsFinished) {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1,
              {"123456789", "456789123", "789123456", "234567891", "567891234", "891234567", "345678912",
               "678912345", "912345678"});
    std::int32_t status = 0;
    game.UpdateCandidates(status);
    EXPECT_TRUE(game.Finished);
    EXPECT_EQ(status, 0);
    for (const auto& row : game.Cells)
        for (const TCell& cell : row)
            EXPECT_EQ(cell.Candidates.Count(), 0);
}

TEST(Candidates, HiddenSingleAndPropagationWhileGenerating) {
    FakeHost host;
    TGame game(host);
    // In the top-left box, 4 fits only at (2, 2): rows 0 and 1 and columns 0 and 1 hold a 4.
    LoadBoard(game, 1,
              {"...4.....", "......4..", ".........", ".........", ".........", ".........", "4........",
               ".4......."});
    game.Generating = true;
    game.UpdateCandidates();
    EXPECT_EQ(game.Cells[2][2].Candidates.Bits(), 1u << 3);
    EXPECT_TRUE(game.Cells[2][2].Propagated);
    for (int i = 0; i < 9; ++i) {
        if (i != 2) {
            EXPECT_FALSE(game.Cells[2][i].Candidates[3]) << "row, column " << i;
            EXPECT_FALSE(game.Cells[i][2].Candidates[3]) << "column, row " << i;
        }
    }
    EXPECT_FALSE(game.Cells[2][0].Candidates[3]);
    // Without generating, only the plain rule applies.
    game.Generating = false;
    game.UpdateCandidates();
    EXPECT_EQ(game.CandidateCount(2, 2), 9);
    EXPECT_FALSE(game.Cells[2][3].Candidates[3]); // column 3 holds a 4 in row 0
    EXPECT_TRUE(game.Cells[4][4].Candidates[3]);
    EXPECT_FALSE(game.Cells[2][2].Propagated);
}

TEST(Candidates, CountAndLastCandidate) {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {});
    TCell& cell = game.Cells[0][0];
    cell.Candidates.Fill(false);
    cell.Candidates[1] = true;
    cell.Candidates[6] = true;
    EXPECT_EQ(game.CandidateCount(0, 0), 2);
    EXPECT_EQ(game.LastCandidate(0, 0), 6);
    cell.Candidates.Fill(false);
    EXPECT_EQ(game.LastCandidate(0, 0), -1);
    game.Cells[3][3].Value = 2;
    game.Cells[8][8].Value = 9;
    EXPECT_EQ(game.CountFilled(), 2);
}

// Random boards of every shape, from nearly empty to nearly full, with and without
// numbers that repeat in a row, column or box, generating and not.
TEST(Candidates, FastRulesEqualTheLiteralRulesOnRandomBoards) {
    std::mt19937 random(20261215);
    FakeHost host;
    for (int size = 0; size < ShapeCount; ++size) {
        const int trials = size >= 6 ? 12 : 40;
        for (int trial = 0; trial < trials; ++trial) {
            TGame game(host);
            game.ApplyShape(size);
            game.ResetBoard();
            const int g = game.GridSize;
            const bool repeats = trial % 2 == 1;
            const int fill = static_cast<int>(random() % (g * g));
            for (int i = 0; i < fill; ++i) {
                const int r = static_cast<int>(random() % g);
                const int c = static_cast<int>(random() % g);
                const int v = static_cast<int>(random() % g) + 1;
                if (repeats || game.Cells[r][c].Candidates[v - 1]) {
                    game.Cells[r][c].Value = v;
                    if (!repeats) game.UpdateCandidates(); // plain rule: keeps the numbers distinct
                }
            }
            for (auto& row : game.Cells)
                for (TCell& cell : row)
                    cell.Propagated = random() % 4 == 0;
            for (bool generating : {false, true}) {
                SCOPED_TRACE(testing::Message() << "shape " << size << " trial " << trial << " generating "
                                                << generating << " repeats " << repeats);
                game.Generating = generating;
                ExpectSameAsLiteral(game, 11);
            }
        }
    }
}

// Every call of whole generator runs, for every shape, replayed against the literal rules.
TEST(Candidates, FastRulesEqualTheLiteralRulesDuringGeneration) {
    FakeHost host;
    for (int size = 0; size < ShapeCount; ++size) {
        TGame game(host);
        game.ApplyShape(size);
        game.GameMode = static_cast<std::uint8_t>(size % LevelCount);
        game.Seed = 1000 + size;
        int calls = 0;
        int mismatches = 0;
        game.CandidatesAudit = [&](const TGame& before, std::int32_t statusBefore, const TGame& after,
                                   std::int32_t statusAfter) {
            ++calls;
            TGame literal = before;
            literal.CandidatesAudit = nullptr;
            std::int32_t literalStatus = statusBefore;
            oracle::LiteralUpdateCandidates(literal, literalStatus);
            const std::string diff = Differences(after, literal);
            if (literalStatus != statusAfter || !diff.empty()) {
                if (mismatches++ < 3)
                    ADD_FAILURE() << "shape " << size << " call " << calls << ": " << diff << " status "
                                  << statusAfter << " vs " << literalStatus;
            }
        };
        game.GeneratePuzzle();
        EXPECT_GT(calls, game.GridSize * game.GridSize / 2) << "shape " << size;
        EXPECT_EQ(mismatches, 0) << "shape " << size;
    }
}

} // namespace
} // namespace sudoku::test
