// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/SingleInstance.h"

#include "shell/dialogs/ErrorBox.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace sudoku {

namespace {

constexpr char ShowRequest[] = "show\n";
constexpr char ShownAnswer[] = "shown\n";
// A socket path must fit the 108 bytes of sockaddr_un.
constexpr qsizetype MaxSocketPath = 90;

// The socket is a plain Unix socket: the toolkit's network module would bring a dozen
// libraries into every start for the few bytes exchanged here.
bool SocketAddress(const QByteArray& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Waits until fd can be read or the deadline passes.
bool WaitReadable(int fd, const QDeadlineTimer& deadline) {
    pollfd wanted{fd, POLLIN, 0};
    const int wait = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1));
    return ::poll(&wanted, 1, wait) > 0;
}
// Where locks do not work (some network file systems), a start looks for a running game
// this long, once: every start pays for it.
constexpr int NoLockPatience = 300;

} // namespace

TSingleInstance::TSingleInstance(const std::string& dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder) {}

TSingleInstance::~TSingleInstance() {
    if (listenFd_ >= 0) {
        delete listening_;
        ::close(listenFd_);
        // Still under the lock: the socket is this game's own.
        ::unlink(socketPath_.constData());
    }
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
    return QDir(QDir::tempPath()).filePath(QStringLiteral("sudoku-%1-%2").arg(::getuid()).arg(hash));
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
    socketPath_ = QFile::encodeName(ServerName(dataFolder_));
    sockaddr_un address;
    const auto fail = [this](const char* what) {
        std::fprintf(stderr, "%s: %s: %s: %s\n", qPrintable(QApplication::applicationDisplayName()),
                     socketPath_.constData(), what, std::strerror(errno));
        if (listenFd_ >= 0) ::close(listenFd_);
        listenFd_ = -1;
    };
    if (!SocketAddress(socketPath_, address)) {
        errno = ENAMETOOLONG;
        return fail("socket");
    }
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) return fail("socket");
    // With the lock held, a socket of that name is the leftover of a game that was killed.
    ::unlink(socketPath_.constData());
    // Only the player's own later starts may ask: the socket is made without access for
    // anyone else.
    const mode_t mask = ::umask(0077);
    const int bound = ::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::umask(mask);
    if (bound != 0) return fail("bind");
    if (::listen(listenFd_, 8) != 0) return fail("listen");
    listening_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &TSingleInstance::AcceptRequests);
}

void TSingleInstance::AcceptRequests() {
    for (;;) {
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) return;
        // The request follows the connection at once; the game does not wait for it.
        auto* reader = new QSocketNotifier(client, QSocketNotifier::Read, this);
        connect(reader, &QSocketNotifier::activated, this, [this, reader, client] {
            char request[sizeof ShowRequest] = {};
            const ssize_t got = ::read(client, request, sizeof request - 1);
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
            const bool asked = got == ssize_t(sizeof ShowRequest - 1) &&
                               std::memcmp(request, ShowRequest, sizeof ShowRequest - 1) == 0;
            if (asked) {
                // A later start that gave up waiting has gone: no SIGPIPE for that.
                const ssize_t written = ::send(client, ShownAnswer, sizeof ShownAnswer - 1, MSG_NOSIGNAL);
                static_cast<void>(written);
            }
            reader->setEnabled(false);
            reader->deleteLater();
            ::close(client);
            if (asked) Q_EMIT ShowRequested();
        });
    }
}

bool TSingleInstance::AskOtherToShow(int patience) {
    const QByteArray path = QFile::encodeName(ServerName(dataFolder_));
    sockaddr_un address;
    if (!SocketAddress(path, address)) return false;
    const QDeadlineTimer deadline(patience);
    for (;;) {
        // A game that has just taken the lock may not listen yet: try again until the deadline.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        QByteArray answer;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::send(fd, ShowRequest, sizeof ShowRequest - 1, MSG_NOSIGNAL) ==
                ssize_t(sizeof ShowRequest - 1)) {
            char buffer[64];
            while (!answer.contains('\n') && WaitReadable(fd, deadline)) {
                const ssize_t got = ::read(fd, buffer, sizeof buffer);
                if (got <= 0) break;
                answer.append(buffer, got);
            }
        }
        ::close(fd);
        if (answer == ShownAnswer) return true;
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
