// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the candidate rules and whole generator runs are, and how big a board is.
#include "Game.h"
#include "oracle/LiteralCandidates.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace sudoku {
namespace {

// A 25 x 25 board as the generator leaves it halfway: a seeded run is stopped once half
// of the cells are filled, still generating.
TGame HalfFilledLargeBoard(TNullHost& host) {
    TGame game(host);
    game.ApplyShape(7);
    game.Seed = 2026;
    TGame snapshot(host);
    bool taken = false;
    game.CandidatesAudit = [&](const TGame&, std::int32_t, const TGame& after, std::int32_t) {
        if (!taken && after.Generating && after.CountFilled() >= 625 / 2) {
            snapshot = after;
            taken = true;
        }
    };
    game.GeneratePuzzle();
    snapshot.CandidatesAudit = nullptr;
    return snapshot;
}

void BM_UpdateCandidatesFast(benchmark::State& state) {
    TNullHost host;
    TGame game = HalfFilledLargeBoard(host);
    for (auto _ : state) {
        std::int32_t status = 0;
        game.UpdateCandidates(status);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_UpdateCandidatesFast);

void BM_UpdateCandidatesLiteral(benchmark::State& state) {
    TNullHost host;
    TGame game = HalfFilledLargeBoard(host);
    for (auto _ : state) {
        std::int32_t status = 0;
        oracle::LiteralUpdateCandidates(game, status);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_UpdateCandidatesLiteral);

// One whole generation per iteration, a new seed each time; the counters report the
// median and mean over all seeds run.
void BM_Generate(benchmark::State& state) {
    TNullHost host;
    const int shape = static_cast<int>(state.range(0));
    std::vector<double> millis;
    std::uint64_t seed = 1;
    double updates = 0;
    for (auto _ : state) {
        TGame game(host);
        game.ApplyShape(shape);
        game.GameMode = 1;
        game.Seed = seed++;
        const auto start = std::chrono::steady_clock::now();
        game.GeneratePuzzle();
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        updates += static_cast<double>(game.LastGeneratorStats.CandidateUpdates);
    }
    std::sort(millis.begin(), millis.end());
    double sum = 0;
    for (double m : millis)
        sum += m;
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["mean_ms"] = sum / static_cast<double>(millis.size());
    state.counters["max_ms"] = millis.back();
    state.counters["updates"] = updates / static_cast<double>(millis.size());
    state.SetLabel(std::string(Shapes[shape].Caption));
}
BENCHMARK(BM_Generate)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generate)->Arg(7)->Iterations(300)->Unit(benchmark::kMillisecond);

// Heap and inline bytes of a 25 x 25 board with all its cells.
void BM_BoardMemory(benchmark::State& state) {
    TNullHost host;
    std::size_t bytes = 0;
    for (auto _ : state) {
        TGame game(host);
        game.ApplyShape(7);
        game.ResetBoard();
        bytes = game.Cells.capacity() * sizeof(std::vector<TCell>);
        for (const auto& row : game.Cells)
            bytes += row.capacity() * sizeof(TCell);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["board_bytes"] = static_cast<double>(bytes);
    state.counters["cell_bytes"] = static_cast<double>(sizeof(TCell));
}
BENCHMARK(BM_BoardMemory);

} // namespace
} // namespace sudoku

BENCHMARK_MAIN();
