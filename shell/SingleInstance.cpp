// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "ErrorBox.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace sudoku {

namespace {

constexpr char ShowRequest[] = "show\n";
constexpr char ShownAnswer[] = "shown\n";
// A socket path must fit the 108 bytes of sockaddr_un with room for Qt's own suffixes.
constexpr qsizetype MaxSocketPath = 90;
// Where locks do not work (some network file systems), a start looks for a running game
// this long, once: every start pays for it.
constexpr int NoLockPatience = 300;

} // namespace

TSingleInstance::TSingleInstance(const std::string& dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder) {}

TSingleInstance::~TSingleInstance() {
    if (server_ != nullptr) server_->close();
    // Closing the descriptor gives up the lock.
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString TSingleInstance::ServerName(const std::string& dataFolder) {
    const QFileInfo folder(QFile::decodeName(dataFolder.c_str()));
    QString path = folder.canonicalFilePath();
    if (path.isEmpty()) path = QDir::cleanPath(folder.absoluteFilePath());
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex().left(24));
    // The player's own runtime folder, which no one else can write; else the temporary
    // folder, where the socket itself admits only its owner.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        const QString name = QDir(runtime).filePath(QStringLiteral("sudoku-") + hash);
        if (name.size() <= MaxSocketPath) return name;
    }
    return QStringLiteral("sudoku-%1-%2").arg(::getuid()).arg(hash);
}

TSingleInstance::TStart TSingleInstance::Start() {
    // The lock needs the folder; the game would create it right after anyway.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder_, ignored);
    // Close-on-exec: a help viewer that outlives the game must not keep the folder locked.
    lockFd_ = ::open(dataFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened cannot hold a game either; the start says why.
    if (lockFd_ < 0) return TStart::First;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        Listen();
        return TStart::First;
    }
    const int error = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (error == EWOULDBLOCK) {
        return AskOtherToShow(patience_) ? TStart::ShownOther : TStart::OtherSilent;
    }
    // No locks on this file system: the socket alone tells whether a game is there.
    if (AskOtherToShow(NoLockPatience)) return TStart::ShownOther;
    Listen();
    return TStart::First;
}

void TSingleInstance::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName(dataFolder_);
    // With the lock held, a socket of that name is the leftover of a game that was killed.
    if (!server_->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server_->listen(name))
            std::fprintf(stderr, "%s: %s: %s\n", qPrintable(QApplication::applicationDisplayName()),
                         qPrintable(name), qPrintable(server_->errorString()));
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) return;
                if (socket->readLine(64) == ShowRequest) {
                    socket->write(ShownAnswer);
                    Q_EMIT ShowRequested();
                }
                // Waits for the answer to be written.
                socket->disconnectFromServer();
            });
        }
    });
}

bool TSingleInstance::AskOtherToShow(int patience) {
    const QString name = ServerName(dataFolder_);
    const QDeadlineTimer deadline(patience);
    for (;;) {
        // A game that has just taken the lock may not listen yet: try again until the deadline.
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
            socket.write(ShowRequest);
            QByteArray answer;
            while (!answer.contains('\n') && socket.state() == QLocalSocket::ConnectedState &&
                   socket.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1))))
                answer += socket.readAll();
            answer += socket.readAll();
            if (answer == ShownAnswer) return true;
        }
        if (deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
}

void TSingleInstance::ShowWindow(QWidget* mainWindow) {
    if (mainWindow != nullptr && mainWindow->isVisible()) {
        if (mainWindow->isMinimized())
            mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
        mainWindow->raise();
        mainWindow->activateWindow();
    }
    // A dialog above the window (or a box at start-up, before the window shows) comes first.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

QString TSingleInstance::AlreadyRunningText(const std::string& dataFolder) {
    return QStringLiteral(
               "Sudoku läuft bereits mit den Dateien im Ordner %1, antwortet aber nicht.\n\n"
               "Ein zweites Spiel mit denselben Dateien würde den Spielstand und die Highscores des "
               "ersten überschreiben; es wird daher nicht gestartet.")
        .arg(QuotedFileName(
            QFile::encodeName(QDir::cleanPath(QFile::decodeName(dataFolder.c_str()))).toStdString()));
}

void TSingleInstance::ShowAlreadyRunning(const std::string& dataFolder) {
    const QString text = AlreadyRunningText(dataFolder);
    // Also on the terminal, for a start from there or a box closed unread.
    std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationDisplayName()), qPrintable(text));
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace sudoku
