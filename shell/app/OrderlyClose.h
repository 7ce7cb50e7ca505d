// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the game on behalf of someone who cannot click: a termination signal or the end
// of the desktop session. It walks the same path a player would take (pop-ups closed, the
// name entry confirmed, other dialogs cancelled, then the main window closed, which stops
// a running generation first), so the three files are written exactly as on "Beenden".
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QWidget;

namespace sudoku {

class TOrderlyClose : public QObject {
    Q_OBJECT
public:
    // mainWindow may still be missing: a request during start-up closes the boxes of the
    // start-up at once, and the main window once it is known and shown.
    explicit TOrderlyClose(QWidget* mainWindow, QObject* parent = nullptr);
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    // Starts closing; further requests while closing change nothing, so a second signal
    // never interrupts the writing of the files.
    void Request();
    bool Active() const { return active_; }

    // The name a highscore gets when the winner has typed nothing: the user's login name,
    // or "Spieler" where the system knows none.
    static QString LoginName();

private:
    // One step per timer tick: each step may open or end a nested event loop, and the
    // next step must see the state that this one left.
    void Step();

    QPointer<QWidget> mainWindow_;
    QTimer timer_;
    bool active_ = false;
};

} // namespace sudoku
