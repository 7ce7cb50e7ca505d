// SPDX-License-Identifier: GPL-3.0-or-later
// The display going away as an end of the run like the others. When the X server ends or
// drops the connection, or the Wayland compositor dies, the toolkit's platform plugin ends
// the process on the spot, right after a warning: over X11 with exit() from the event
// loop, over Wayland with _exit() from its event thread, which runs no exit handler. Both
// are caught here, by the warning and by the exit itself, and the run's own end for that
// case runs before the process goes.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <string_view>
#include <thread>

namespace sudoku {

// Whether a message of the toolkit says that its connection to the display is gone, after
// which the platform plugin ends the process.
bool IsDisplayGoneMessage(QtMsgType type, std::string_view message);

class TDisplayLoss {
public:
    // From now until its end, the display going away runs end: for the warning, and again
    // for the exit that follows it, so end must do its work only once. end must not call
    // the toolkit, nor throw. Made on the main thread.
    // handOver: how long another thread that learns of the loss waits for the main
    // thread to run end between two of its events; a main thread that takes longer is
    // stuck, and end runs on the other thread instead.
    explicit TDisplayLoss(std::function<void()> end,
                          std::chrono::milliseconds handOver = std::chrono::seconds(5));
    ~TDisplayLoss();
    TDisplayLoss(const TDisplayLoss&) = delete;
    TDisplayLoss& operator=(const TDisplayLoss&) = delete;

    // The display is gone: runs end on the main thread, now when called there, else
    // between two of its events while the calling thread waits. Returns once end has run.
    void Lost();

private:
    std::function<void()> end_;
    std::chrono::milliseconds handOver_;
    std::thread::id mainThread_;
    QtMessageHandler previousHandler_ = nullptr;
};

} // namespace sudoku
