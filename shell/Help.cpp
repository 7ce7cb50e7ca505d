// SPDX-License-Identifier: GPL-3.0-or-later
#include "Help.h"

#include "ErrorBox.h"
#include "FileLocations.h"
#include "HelpCommand.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QWidget>

namespace sudoku {

THelp::THelp(const std::string& appDir, QWidget* window)
    : QObject(window), appDir_(appDir), window_(window),
      program_(QDir(QFile::decodeName(appDir.c_str())).filePath(QLatin1String(HelpViewerName))) {}

THelp::~THelp() {
    if (running_) qApp->removeEventFilter(this);
}

QStringList THelp::Arguments() const {
    THelpCommand command;
    command.Page = HelpStartPage(appDir_);
    // The window id makes the game window native; it is the top-level window anyway.
    if (window_ != nullptr) command.TransientFor = window_->window()->winId();
    command.Geometry = HelpDesignBounds;
    command.EndWithStdin = true;
    return HelpCommandArguments(command);
}

void THelp::ShowHelp() {
    if (running_) return;
    QProcess viewer;
    viewer.setProgram(program_);
    viewer.setArguments(Arguments());
    // The viewer's standard input is a pipe from the game that nobody writes to: it closes
    // when the game ends, however it ends, and the viewer ends with it.
    viewer.setInputChannelMode(QProcess::ManagedInputChannel);
    viewer.setProcessChannelMode(QProcess::ForwardedChannels);

    QEventLoop loop;
    connect(&viewer, &QProcess::finished, &loop, &QEventLoop::quit);
    viewer.start();
    if (!viewer.waitForStarted()) {
        ShowErrorBox(window_, QStringLiteral("Die Hilfe kann nicht angezeigt werden: Das Programm \u201E%1\u201C "
                                             "lässt sich nicht starten. %2")
                                  .arg(QDir::toNativeSeparators(program_), viewer.errorString()));
        return;
    }

    // Like a modal window: the game's windows take no input while the viewer is open, but
    // they still repaint.
    running_ = true;
    viewer_ = &viewer;
    qApp->installEventFilter(this);
    Q_EMIT Started();
    if (viewer.state() != QProcess::NotRunning) loop.exec();
    qApp->removeEventFilter(this);
    viewer_ = nullptr;
    running_ = false;

    if (viewer.exitStatus() == QProcess::CrashExit || viewer.exitCode() != 0)
        ShowErrorBox(window_, QStringLiteral("Die Hilfe wurde unerwartet beendet (%1).")
                                  .arg(viewer.exitStatus() == QProcess::CrashExit
                                           ? viewer.errorString()
                                           : QStringLiteral("Code %1").arg(viewer.exitCode())));
}

void THelp::EndViewer() {
    if (viewer_ != nullptr) viewer_->closeWriteChannel();
}

bool THelp::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::ShortcutOverride:
        // Accepted here, a key can no longer trigger a menu shortcut such as F2.
        event->accept();
        return true;
    case QEvent::Close:
        // The window manager's close button of a game window is refused, as it would be
        // while a modal window is open.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            event->ignore();
            return true;
        }
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace sudoku
