// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle generator: given cells per shape and level, a valid grid, seeds, abort.
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"
#include "oracle/LiteralCandidates.h"
#include "oracle/LiteralGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sudoku::test {
namespace {

// No two equal numbers in a row, column or box of a board of boxes boxHeight x boxWidth.
void ExpectNoConflicts(const TBoard& cells, int boxHeight, int boxWidth) {
    const int g = static_cast<int>(cells.size());
    for (int r = 0; r < g; ++r)
        for (int c = 0; c < g; ++c) {
            const int v = cells[r][c].Value;
            if (v == -1) continue;
            for (int r2 = 0; r2 < g; ++r2) {
                for (int c2 = 0; c2 < g; ++c2) {
                    if (r2 == r && c2 == c) continue;
                    const bool related = r2 == r || c2 == c ||
                                         (r2 / boxHeight == r / boxHeight && c2 / boxWidth == c / boxWidth);
                    if (related) {
                        ASSERT_NE(cells[r2][c2].Value, v) << r << "," << c << " vs " << r2 << "," << c2;
                    }
                }
            }
        }
}

// One field of every cell, row by row.
template <typename Field> std::vector<int> Each(const TBoard& cells, Field field) {
    std::vector<int> values;
    for (const auto& row : cells)
        for (const TCell& cell : row)
            values.push_back(field(cell));
    return values;
}

std::vector<int> Values(const TBoard& cells) {
    return Each(cells, [](const TCell& cell) { return cell.Value; });
}

std::vector<int> GivenFlags(const TBoard& cells) {
    return Each(cells, [](const TCell& cell) { return cell.Given ? 1 : 0; });
}

TEST(Generator, GivenCellsMatchTheTableForEveryShapeAndLevel) {
    for (int size = 0; size < ShapeCount; ++size) {
        for (int mode = 0; mode < LevelCount; ++mode) {
            SCOPED_TRACE(testing::Message() << "shape " << size << " level " << mode);
            FakeHost host;
            TGame game(host);
            // A game that has run for a while, idle for nine seconds, another cell selected.
            TSavedGame running = BoardRecord(size, {});
            running.PlayTime = 90;
            game.ApplySavedGame(running);
            while (test::TGameProbe::IdleSeconds(game) < 9)
                game.Timer1Timer();
            ASSERT_EQ(game.PlayTime(), 99);
            ASSERT_EQ(game.Selected(), (TPoint{1, 1}));
            // The bar's positions while the generator runs; it resets the bar at its start and end.
            std::vector<int> positions;
            host.OnProgress = [&](int position) {
                if (game.Generating()) positions.push_back(position);
            };
            const std::uint64_t seed = 77 + size * 4 + mode;
            game.SetSeed(seed);
            game.M_NewClick(size, mode);

            int given = 0;
            for (int r = 0; r < game.GridSize(); ++r)
                for (int c = 0; c < game.GridSize(); ++c) {
                    const TCell& cell = game.Cells()[r][c];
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
            ExpectNoConflicts(game.Cells(), game.BoxHeight(), game.BoxWidth());
            EXPECT_FALSE(game.Generating());
            EXPECT_EQ(game.PlayTime(), 0);
            EXPECT_EQ(test::TGameProbe::IdleSeconds(game), 0);
            ASSERT_FALSE(positions.empty());
            EXPECT_EQ(positions.back(), 0);
            EXPECT_EQ(host.Status[TStatusPanel::Points], "");
            EXPECT_EQ(game.Selected(), (TPoint{0, 0}));

            // The grid was complete before the thinning: the same run of the steps, over the
            // game's own candidate rule, ends on the game's board and had filled every cell.
            oracle::TPosition position;
            position.ApplyShape(size);
            position.GameMode = static_cast<std::uint8_t>(mode);
            const oracle::TLiteralRun run =
                oracle::LiteralGeneratePuzzle(position, seed, oracle::FastUpdateCandidates);
            EXPECT_EQ(Values(game.Cells()), Values(position.Cells));
            EXPECT_EQ(GivenFlags(game.Cells()), GivenFlags(position.Cells));
            EXPECT_EQ(std::count(run.Grid.begin(), run.Grid.end(), -1), 0);
        }
    }
}

TEST(Generator, EndsWithThePlainCandidates) {
    FakeHost host;
    TGame game(host);
    game.SetSeed(5);
    game.M_NewClick(1, 1);
    oracle::TPosition plain = oracle::PositionOf(game);
    ASSERT_FALSE(plain.Generating);
    std::int32_t status = 0;
    oracle::LiteralUpdateCandidates(plain, status);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(game.Cells()[r][c].Candidates, plain.Cells[r][c].Candidates);
            EXPECT_FALSE(game.Cells()[r][c].Propagated && game.Cells()[r][c].Value == -1);
        }
    EXPECT_FALSE(game.Finished());
}

TEST(Generator, ShowsItsStatusWhileRunning) {
    FakeHost host;
    TGame game(host);
    game.SetSeed(3);
    std::set<std::string> seen;
    host.OnPendingEvents = [&] {
        seen.insert(host.Status[TStatusPanel::Points]);
        EXPECT_TRUE(game.Generating());
    };
    // Between the resets at the start and the end, the bar shows the cells filled so far.
    std::vector<int> positions;
    host.OnProgress = [&](int position) {
        if (!game.Generating()) return;
        positions.push_back(position);
        if (positions.size() > 1 && position != 0) {
            EXPECT_EQ(position, game.CountFilled());
        }
    };
    game.M_NewClick(0, 0);
    ASSERT_GE(positions.size(), 66u);
    EXPECT_EQ(positions.front(), 0);
    EXPECT_EQ(positions.back(), 0);
    EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 63);
    EXPECT_EQ(seen, std::set<std::string>{"Initialisiere das Spiel..."});
    EXPECT_GT(host.PendingEventRuns, 63);
    // The new game then shows its given cells.
    EXPECT_EQ(host.Progress, game.CountFilled());
}

// The fast generator against the literal steps, both drawing from the same seed: the final
// board, cell by cell, and what the run did, for every shape and level. Shapes above 12 x 12
// take the steps over the game's own candidate rule (the literal one would take minutes
// there); the candidate tests hold that to the literal rule.
TEST(Generator, EqualsTheLiteralStepsForEveryShapeAndLevel) {
    FakeHost host;
    int choicesInCompletion = 0;
    for (int size = 0; size < ShapeCount; ++size) {
        for (int mode = 0; mode < LevelCount; ++mode) {
            SCOPED_TRACE(testing::Message() << "shape " << size << " level " << mode);
            // The completion rarely has more than one candidate to choose from; seed 1446 gives
            // a "5 x 5" grid where it does.
            const std::uint64_t seed = size == 7 && mode == 0 ? 1446 : 500 + size * LevelCount + mode;
            TGame fast(host);
            fast.SetSeed(seed);
            fast.M_NewClick(size, mode);

            oracle::TPosition literal;
            literal.ApplyShape(size);
            literal.GameMode = static_cast<std::uint8_t>(mode);
            oracle::TCandidateRule rule = oracle::LiteralUpdateCandidates;
            if (literal.GridSize > 12) rule = oracle::FastUpdateCandidates;
            const oracle::TLiteralRun run = oracle::LiteralGeneratePuzzle(literal, seed, rule);
            choicesInCompletion += run.ChoicesInCompletion;

            const TGeneratorStats& stats = fast.LastGeneratorStats();
            EXPECT_EQ(stats.Attempts, run.Attempts);
            EXPECT_EQ(stats.CandidateUpdates, run.CandidateUpdates);
            EXPECT_EQ(stats.BoxFailures, run.BoxFailures);
            EXPECT_EQ(stats.StartOvers, run.StartOvers);
            ASSERT_EQ(fast.GridSize(), literal.GridSize);
            const int g = fast.GridSize();
            for (int i = 0; i < g * g; ++i) {
                const TCell& fastCell = fast.Cells()[i / g][i % g];
                const TCell& literalCell = literal.Cells[i / g][i % g];
                ASSERT_EQ(fastCell.Value, literalCell.Value) << "board, cell " << i / g << "," << i % g;
                ASSERT_EQ(fastCell.Given, literalCell.Given) << "given, cell " << i / g << "," << i % g;
            }
        }
    }
    // Otherwise taking the largest candidate in the completion would go unnoticed.
    EXPECT_GT(choicesInCompletion, 0);
}

TEST(Generator, SeedsRepeatAndDiffer) {
    FakeHost host;
    TGame a(host), b(host), c(host);
    a.SetSeed(42);
    b.SetSeed(42);
    c.SetSeed(43);
    for (TGame* game : {&a, &b, &c})
        game->M_NewClick(3, 0);
    EXPECT_EQ(Values(a.Cells()), Values(b.Cells()));
    EXPECT_NE(Values(a.Cells()), Values(c.Cells()));
}

TEST(Generator, EmptyLevelLeavesNoGivenCell) {
    FakeHost host;
    TGame game(host);
    game.SetSeed(9);
    game.M_NewClick(5, 3);
    EXPECT_EQ(game.CountFilled(), 0);
    for (const auto& row : game.Cells())
        for (const TCell& cell : row) {
            EXPECT_FALSE(cell.Given);
            EXPECT_EQ(cell.Candidates.Count(), 16);
        }
    EXPECT_GT(game.LastGeneratorStats().CandidateUpdates, 255);
}

TEST(Generator, AnAbortStillGivesTheLevelsNumberOfGivenCells) {
    FakeHost host;
    TGame game(host);
    game.SetSeed(11);
    int runs = 0;
    std::int64_t attemptsAtAbort = -1;
    host.OnPendingEvents = [&] {
        if (++runs == 150) {
            game.RequestAbort();
            attemptsAtAbort = runs;
        }
    };
    game.M_NewClick(7, 2);
    // No attempt is made after the abort.
    EXPECT_EQ(game.LastGeneratorStats().Attempts, attemptsAtAbort - 1);
    int given = 0;
    for (const auto& row : game.Cells())
        for (const TCell& cell : row) {
            given += cell.Given;
            if (!cell.Given) {
                EXPECT_EQ(cell.Value, -1);
            }
        }
    EXPECT_EQ(given, 219);
    EXPECT_LT(game.CountFilled(), 219); // an incomplete grid leaves some given cells empty
    EXPECT_FALSE(game.Generating());
    EXPECT_FALSE(game.Finished());
}

} // namespace
} // namespace sudoku::test
