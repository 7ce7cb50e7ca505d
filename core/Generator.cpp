// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle generator: fills a complete grid at random, box by box, then keeps a
// level-dependent share of it as the given cells.
#include "core/ChangeBatch.h"
#include "core/Game.h"

#include <chrono>

namespace sudoku {

namespace {

constexpr int MaxMisses = 100;

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

void TGame::GeneratePuzzle() {
    TGeneratorStats stats;

    // The board is cleared, the window says what it is doing, and an abort of an earlier
    // run is forgotten.
    generating_ = true;
    ResetBoard();
    SetStatus(TStatusPanel::Points, "Initialisiere das Spiel...");
    abortRequested_ = false;
    SetProgress(0);
    random_.seed(seed_ ? *seed_ : ClockSeed());
    std::uniform_int_distribution<int> drawNumber(1, gridSize_);
    std::uniform_int_distribution<int> drawIndex(0, gridSize_ - 1);
    // The window's events run before every attempt, so the window repaints and Escape is
    // seen while a large board is built.
    auto letEventsRun = [this] { Ask([](IGameHost& host) { host.ProcessPendingEvents(); }); };

    auto update = [&](std::int32_t& status) {
        ++stats.CandidateUpdates;
        UpdateCandidates(status);
    };

    // Box by box, bands run down the leftmost stack first, then down the next stack.
    int band = 0;
    int stack = 0;
    int boxFailures = 0;
    while (band < boxWidth_ && stack < boxHeight_) {
        if (abortRequested_) break;
        std::int32_t pick = 0;
        int misses = 0;
        const int top = band * boxHeight_;
        const int left = stack * boxWidth_;
        for (int r = top; r < top + boxHeight_; ++r) {
            for (int c = left; c < left + boxWidth_; ++c) {
                SetProgress(filledAtLastUpdate_);
                do {
                    letEventsRun();
                    if (abortRequested_) break;
                    ++stats.Attempts;
                    pick = drawNumber(random_);
                    TCell& cell = cells_[r][c];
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
            for (int r = top; r < top + boxHeight_; ++r)
                for (int c = left; c < left + boxWidth_; ++c)
                    cells_[r][c].Value = -1;
            std::int32_t ignored = 0;
            update(ignored);
            ++boxFailures;
            ++stats.BoxFailures;
        } else {
            ++band;
            if (band == boxWidth_) {
                band = 0;
                ++stack;
            }
        }
        if (boxFailures > gridSize_ * gridSize_) {
            ResetBoard();
            band = 0;
            stack = 0;
            boxFailures = 0;
            ++stats.StartOvers;
        }
    }

    // Whatever is still empty takes its smallest candidate.
    for (int r = 0; r < gridSize_; ++r) {
        for (int c = 0; c < gridSize_; ++c) {
            TCell& cell = cells_[r][c];
            if (cell.Value != -1 || cell.Candidates.Bits() == 0) continue;
            cell.Value = __builtin_ctz(cell.Candidates.Bits()) + 1;
            std::int32_t ignored = 0;
            update(ignored);
        }
    }

    // The level's share of the cells stays as given cells, drawn without repetition.
    const int keep = KeepCount(gameSize_, gameMode_);
    for (int i = 0; i < keep; ++i) {
        for (;;) {
            const int r = drawIndex(random_);
            const int c = drawIndex(random_);
            if (!cells_[r][c].Given) {
                cells_[r][c].Given = true;
                break;
            }
        }
    }

    // The rest is emptied.
    for (auto& row : cells_)
        for (auto& cell : row)
            if (!cell.Given) cell.Value = -1;

    // A fresh clock and the plain candidates: the final recomputation runs without the
    // propagation rules.
    SetProgress(0);
    playTime_ = 0;
    idleSeconds_ = 0;
    Touch(TChange::Board);
    generating_ = false;
    std::int32_t ignored = 0;
    update(ignored);
    SetStatus(TStatusPanel::Points, "");
    lastGeneratorStats_ = stats;
}

} // namespace sudoku
