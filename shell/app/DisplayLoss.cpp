// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/DisplayLoss.h"

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace sudoku {

namespace {

// The one that is active; the exit handler, once registered, stays for the process.
std::atomic<TDisplayLoss*> g_active{nullptr};
std::atomic<QtMessageHandler> g_previous{nullptr};

void OnExit() {
    if (TDisplayLoss* loss = g_active.load()) loss->Lost();
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The warning itself goes out first, where it always went.
    if (const QtMessageHandler previous = g_previous.load()) previous(type, context, message);
    if (TDisplayLoss* loss = g_active.load();
        loss != nullptr && IsDisplayGoneMessage(type, message.toStdString()))
        loss->Lost();
}

} // namespace

bool IsDisplayGoneMessage(QtMsgType type, std::string_view message) {
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) return false;
    for (const std::string_view start : {"The X11 connection broke", "The Wayland connection broke",
                                         "The Wayland connection experienced a fatal error"})
        if (message.substr(0, start.size()) == start) return true;
    return false;
}

TDisplayLoss::TDisplayLoss(std::function<void()> end, std::chrono::milliseconds handOver)
    : end_(std::move(end)), handOver_(handOver), mainThread_(std::this_thread::get_id()) {
    // Registered once: an exit handler cannot be taken back, so it asks who is active.
    static const bool registered = std::atexit(OnExit) == 0;
    (void)registered;
    g_active = this;
    previousHandler_ = qInstallMessageHandler(OnMessage);
    g_previous = previousHandler_;
}

TDisplayLoss::~TDisplayLoss() {
    g_active = nullptr;
    qInstallMessageHandler(previousHandler_);
}

void TDisplayLoss::Lost() {
    // Between two events nothing of the game is half changed, and a save under way has
    // ended; so the main thread runs the end itself whenever it can. Called there, from
    // within an event or from exit(), it asks nothing of the toolkit.
    QCoreApplication* app = QCoreApplication::instance();
    if (std::this_thread::get_id() == mainThread_ || app == nullptr) {
        end_();
        return;
    }
    struct TDone {
        std::mutex Mutex;
        std::condition_variable Changed;
        bool Done = false;
    };
    const auto done = std::make_shared<TDone>();
    QMetaObject::invokeMethod(
        app,
        [end = end_, done] {
            end();
            const std::lock_guard lock(done->Mutex);
            done->Done = true;
            done->Changed.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(done->Mutex);
    if (done->Changed.wait_for(lock, handOver_, [&] { return done->Done; })) return;
    lock.unlock();
    // The main thread is stuck where it changes nothing; the end cannot wait for it.
    end_();
}

} // namespace sudoku
