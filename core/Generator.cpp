// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle generator: fills a complete grid at random, box by box, then keeps a
// level-dependent share of it as the given cells.
#include "Game.h"

#include <chrono>

namespace sudoku {

namespace {

constexpr int MaxMisses = 100;

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

void TGame::GeneratePuzzle() {
    IGameHost& host = *host_;
    TGeneratorStats stats;

    // Step 1.
    Generating = true;
    ResetBoard();
    host.SetStatusText(TStatusPanel::Points, "Initialisiere das Spiel...");
    AbortRequested = false;
    host.SetProgress(0);
    random_.seed(Seed ? *Seed : ClockSeed());
    std::uniform_int_distribution<int> drawNumber(1, GridSize);
    std::uniform_int_distribution<int> drawIndex(0, GridSize - 1);

    auto update = [&](std::int32_t& status) {
        ++stats.CandidateUpdates;
        UpdateCandidates(status);
    };

    // Steps 2 and 3: bands run down the leftmost stack first, then down the next stack.
    int band = 0;
    int stack = 0;
    int boxFailures = 0;
    while (band < BoxWidth && stack < BoxHeight) {
        if (AbortRequested) break;
        std::int32_t pick = 0;
        int misses = 0;
        const int top = band * BoxHeight;
        const int left = stack * BoxWidth;
        for (int r = top; r < top + BoxHeight; ++r) {
            for (int c = left; c < left + BoxWidth; ++c) {
                host.SetProgress(filledAtLastUpdate_);
                do {
                    host.ProcessPendingEvents();
                    if (AbortRequested) break;
                    ++stats.Attempts;
                    pick = drawNumber(random_);
                    TCell& cell = Cells[r][c];
                    if (cell.Candidates[pick - 1]) {
                        cell.Value = pick;
                        update(pick);
                    } else {
                        pick = -1;
                    }
                    if (pick == -1)
                        ++misses;
                    else
                        misses = 0;
                } while (pick == -1 && misses <= MaxMisses);
                // A cell given up ends its row within the box; the next row still gets its turn.
                if (misses > MaxMisses) break;
            }
        }
        if (misses != 0) {
            for (int r = top; r < top + BoxHeight; ++r)
                for (int c = left; c < left + BoxWidth; ++c)
                    Cells[r][c].Value = -1;
            std::int32_t ignored = 0;
            update(ignored);
            ++boxFailures;
            ++stats.BoxFailures;
        } else {
            ++band;
            if (band == BoxWidth) {
                band = 0;
                ++stack;
            }
        }
        if (boxFailures > GridSize * GridSize) {
            ResetBoard();
            band = 0;
            stack = 0;
            boxFailures = 0;
            ++stats.StartOvers;
        }
    }

    // Step 4: whatever is still empty takes its smallest candidate.
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            TCell& cell = Cells[r][c];
            if (cell.Value != -1 || cell.Candidates.Bits() == 0) continue;
            cell.Value = __builtin_ctz(cell.Candidates.Bits()) + 1;
            std::int32_t ignored = 0;
            update(ignored);
        }
    }

    // Steps 5 and 6: draw the given cells without repetition.
    const int keep = KeepCount(GameSize, GameMode);
    for (int i = 0; i < keep; ++i) {
        for (;;) {
            const int r = drawIndex(random_);
            const int c = drawIndex(random_);
            if (!Cells[r][c].Given) {
                Cells[r][c].Given = true;
                break;
            }
        }
    }

    // Step 7.
    for (auto& row : Cells)
        for (auto& cell : row)
            if (!cell.Given) cell.Value = -1;

    // Step 8: the final recomputation runs without the propagation rules.
    host.SetProgress(0);
    PlayTime = 0;
    IdleSeconds = 0;
    host.InvalidateBoard();
    Generating = false;
    std::int32_t ignored = 0;
    update(ignored);
    host.SetStatusText(TStatusPanel::Points, "");
    LastGeneratorStats = stats;
}

} // namespace sudoku
