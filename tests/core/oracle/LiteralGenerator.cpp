// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiteralGenerator.h"

#include <cmath>
#include <random>

namespace sudoku::oracle {

TLiteralRun LiteralGeneratePuzzle(TGame& g, std::uint64_t seed, const TCandidateRule& updateCandidates) {
    // The game's random source: a 64-bit Mersenne twister and uniform draws from it.
    std::mt19937_64 random(seed);
    auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto update = [&](std::int32_t& status) { updateCandidates(g, status); };
    const int n = g.GridSize;
    TLiteralRun run;

    // 1.
    g.Generating = true;
    g.ResetBoard();
    g.AbortRequested = false;
    // 2.
    int band = 0;
    int stack = 0;
    int boxFailures = 0;
    // 3.
    while (band < g.BoxWidth && stack < g.BoxHeight) {
        // 3.1
        if (g.AbortRequested) break;
        // 3.2
        std::int32_t pick = 0;
        int misses = 0;
        // 3.3
        for (int r = band * g.BoxHeight; r <= band * g.BoxHeight + g.BoxHeight - 1; ++r) {
            for (int c = stack * g.BoxWidth; c <= stack * g.BoxWidth + g.BoxWidth - 1; ++c) {
                // 3.3.2: attempt, and repeat while the pick is -1 and misses <= 100.
                do {
                    if (g.AbortRequested) break;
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
                // 3.3.3
                if (misses > 100) break;
            }
        }
        // 3.4
        if (misses != 0) {
            for (int r = band * g.BoxHeight; r <= band * g.BoxHeight + g.BoxHeight - 1; ++r)
                for (int c = stack * g.BoxWidth; c <= stack * g.BoxWidth + g.BoxWidth - 1; ++c)
                    g.Cells[r][c].Value = -1;
            std::int32_t ignored = 0;
            update(ignored);
            boxFailures = boxFailures + 1;
        } else {
            band = band + 1;
            if (band == g.BoxWidth) {
                band = 0;
                stack = stack + 1;
            }
        }
        // 3.5
        if (boxFailures > n * n) {
            g.ResetBoard();
            band = 0;
            stack = 0;
            boxFailures = 0;
        }
    }
    // 4. The smallest candidate of every cell still empty.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (g.Cells[r][c].Value != -1) continue;
            int candidates = 0;
            for (int k = 0; k < n; ++k)
                if (g.Cells[r][c].Candidates[k]) candidates = candidates + 1;
            if (candidates > 1) run.ChoicesInStep4 = run.ChoicesInStep4 + 1;
            for (int k = 0; k < n; ++k) {
                if (g.Cells[r][c].Candidates[k]) {
                    g.Cells[r][c].Value = k + 1;
                    run.FilledInStep4 = run.FilledInStep4 + 1;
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
    // 5.
    static constexpr int Percent[] = {65, 45, 35, 0};
    const int keep = g.GameMode == 3 ? 0 : static_cast<int>(std::lround(n * n / 100.0 * Percent[g.GameMode]));
    // 6. A draw that hits a given cell does not count.
    int drawn = 0;
    while (drawn < keep) {
        const int r = draw(0, n - 1);
        const int c = draw(0, n - 1);
        if (g.Cells[r][c].Given) continue;
        g.Cells[r][c].Given = true;
        drawn = drawn + 1;
    }
    // 7.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (!g.Cells[r][c].Given) g.Cells[r][c].Value = -1;
    // 8.
    g.PlayTime = 0;
    g.IdleSeconds = 0;
    g.Generating = false;
    std::int32_t ignored = 0;
    update(ignored);
    return run;
}

} // namespace sudoku::oracle
