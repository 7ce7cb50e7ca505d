// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate bookkeeping: the rules' own examples, and the fast implementation against
// the literal transcription on random boards and during whole generator runs.
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"
#include "oracle/LiteralCandidates.h"
#include "oracle/LiteralGenerator.h"

#include <gtest/gtest.h>

#include <random>

namespace sudoku::test {
namespace {

using oracle::TPosition;

std::string Differences(const TPosition& a, const TPosition& b) {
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
void ExpectSameAsLiteral(const TPosition& board, std::int32_t status) {
    TPosition fast = board;
    TPosition literal = board;
    std::int32_t fastStatus = status;
    std::int32_t literalStatus = status;
    oracle::FastUpdateCandidates(fast, fastStatus);
    oracle::LiteralUpdateCandidates(literal, literalStatus);
    EXPECT_EQ(fastStatus, literalStatus);
    EXPECT_EQ(Differences(fast, literal), "");
}

// A board of the shape gameSize holding the numbers of rows, as the rules see it.
TPosition Position(int gameSize, const std::vector<std::string>& rows, bool generating = false) {
    TPosition p;
    p.ApplyShape(gameSize);
    p.ResetBoard();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] != '.') p.Cells[r][c].Value = NumberOfGlyph(rows[r][c]);
    p.Generating = generating;
    return p;
}

// The rules' examples hold for the game's rules and for the literal ones alike.
struct Rule {
    const char* name;
    void (*apply)(TPosition&, std::int32_t&);
};
const Rule Rules[] = {{"fast", oracle::FastUpdateCandidates}, {"literal", oracle::LiteralUpdateCandidates}};

TEST(Candidates, EmptyBoardHasEveryNumber) {
    for (const Rule& rule : Rules) {
        SCOPED_TRACE(rule.name);
        TPosition p = Position(1, {});
        std::int32_t status = 7;
        rule.apply(p, status);
        EXPECT_EQ(status, 7);
        EXPECT_FALSE(p.Finished);
        for (const auto& row : p.Cells)
            for (const TCell& cell : row)
                EXPECT_EQ(cell.Candidates.Count(), 9);
    }
    // A game loaded with an empty board shows the same.
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {});
    EXPECT_FALSE(game.Finished());
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(test::TGameProbe::CandidateCount(game, r, c), 9);
}

TEST(Candidates, ANumberIsStruckFromItsRowColumnAndBox) {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {"5"});
    EXPECT_EQ(test::TGameProbe::CandidateCount(game, 0, 0), 0);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (r == 0 && c == 0) continue;
            const bool related = r == 0 || c == 0 || (r < 3 && c < 3);
            EXPECT_EQ(game.Cells()[r][c].Candidates[4], !related) << r << "," << c;
            EXPECT_EQ(test::TGameProbe::CandidateCount(game, r, c), related ? 8 : 9);
        }
    for (const Rule& rule : Rules) {
        SCOPED_TRACE(rule.name);
        TPosition p = Position(1, {"5"});
        std::int32_t status = 0;
        rule.apply(p, status);
        EXPECT_EQ(p.Cells, game.Cells());
    }
}

TEST(Candidates, ACellWithNoNumberLeftIsADeadEnd) {
    // Cell (0, 6): its row holds 1..6, its column 7 and 8, its box 7 and 9.
    const std::vector<std::string> rows = {"123456...", ".......9.", "......7..", "......8.."};
    for (const Rule& rule : Rules) {
        SCOPED_TRACE(rule.name);
        TPosition p = Position(1, rows);
        std::int32_t status = 3;
        rule.apply(p, status);
        EXPECT_EQ(p.Cells[0][6].Candidates.Count(), 0);
        EXPECT_EQ(status, -1);
        EXPECT_FALSE(p.Finished);
    }
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, rows);
    EXPECT_EQ(test::TGameProbe::CandidateCount(game, 0, 6), 0);
    EXPECT_FALSE(game.Finished());
}

TEST(Candidates, AFullBoardIsFinished) {
    const std::vector<std::string> rows = {"123456789", "456789123", "789123456", "234567891", "567891234",
                                           "891234567", "345678912", "678912345", "912345678"};
    for (const Rule& rule : Rules) {
        SCOPED_TRACE(rule.name);
        TPosition p = Position(1, rows);
        std::int32_t status = 0;
        rule.apply(p, status);
        EXPECT_TRUE(p.Finished);
        EXPECT_EQ(status, 0);
        for (const auto& row : p.Cells)
            for (const TCell& cell : row)
                EXPECT_EQ(cell.Candidates.Count(), 0);
    }
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, rows);
    EXPECT_TRUE(game.Finished());
}

TEST(Candidates, HiddenSingleAndPropagationWhileGenerating) {
    for (const Rule& rule : Rules) {
        SCOPED_TRACE(rule.name);
        // In the top-left box, 4 fits only at (2, 2): rows 0 and 1 and columns 0 and 1 hold a 4.
        TPosition p = Position(1,
                               {"...4.....", "......4..", ".........", ".........", ".........", ".........",
                                "4........", ".4......."},
                               true);
        std::int32_t status = 0;
        rule.apply(p, status);
        EXPECT_EQ(p.Cells[2][2].Candidates.Bits(), 1u << 3);
        EXPECT_TRUE(p.Cells[2][2].Propagated);
        for (int i = 0; i < 9; ++i) {
            if (i != 2) {
                EXPECT_FALSE(p.Cells[2][i].Candidates[3]) << "row, column " << i;
                EXPECT_FALSE(p.Cells[i][2].Candidates[3]) << "column, row " << i;
            }
        }
        EXPECT_FALSE(p.Cells[2][0].Candidates[3]);
        // Without generating, only the plain rule applies.
        p.Generating = false;
        rule.apply(p, status);
        EXPECT_EQ(p.Cells[2][2].Candidates.Count(), 9);
        EXPECT_FALSE(p.Cells[2][3].Candidates[3]); // column 3 holds a 4 in row 0
        EXPECT_TRUE(p.Cells[4][4].Candidates[3]);
        EXPECT_FALSE(p.Cells[2][2].Propagated);
    }
}

TEST(Candidates, CountAndLastCandidate) {
    FakeHost host;
    TGame game(host);
    // Cell (0, 0) keeps 2 and 7; every other number stands in its row.
    LoadBoard(game, 1, {".1345689."});
    EXPECT_EQ(test::TGameProbe::CandidateCount(game, 0, 0), 2);
    EXPECT_EQ(test::TGameProbe::LastCandidate(game, 0, 0), 6);
    // A filled cell has no candidate left.
    EXPECT_EQ(test::TGameProbe::CandidateCount(game, 0, 1), 0);
    EXPECT_EQ(test::TGameProbe::LastCandidate(game, 0, 1), -1);
    EXPECT_EQ(game.CountFilled(), 7);
    LoadBoard(game, 1, {"", "", "", "...2", "", "", "", "", "........9"});
    EXPECT_EQ(game.CountFilled(), 2);
}

// Random boards of every shape, from nearly empty to nearly full, with and without
// numbers that repeat in a row, column or box, generating and not.
TEST(Candidates, FastRulesEqualTheLiteralRulesOnRandomBoards) {
    std::mt19937 random(20261215);
    for (int size = 0; size < ShapeCount; ++size) {
        const int trials = size >= 6 ? 12 : 40;
        for (int trial = 0; trial < trials; ++trial) {
            TPosition p = Position(size, {});
            const int g = p.GridSize;
            const bool repeats = trial % 2 == 1;
            const int fill = static_cast<int>(random() % (g * g));
            for (int i = 0; i < fill; ++i) {
                const int r = static_cast<int>(random() % g);
                const int c = static_cast<int>(random() % g);
                const int v = static_cast<int>(random() % g) + 1;
                if (repeats || p.Cells[r][c].Candidates[v - 1]) {
                    p.Cells[r][c].Value = v;
                    std::int32_t ignored = 0;
                    if (!repeats)
                        oracle::FastUpdateCandidates(p, ignored); // plain rule: keeps the numbers distinct
                }
            }
            for (auto& row : p.Cells)
                for (TCell& cell : row)
                    cell.Propagated = random() % 4 == 0;
            for (bool generating : {false, true}) {
                SCOPED_TRACE(testing::Message() << "shape " << size << " trial " << trial << " generating "
                                                << generating << " repeats " << repeats);
                p.Generating = generating;
                ExpectSameAsLiteral(p, 11);
            }
        }
    }
}

// Every call of whole generator runs, for every shape, replayed against the literal rules;
// the game's own generator takes the same path to the same board.
TEST(Candidates, FastRulesEqualTheLiteralRulesDuringGeneration) {
    for (int size = 0; size < ShapeCount; ++size) {
        SCOPED_TRACE(testing::Message() << "shape " << size);
        const auto mode = static_cast<std::uint8_t>(size % LevelCount);
        const std::uint64_t seed = 1000 + size;
        TPosition position;
        position.ApplyShape(size);
        position.GameMode = mode;
        int calls = 0;
        int mismatches = 0;
        const oracle::TCandidateRule bothRules = [&](TPosition& p, std::int32_t& status) {
            ++calls;
            TPosition literal = p;
            std::int32_t literalStatus = status;
            oracle::LiteralUpdateCandidates(literal, literalStatus);
            oracle::FastUpdateCandidates(p, status);
            const std::string diff = Differences(p, literal);
            if (literalStatus != status || !diff.empty()) {
                if (mismatches++ < 3)
                    ADD_FAILURE() << "call " << calls << ": " << diff << " status " << status << " vs "
                                  << literalStatus;
            }
        };
        const oracle::TLiteralRun run = oracle::LiteralGeneratePuzzle(position, seed, bothRules);
        EXPECT_GT(calls, position.GridSize * position.GridSize / 2);
        EXPECT_EQ(mismatches, 0);

        FakeHost host;
        TGame game(host);
        game.SetSeed(seed);
        game.M_NewClick(size, mode);
        EXPECT_EQ(game.LastGeneratorStats().CandidateUpdates, calls);
        EXPECT_EQ(game.LastGeneratorStats().Attempts, run.Attempts);
        EXPECT_EQ(game.Cells(), position.Cells);
    }
}

} // namespace
} // namespace sudoku::test
