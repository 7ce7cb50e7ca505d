// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/OrderlyClose.h"

#include "shell/dialogs/Eingabe.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

namespace sudoku {

// Closes whatever lies on top, one widget per 20 ms tick, until the main window has closed. A
// request starts the timer and takes the first step at once. Pop-ups go before modal windows and
// those before the main window; the timer keeps running, so a refused close or a newly opened box
// is met by a later tick.
TOrderlyClose::TOrderlyClose(QWidget* mainWindow, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &TOrderlyClose::Step);
}

void TOrderlyClose::Request() {
    if (active_) return;
    // Set before the first Step, whose closing may run a nested event loop where another request
    // arrives.
    active_ = true;
    timer_.start();
    Step();
}

QString TOrderlyClose::LoginName() {
    if (const passwd* entry = ::getpwuid(::getuid());
        entry != nullptr && entry->pw_name != nullptr && entry->pw_name[0] != '\0')
        return QString::fromLocal8Bit(entry->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QStringLiteral("Spieler") : user;
}

void TOrderlyClose::Step() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* entry = qobject_cast<TEingabe*>(modal))
            entry->AcceptTyped(LoginName());
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    // Refused while a game is being generated; the refusal itself stops the generation,
    // and the next tick asks again.
    if (mainWindow_ != nullptr && mainWindow_->isVisible()) mainWindow_->close();
}

} // namespace sudoku
