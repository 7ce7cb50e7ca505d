// SPDX-License-Identifier: GPL-3.0-or-later
// One game per folder of files: the first start holds the folder, a later start for the
// same folder (by whatever path) asks it to show its window; other folders are free; the
// folder is free again once the game has ended, even when a child process it started
// lives on or a killed game left its socket behind; a holder that does not answer is told
// apart from one that does.
#include "shell/app/SingleInstance.h"
#include "TestDir.h"
#include "TestProcesses.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace sudoku;
using TStart = TSingleInstance::TStart;

namespace {

std::string Folder(const test::TestDir& dir, const QString& name = QString()) {
    const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
    return QFile::encodeName(path).toStdString() + "/";
}

// A later start, on a thread of its own so this one keeps answering as a running game's
// event loop does. Nothing when it did not end within a minute.
std::optional<TStart> LaterStart(const std::string& folder, int patience = 5000) {
    std::atomic<bool> done = false;
    TStart result = TStart::First;
    std::unique_ptr<QThread> start(QThread::create([&] {
        TSingleInstance later(folder);
        later.SetPatience(patience);
        result = later.Start();
        done = true;
    }));
    start->start();
    const QDeadlineTimer deadline(60000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!done) {
        // Left running: the test fails, and the thread must not take the stack with it.
        start.release();
        return std::nullopt;
    }
    start->wait();
    return result;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The child process ends with this test, also should it be aborted.
        QVERIFY(test::EndWithTest());
        // The sockets in a folder of this test's own.
        QVERIFY(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }

    void aLaterStartShowsTheFirstGame() {
        test::TestDir dir;
        TSingleInstance first(Folder(dir));
        QSignalSpy shown(&first, &TSingleInstance::ShowRequested);
        QCOMPARE(first.Start(), TStart::First);
        QCOMPARE(LaterStart(Folder(dir)), std::optional(TStart::ShownOther));
        QCOMPARE(shown.size(), 1);
        // And again: every later start is answered.
        QCOMPARE(LaterStart(Folder(dir)), std::optional(TStart::ShownOther));
        QCOMPARE(shown.size(), 2);
    }

    // The folder is the same by any path: a link to it, a path with "." and "..".
    void theSameFolderByAnotherPath_data() {
        QTest::addColumn<QString>("other");
        QTest::newRow("link") << "link";
        QTest::newRow("dots") << "game/./../game";
    }
    void theSameFolderByAnotherPath() {
        QFETCH(QString, other);
        test::TestDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("game")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("game")), dir.filePath(QStringLiteral("link"))));
        TSingleInstance first(Folder(dir, QStringLiteral("game")));
        QCOMPARE(first.Start(), TStart::First);
        QCOMPARE(TSingleInstance::ServerName(Folder(dir, other)),
                 TSingleInstance::ServerName(Folder(dir, QStringLiteral("game"))));
        QCOMPARE(LaterStart(Folder(dir, other)), std::optional(TStart::ShownOther));
    }

    // Two portable copies in folders of their own run side by side.
    void otherFoldersAreFree() {
        test::TestDir one;
        test::TestDir two;
        TSingleInstance first(Folder(one));
        QCOMPARE(first.Start(), TStart::First);
        QVERIFY(TSingleInstance::ServerName(Folder(one)) != TSingleInstance::ServerName(Folder(two)));
        TSingleInstance second(Folder(two));
        QCOMPARE(second.Start(), TStart::First);
    }

    // The folder of a first start that does not exist yet is made and held.
    void aNewFolderIsHeldToo() {
        test::TestDir dir;
        const std::string folder = Folder(dir, QStringLiteral("neu/sudoku"));
        TSingleInstance first(folder);
        QCOMPARE(first.Start(), TStart::First);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("neu/sudoku"))).isDir());
        QCOMPARE(LaterStart(folder), std::optional(TStart::ShownOther));
    }

    // A process the game started (the help viewer) outlives it: the folder is free anyway.
    void theFolderIsFreeOnceTheGameHasEnded() {
        test::TestDir dir;
        QProcess child;
        {
            TSingleInstance first(Folder(dir));
            QCOMPARE(first.Start(), TStart::First);
            child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(child.waitForStarted());
        }
        TSingleInstance next(Folder(dir));
        QCOMPARE(next.Start(), TStart::First);
        QCOMPARE(LaterStart(Folder(dir)), std::optional(TStart::ShownOther));
        child.kill();
        child.waitForFinished();
    }

    // A game killed with SIGKILL leaves its socket behind, but not its lock.
    void aLeftoverSocketIsReplaced() {
        test::TestDir dir;
        const QByteArray path = QFile::encodeName(TSingleInstance::ServerName(Folder(dir)));
        QVERIFY(path.startsWith(QFile::encodeName(runtime_.path())));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(path.size() < qsizetype(sizeof address.sun_path));
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(path)));

        TSingleInstance first(Folder(dir));
        QSignalSpy shown(&first, &TSingleInstance::ShowRequested);
        QCOMPARE(first.Start(), TStart::First);
        QCOMPARE(LaterStart(Folder(dir)), std::optional(TStart::ShownOther));
        QCOMPARE(shown.size(), 1);
    }

    // A game that holds the folder but cannot answer: the later start says so, and starts
    // no game of its own.
    void aSilentHolderIsToldApart() {
        test::TestDir dir;
        const int fd = ::open(dir.path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QCOMPARE(LaterStart(Folder(dir), 300), std::optional(TStart::OtherSilent));
        ::close(fd);
        QCOMPARE(LaterStart(Folder(dir), 300), std::optional(TStart::First));

        const QString text = TSingleInstance::AlreadyRunningText(Folder(dir));
        QVERIFY2(text.startsWith(QStringLiteral("Sudoku läuft bereits")), qPrintable(text));
        // The folder as the player knows it, without the separator the program adds.
        QVERIFY2(text.contains(QStringLiteral("\"%1\"").arg(dir.path())), qPrintable(text));
    }

    void showWindowRestoresAMinimizedWindow() {
        QMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        TSingleInstance::ShowWindow(&window);
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

private:
    test::TestDir runtime_;
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
