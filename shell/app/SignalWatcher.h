// SPDX-License-Identifier: GPL-3.0-or-later
// Termination signals (SIGTERM, SIGINT, SIGHUP) turned into an ordinary event of the
// event loop, so the game closes through its normal path and writes its files instead
// of dying with unsaved marks and a lost highscore.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace sudoku {

class TSignalWatcher : public QObject {
    Q_OBJECT
public:
    // Installs the handlers. Called first thing in main, before the libraries and the
    // windows are set up, so a signal that arrives during start-up is kept in the pipe and
    // delivered once a watcher exists and an event loop runs (the box of a damaged file at
    // start-up has one). Safe to call more than once.
    static void InstallHandlers();

    explicit TSignalWatcher(QObject* parent = nullptr);

    // How many signals arrived so far (each one also fires Received).
    int Count() const { return count_; }

Q_SIGNALS:
    // Fired in the event loop for every termination signal the process received.
    void Received(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier* notifier_ = nullptr;
    int count_ = 0;
};

} // namespace sudoku
