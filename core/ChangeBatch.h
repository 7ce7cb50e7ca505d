// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the game's own units: one of the player's actions collects what it changes and
// reports it to the host once, when the outermost action ends.
#pragma once

#include "core/Game.h"

#include <type_traits>

namespace sudoku {

class TGame::TChangeBatch {
public:
    // whole: the action has no step in between that the player could see, so even the
    // texts, the bar and the clock wait for its end (a load swaps the whole game at once).
    explicit TChangeBatch(TGame& game, bool whole = false) : game_(game), whole_(whole) {
        ++game_.batchDepth_;
        if (whole_) ++game_.wholeDepth_;
    }
    ~TChangeBatch() {
        if (whole_) --game_.wholeDepth_;
        if (--game_.batchDepth_ == 0) game_.Flush();
    }
    TChangeBatch(const TChangeBatch&) = delete;
    TChangeBatch& operator=(const TChangeBatch&) = delete;

private:
    TGame& game_;
    bool whole_;
};

template <typename Request> auto TGame::Ask(Request request) {
    Flush();
    // A dialog or an event pass may call into the game; those calls stand on their own.
    const int depth = batchDepth_;
    const int whole = wholeDepth_;
    batchDepth_ = 0;
    wholeDepth_ = 0;
    struct Restore {
        TGame& game;
        int depth;
        int whole;
        ~Restore() {
            game.Flush();
            game.batchDepth_ = depth;
            game.wholeDepth_ = whole;
        }
    } restore{*this, depth, whole};
    return request(*host_);
}

} // namespace sudoku
