// SPDX-License-Identifier: GPL-3.0-or-later
// The pending events a long generation lets through. The generator asks before every
// attempt, tens of thousands of times for a large board, and a pass through the event
// loop costs microseconds even when nothing waits. Nothing that arrives is held back
// longer than a fifth of a millisecond, below the timers' own resolution and far below
// what a player could notice.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace sudoku {

class TEventPump {
public:
    void Pass() {
        // Even reading the clock costs more than most attempts, which only draw a number
        // the cell cannot take. An attempt that takes long places a number or clears a
        // box, and the progress report that follows it, before the next cell, sends the
        // next call to the clock (AfterProgress); in between, every 64th call reads it.
        if (--callsUntilClock_ > 0) return;
        callsUntilClock_ = 64;
        if (sinceLastPass_.isValid() && sinceLastPass_.nsecsElapsed() < 200'000) return;
        QCoreApplication::processEvents();
        sinceLastPass_.start();
    }
    // The bar moved: the next call reads the clock.
    void AfterProgress() { callsUntilClock_ = 0; }

private:
    // When the event loop last ran, and how many more calls pass before the clock is read.
    QElapsedTimer sinceLastPass_;
    int callsUntilClock_ = 0;
};

} // namespace sudoku
