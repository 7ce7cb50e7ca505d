// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the candidate rules and whole generator runs are, and how big a board is.
#include "core/Game.h"
#include "oracle/LiteralCandidates.h"
#include "oracle/LiteralGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace sudoku {
namespace {

// A 25 x 25 board as the generator leaves it halfway: a seeded run, taken once half of
// the cells are filled, still generating.
oracle::TPosition HalfFilledLargeBoard() {
    oracle::TPosition position;
    position.ApplyShape(7);
    oracle::TPosition snapshot;
    bool taken = false;
    oracle::LiteralGeneratePuzzle(position, 2026, [&](oracle::TPosition& p, std::int32_t& status) {
        oracle::FastUpdateCandidates(p, status);
        if (taken || !p.Generating) return;
        int filled = 0;
        for (const auto& row : p.Cells)
            for (const TCell& cell : row)
                filled += cell.Value != -1;
        if (filled >= 625 / 2) {
            snapshot = p;
            taken = true;
        }
    });
    return snapshot;
}

void BM_UpdateCandidatesFast(benchmark::State& state) {
    oracle::TPosition position = HalfFilledLargeBoard();
    for (auto _ : state) {
        std::int32_t status = 0;
        oracle::FastUpdateCandidates(position, status);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_UpdateCandidatesFast);

void BM_UpdateCandidatesLiteral(benchmark::State& state) {
    oracle::TPosition position = HalfFilledLargeBoard();
    for (auto _ : state) {
        std::int32_t status = 0;
        oracle::LiteralUpdateCandidates(position, status);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_UpdateCandidatesLiteral);

// One whole new game per iteration, a new seed each time; the counters report the median
// and mean over all seeds run.
void BM_Generate(benchmark::State& state) {
    TNullHost host;
    const int shape = static_cast<int>(state.range(0));
    std::vector<double> millis;
    std::uint64_t seed = 1;
    double updates = 0;
    for (auto _ : state) {
        TGame game(host);
        game.SetSeed(seed++);
        const auto start = std::chrono::steady_clock::now();
        game.M_NewClick(shape, 1);
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        updates += static_cast<double>(game.LastGeneratorStats().CandidateUpdates);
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
    std::size_t bytes = 0;
    for (auto _ : state) {
        const TBoard cells = EmptySavedGame(7).Cells;
        bytes = cells.capacity() * sizeof(std::vector<TCell>);
        for (const auto& row : cells)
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
