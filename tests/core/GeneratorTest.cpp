// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle generator: given cells per shape and level, a valid grid, seeds, abort.
#include "FakeHost.h"
#include "oracle/LiteralCandidates.h"
#include "oracle/LiteralGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sudoku::test {
namespace {

// No two equal numbers in a row, column or box.
void ExpectNoConflicts(const TGame& game) {
    const int g = game.GridSize;
    for (int r = 0; r < g; ++r)
        for (int c = 0; c < g; ++c) {
            const int v = game.Cells[r][c].Value;
            if (v == -1) continue;
            for (int r2 = 0; r2 < g; ++r2) {
                for (int c2 = 0; c2 < g; ++c2) {
                    if (r2 == r && c2 == c) continue;
                    const bool related =
                        r2 == r || c2 == c ||
                        (game.BoxTop(r2) == game.BoxTop(r) && game.BoxLeft(c2) == game.BoxLeft(c));
                    if (related) {
                        ASSERT_NE(game.Cells[r2][c2].Value, v) << r << "," << c << " vs " << r2 << "," << c2;
                    }
                }
            }
        }
}

std::vector<int> Values(const TGame& game) {
    std::vector<int> values;
    for (const auto& row : game.Cells)
        for (const TCell& cell : row)
            values.push_back(cell.Value);
    return values;
}

TEST(Generator, GivenCellsMatchTheTableForEveryShapeAndLevel) {
    FakeHost host;
    for (int size = 0; size < ShapeCount; ++size) {
        for (int mode = 0; mode < LevelCount; ++mode) {
            SCOPED_TRACE(testing::Message() << "shape " << size << " level " << mode);
            TGame game(host);
            game.ApplyShape(size);
            game.GameMode = static_cast<std::uint8_t>(mode);
            game.Seed = 77 + size * 4 + mode;
            bool fullBeforeThinning = false;
            game.CandidatesAudit = [&](const TGame&, std::int32_t, const TGame& after, std::int32_t) {
                if (after.Generating) fullBeforeThinning = after.Finished;
            };
            game.PlayTime = 99;
            game.IdleSeconds = 9;
            game.GeneratePuzzle();

            EXPECT_TRUE(fullBeforeThinning);
            int given = 0;
            for (int r = 0; r < game.GridSize; ++r)
                for (int c = 0; c < game.GridSize; ++c) {
                    const TCell& cell = game.Cells[r][c];
                    EXPECT_EQ(cell.Marks.Count(), 0);
                    EXPECT_FALSE(cell.Entered || cell.Grouped);
                    if (cell.Given) {
                        ++given;
                        EXPECT_NE(cell.Value, -1);
                    } else {
                        EXPECT_EQ(cell.Value, -1);
                    }
                }
            EXPECT_EQ(given, KeepCount(size, mode));
            EXPECT_EQ(game.CountFilled(), given);
            ExpectNoConflicts(game);
            EXPECT_FALSE(game.Generating);
            EXPECT_EQ(game.PlayTime, 0);
            EXPECT_EQ(game.IdleSeconds, 0);
            EXPECT_EQ(host.Progress, 0);
            EXPECT_EQ(host.Status[TStatusPanel::Points], "");
            EXPECT_EQ(game.Selected, (TPoint{0, 0}));
        }
    }
}

TEST(Generator, EndsWithThePlainCandidates) {
    FakeHost host;
    TGame game(host);
    game.ApplyShape(1);
    game.GameMode = 1;
    game.Seed = 5;
    game.GeneratePuzzle();
    TGame plain = game;
    plain.UpdateCandidates();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(game.Cells[r][c].Candidates, plain.Cells[r][c].Candidates);
            EXPECT_FALSE(game.Cells[r][c].Propagated && game.Cells[r][c].Value == -1);
        }
    EXPECT_FALSE(game.Finished);
}

TEST(Generator, ShowsItsStatusWhileRunning) {
    FakeHost host;
    TGame game(host);
    game.ApplyShape(0);
    game.Seed = 3;
    std::set<std::string> seen;
    host.OnPendingEvents = [&] {
        seen.insert(host.Status[TStatusPanel::Points]);
        EXPECT_TRUE(game.Generating);
    };
    // Between the resets at the start and the end, the bar shows the cells filled so far.
    std::vector<int> positions;
    host.OnProgress = [&](int position) {
        positions.push_back(position);
        if (positions.size() > 1 && position != 0) {
            EXPECT_EQ(position, game.CountFilled());
        }
    };
    game.GeneratePuzzle();
    ASSERT_GE(positions.size(), 66u);
    EXPECT_EQ(positions.front(), 0);
    EXPECT_EQ(positions.back(), 0);
    EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 63);
    EXPECT_EQ(seen, std::set<std::string>{"Initialisiere das Spiel..."});
    EXPECT_GT(host.PendingEventRuns, 63);
}

// The fast generator against the literal steps, both drawing from the same seed: the full
// grid after step 4 and the final board, cell by cell, for every shape and level. Shapes
// above 12 x 12 take the steps over the game's own candidate rule (the literal one would
// take minutes there); the candidate tests hold that to the literal rule.
TEST(Generator, EqualsTheLiteralStepsForEveryShapeAndLevel) {
    FakeHost host;
    int choicesInStep4 = 0;
    for (int size = 0; size < ShapeCount; ++size) {
        for (int mode = 0; mode < LevelCount; ++mode) {
            SCOPED_TRACE(testing::Message() << "shape " << size << " level " << mode);
            // Step 4 rarely has more than one candidate to choose from; seed 1446 gives a
            // "5 x 5" grid where it does.
            const std::uint64_t seed = size == 7 && mode == 0 ? 1446 : 500 + size * LevelCount + mode;
            TGame fast(host);
            fast.ApplyShape(size);
            fast.GameMode = static_cast<std::uint8_t>(mode);
            fast.Seed = seed;
            std::vector<int> fastGrid;
            fast.CandidatesAudit = [&](const TGame&, std::int32_t, const TGame& after, std::int32_t) {
                if (after.Generating) fastGrid = Values(after);
            };
            fast.GeneratePuzzle();

            TGame literal(host);
            literal.ApplyShape(size);
            literal.GameMode = static_cast<std::uint8_t>(mode);
            oracle::TCandidateRule rule = oracle::LiteralUpdateCandidates;
            if (literal.GridSize > 12)
                rule = [](TGame& game, std::int32_t& status) { game.UpdateCandidates(status); };
            const oracle::TLiteralRun run = oracle::LiteralGeneratePuzzle(literal, seed, rule);
            const std::vector<int>& literalGrid = run.Grid;
            choicesInStep4 += run.ChoicesInStep4;

            ASSERT_EQ(fastGrid.size(), literalGrid.size());
            const std::vector<int> fastBoard = Values(fast);
            const std::vector<int> literalBoard = Values(literal);
            const int g = fast.GridSize;
            for (int i = 0; i < g * g; ++i) {
                ASSERT_EQ(fastGrid[i], literalGrid[i]) << "full grid, cell " << i / g << "," << i % g;
                ASSERT_EQ(fastBoard[i], literalBoard[i]) << "board, cell " << i / g << "," << i % g;
                ASSERT_EQ(fast.Cells[i / g][i % g].Given, literal.Cells[i / g][i % g].Given)
                    << "given, cell " << i / g << "," << i % g;
            }
        }
    }
    // Otherwise taking the largest candidate in step 4 would go unnoticed.
    EXPECT_GT(choicesInStep4, 0);
}

TEST(Generator, SeedsRepeatAndDiffer) {
    FakeHost host;
    TGame a(host), b(host), c(host);
    for (TGame* game : {&a, &b, &c}) {
        game->ApplyShape(3);
        game->GameMode = 0;
    }
    a.Seed = 42;
    b.Seed = 42;
    c.Seed = 43;
    a.GeneratePuzzle();
    b.GeneratePuzzle();
    c.GeneratePuzzle();
    EXPECT_EQ(Values(a), Values(b));
    EXPECT_NE(Values(a), Values(c));
}

TEST(Generator, EmptyLevelLeavesNoGivenCell) {
    FakeHost host;
    TGame game(host);
    game.ApplyShape(5);
    game.GameMode = 3;
    game.Seed = 9;
    game.GeneratePuzzle();
    EXPECT_EQ(game.CountFilled(), 0);
    for (const auto& row : game.Cells)
        for (const TCell& cell : row) {
            EXPECT_FALSE(cell.Given);
            EXPECT_EQ(cell.Candidates.Count(), 16);
        }
    EXPECT_GT(game.LastGeneratorStats.CandidateUpdates, 255);
}

TEST(Generator, AnAbortStillGivesTheLevelsNumberOfGivenCells) {
    FakeHost host;
    TGame game(host);
    game.ApplyShape(7);
    game.GameMode = 2;
    game.Seed = 11;
    int runs = 0;
    std::int64_t attemptsAtAbort = -1;
    host.OnPendingEvents = [&] {
        if (++runs == 150) {
            game.AbortRequested = true;
            attemptsAtAbort = runs;
        }
    };
    game.GeneratePuzzle();
    // No attempt is made after the abort.
    EXPECT_EQ(game.LastGeneratorStats.Attempts, attemptsAtAbort - 1);
    int given = 0;
    for (const auto& row : game.Cells)
        for (const TCell& cell : row) {
            given += cell.Given;
            if (!cell.Given) {
                EXPECT_EQ(cell.Value, -1);
            }
        }
    EXPECT_EQ(given, 219);
    EXPECT_LT(game.CountFilled(), 219); // an incomplete grid leaves some given cells empty
    EXPECT_FALSE(game.Generating);
    EXPECT_FALSE(game.Finished);
}

} // namespace
} // namespace sudoku::test
