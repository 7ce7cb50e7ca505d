// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the game's own units: one of the player's actions collects what it changes and
// reports it to the host once, when the outermost action ends.
#pragma once

#include "Game.h"

#include <type_traits>

namespace sudoku {

class TGame::TChangeBatch {
public:
    explicit TChangeBatch(TGame& game) : game_(game) { ++game_.batchDepth_; }
    ~TChangeBatch() {
        if (--game_.batchDepth_ == 0) game_.Flush();
    }
    TChangeBatch(const TChangeBatch&) = delete;
    TChangeBatch& operator=(const TChangeBatch&) = delete;

private:
    TGame& game_;
};

template <typename Request> auto TGame::Ask(Request request) {
    Flush();
    // A dialog or an event pass may call into the game; those calls stand on their own.
    const int depth = batchDepth_;
    batchDepth_ = 0;
    struct Restore {
        TGame& game;
        int depth;
        ~Restore() {
            game.Flush();
            game.batchDepth_ = depth;
        }
    } restore{*this, depth};
    return request(*host_);
}

} // namespace sudoku
