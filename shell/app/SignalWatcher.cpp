// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/SignalWatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sudoku {

namespace {

// [0] is written by the handler, [1] read in the event loop.
int g_pipe[2] = {-1, -1};

void OnSignal(int signalNumber) {
    // The handler can interrupt code between a failed call and its check of errno, so the value
    // that write() may change is put back before returning.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Nothing but write() is allowed here; a full pipe just drops the extra signal.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
    errno = saved;
}

} // namespace

void TSignalWatcher::InstallHandlers() {
    // The constructor calls this again after main has; the pair made first stays, along with any
    // bytes already waiting in it. If socketpair fails, no handler is installed and the signals
    // keep their previous action.
    if (g_pipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) return;
    ::fcntl(g_pipe[0], F_SETFL, ::fcntl(g_pipe[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_pipe[1], F_SETFL, ::fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &action, nullptr);
}

TSignalWatcher::TSignalWatcher(QObject* parent) : QObject(parent) {
    InstallHandlers();
    if (g_pipe[1] < 0) return;
    notifier_ = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TSignalWatcher::ReadPending);
}

void TSignalWatcher::ReadPending() {
    unsigned char bytes[16];
    // Each byte is one signal number. With 20 waiting, 16 are taken now, and the rest keep the
    // socket readable, so the notifier fires again. An empty socket gives -1, and the loop does
    // not run.
    const ssize_t n = ::read(g_pipe[1], bytes, sizeof bytes);
    for (ssize_t i = 0; i < n; ++i) {
        ++count_;
        Q_EMIT Received(bytes[i]);
    }
}

} // namespace sudoku
