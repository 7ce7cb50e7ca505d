// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiteralGenerator.h"

#include <cmath>
#include <random>

namespace sudoku::oracle {

TLiteralRun LiteralGeneratePuzzle(TPosition& g, std::uint64_t seed, const TCandidateRule& updateCandidates) {
    // The game's random source: a 64-bit Mersenne twister and uniform draws from it.
    std::mt19937_64 random(seed);
    auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    TLiteralRun run;
    auto update = [&](std::int32_t& status) {
        ++run.CandidateUpdates;
        updateCandidates(g, status);
    };
    const int n = g.GridSize;

    // Start: a cleared board, generating, no abort.
    g.Generating = true;
    g.ResetBoard();
    g.AbortRequested = false;
    // The box walk begins at the top-left box.
    int band = 0;
    int stack = 0;
    int boxFailures = 0;
    // Box by box, down each stack of boxes.
    while (band < g.BoxWidth && stack < g.BoxHeight) {
        // An abort ends the walk.
        if (g.AbortRequested) break;
        // A fresh box: no pick yet, no misses.
        std::int32_t pick = 0;
        int misses = 0;
        // Each cell of the box in turn.
        for (int r = band * g.BoxHeight; r <= band * g.BoxHeight + g.BoxHeight - 1; ++r) {
            for (int c = stack * g.BoxWidth; c <= stack * g.BoxWidth + g.BoxWidth - 1; ++c) {
                // Attempts, repeated while the pick is -1 and misses <= 100.
                do {
                    if (g.AbortRequested) break;
                    ++run.Attempts;
                    pick = draw(1, n);
                    if (g.Cells[r][c].Candidates[pick - 1]) {
                        g.Cells[r][c].Value = pick;
                        update(pick);
                    } else {
                        pick = -1;
                    }
                    if (pick == -1)
                        misses = misses + 1;
                    else
                        misses = 0;
                } while (pick == -1 && misses <= 100);
                // A cell given up ends its row within the box.
                if (misses > 100) break;
            }
        }
        // A box with a miss is cleared and counted; a filled one moves the walk on.
        if (misses != 0) {
            for (int r = band * g.BoxHeight; r <= band * g.BoxHeight + g.BoxHeight - 1; ++r)
                for (int c = stack * g.BoxWidth; c <= stack * g.BoxWidth + g.BoxWidth - 1; ++c)
                    g.Cells[r][c].Value = -1;
            std::int32_t ignored = 0;
            update(ignored);
            boxFailures = boxFailures + 1;
            ++run.BoxFailures;
        } else {
            band = band + 1;
            if (band == g.BoxWidth) {
                band = 0;
                stack = stack + 1;
            }
        }
        // Too many cleared boxes: the board starts over.
        if (boxFailures > n * n) {
            ++run.StartOvers;
            g.ResetBoard();
            band = 0;
            stack = 0;
            boxFailures = 0;
        }
    }
    // Completion: the smallest candidate of every cell still empty.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (g.Cells[r][c].Value != -1) continue;
            int candidates = 0;
            for (int k = 0; k < n; ++k)
                if (g.Cells[r][c].Candidates[k]) candidates = candidates + 1;
            if (candidates > 1) run.ChoicesInCompletion = run.ChoicesInCompletion + 1;
            for (int k = 0; k < n; ++k) {
                if (g.Cells[r][c].Candidates[k]) {
                    g.Cells[r][c].Value = k + 1;
                    run.FilledInCompletion = run.FilledInCompletion + 1;
                    std::int32_t ignored = 0;
                    update(ignored);
                    break;
                }
            }
        }
    }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            run.Grid.push_back(g.Cells[r][c].Value);
    // The level's share of given cells.
    static constexpr int Percent[] = {65, 45, 35, 0};
    const int keep = g.GameMode == 3 ? 0 : static_cast<int>(std::lround(n * n / 100.0 * Percent[g.GameMode]));
    // Thinning: drawn cells become given; a draw that hits a given cell does not count.
    int drawn = 0;
    while (drawn < keep) {
        const int r = draw(0, n - 1);
        const int c = draw(0, n - 1);
        if (g.Cells[r][c].Given) continue;
        g.Cells[r][c].Given = true;
        drawn = drawn + 1;
    }
    // Every cell not given is emptied.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (!g.Cells[r][c].Given) g.Cells[r][c].Value = -1;
    // The end: the plain candidates of the puzzle.
    g.Generating = false;
    std::int32_t ignored = 0;
    update(ignored);
    return run;
}

} // namespace sudoku::oracle
