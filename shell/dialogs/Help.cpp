// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/Help.h"

#include "InstallNames.h"
#include "helpviewer/HelpCommand.h"
#include "shell/dialogs/ErrorBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

namespace sudoku {

namespace {

QString Quoted(const QString& path) {
    return QStringLiteral("\u201E%1\u201C").arg(QDir::toNativeSeparators(path));
}

} // namespace

QString HelpStartPage(const std::string& appDir) {
    // decodeName: the folder name comes from the file system, in its own encoding.
    const QDir programDir(QFile::decodeName(appDir.c_str()));
    const QString beside = programDir.filePath(QStringLiteral("help/home.htm"));
    if (QFileInfo(beside).isFile()) return beside;
    const QString installed = QDir::cleanPath(
        programDir.filePath(QString::fromUtf8(InstalledHelpFromProgram) + QStringLiteral("/home.htm")));
    if (QFileInfo(installed).isFile()) return installed;
    return beside;
}

THelp::THelp(const std::string& appDir, QWidget* window)
    : QObject(window), OpenInBrowser([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      appDir_(appDir), window_(window),
      program_(QDir(QFile::decodeName(appDir.c_str())).filePath(QLatin1String(HelpViewerName))) {
    endTimer_.setSingleShot(true);
    connect(&endTimer_, &QTimer::timeout, this, &THelp::EndingTimeout);
}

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
    // A distribution may leave the viewer out, with the browser engine it needs.
    if (!QFileInfo::exists(program_)) {
        ShowInBrowser(HelpStartPage(appDir_), QString());
        return;
    }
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
        ShowInBrowser(HelpStartPage(appDir_), QStringLiteral("Das Programm %1 lässt sich nicht starten (%2)")
                                                  .arg(Quoted(program_), viewer.errorString()));
        return;
    }

    // Like a modal window: the game's windows take no input while the viewer is open, but
    // they still repaint.
    running_ = true;
    viewer_ = &viewer;
    endStage_ = 0;
    qApp->installEventFilter(this);
    Q_EMIT Started();
    if (viewer.state() != QProcess::NotRunning) loop.exec();
    // The loop also ends when the whole program quits; the viewer must not outlive it.
    if (viewer.state() != QProcess::NotRunning) EndViewerNow();
    endTimer_.stop();
    qApp->removeEventFilter(this);
    viewer_ = nullptr;
    running_ = false;
    const bool endedByTheGame = endStage_ != 0;
    endStage_ = 0;

    if (!endedByTheGame && (viewer.exitStatus() == QProcess::CrashExit || viewer.exitCode() != 0))
        ShowErrorBox(window_, QStringLiteral("Die Hilfe wurde unerwartet beendet (%1).")
                                  .arg(viewer.exitStatus() == QProcess::CrashExit
                                           ? viewer.errorString()
                                           : QStringLiteral("Code %1").arg(viewer.exitCode())));
    if (QWidget* window = closeAfterViewer_) {
        closeAfterViewer_ = nullptr;
        // After the return from here, so the command that opened the help has finished.
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }
}

void THelp::ShowInBrowser(const QString& page, const QString& reason) {
    const QString why = reason.isEmpty()
                            ? QStringLiteral("Das Programm %1 ist nicht installiert").arg(Quoted(program_))
                            : reason;
    if (!QFileInfo(page).isFile()) {
        ShowErrorBox(window_,
                     QStringLiteral("Die Hilfe kann nicht angezeigt werden: %1, und die Startseite %2 "
                                    "fehlt.")
                         .arg(why, Quoted(page)));
        return;
    }
    if (!OpenInBrowser(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()))) {
        ShowErrorBox(window_,
                     QStringLiteral("Die Hilfe kann nicht angezeigt werden: %1, und die Startseite %2 "
                                    "lässt sich auch im Webbrowser nicht öffnen.")
                         .arg(why, Quoted(page)));
        return;
    }
    // The game cannot know when the browser's window closes, so its clock goes on. Short
    // enough for the message panel of a window of the design width.
    Q_EMIT Message(QStringLiteral("Hilfe im Webbrowser geöffnet"));
}

void THelp::EndViewer() {
    if (viewer_ == nullptr || endStage_ != 0) return;
    endStage_ = 1;
    viewer_->closeWriteChannel();
    endTimer_.start(ViewerGrace);
}

void THelp::EndingTimeout() {
    if (viewer_ == nullptr || viewer_->state() == QProcess::NotRunning) return;
    if (endStage_ == 1) {
        endStage_ = 2;
        viewer_->terminate();
        endTimer_.start(TermGrace);
    } else {
        // A stopped viewer holds SIGTERM until it is continued; SIGKILL it cannot hold.
        endStage_ = 3;
        viewer_->kill();
    }
}

void THelp::EndViewerNow() {
    if (viewer_ == nullptr) return;
    if (endStage_ == 0) endStage_ = 1;
    viewer_->closeWriteChannel();
    if (endStage_ <= 1 && viewer_->waitForFinished(ViewerGrace)) return;
    if (endStage_ <= 2) {
        endStage_ = 2;
        viewer_->terminate();
        if (viewer_->waitForFinished(TermGrace)) return;
    }
    endStage_ = 3;
    viewer_->kill();
    viewer_->waitForFinished(ViewerGrace);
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
        // The main window's close request (its close button, a signal, the end of the
        // session) ends the viewer first and closes the window once the viewer is gone.
        // Any other window is refused, as it would be while a modal window is open.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            if (window_ != nullptr && watched == window_->window()) {
                closeAfterViewer_ = static_cast<QWidget*>(watched);
                EndViewer();
            }
            event->ignore();
            return true;
        }
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace sudoku
