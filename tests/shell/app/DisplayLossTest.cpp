// SPDX-License-Identifier: GPL-3.0-or-later
// The display going away: the toolkit's warnings that announce it; the end that runs on
// the main thread, handed over by the thread that heard of it, or taken by that thread
// when the main thread is stuck; a process really ended by exit() or _exit() right after;
// and the run's end without a display: the files the window showed last, and never both
// ends of a run.
#include "shell/app/DisplayLoss.h"
#include "shell/app/Session.h"
#include "shell/dialogs/Score.h"
#include "shell/window/Form1.h"

#include "BoardText.h"
#include "Form1Probe.h"
#include "ModalTools.h"
#include "StartedGame.h"
#include "TestDir.h"
#include "TestProcesses.h"
#include "files/HighscoreFile.h"
#include "files/SavedGame.h"
#include "files/Settings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

using namespace sudoku;

namespace {

std::string Folder(const test::TestDir& dir) {
    return dir.path().toStdString() + "/";
}

QByteArray ReadAll(const std::string& fileName) {
    QFile file(QString::fromStdString(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The messages that reach the handler in place before the display loss's own.
QStringList g_forwarded;
void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_forwarded << message;
}

// What an end saw: how often it was called and on which threads.
struct TEnds {
    std::atomic<int> Calls{0};
    std::atomic<bool> OnMain{false};
    std::atomic<bool> OnOther{false};
    std::thread::id Main = std::this_thread::get_id();
    std::function<void()> End() {
        return [this] {
            ++Calls;
            (std::this_thread::get_id() == Main ? OnMain : OnOther) = true;
        };
    }
};

// ---- The child processes: a toolkit plugin's two ways of ending the process ----

// How a child ends its process, as the platform plugins do.
enum class TChildEnd { ExitInLoop, WarningThenExit, WarningOnThreadThenQuickExit };

// The child's end, like the run's own: its work once, the first call on which thread.
int RunChild(TChildEnd how, const char* marker, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    static const std::thread::id main = std::this_thread::get_id();
    static const char* file = marker;
    static std::atomic<int> calls{0};
    static std::atomic<bool> done{false};
    TDisplayLoss loss([] {
        ++calls;
        if (done.exchange(true)) return;
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%s", std::this_thread::get_id() == main ? "main" : "other");
            std::fclose(out);
        }
    });
    QTimer::singleShot(0, [how] {
        switch (how) {
        case TChildEnd::ExitInLoop:
            std::exit(1);
        case TChildEnd::WarningThenExit:
            qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            std::exit(1);
        case TChildEnd::WarningOnThreadThenQuickExit:
            std::thread([] {
                qWarning("The Wayland connection broke. Did the Wayland compositor die?");
                ::_exit(1);
            }).detach();
            break;
        }
    });
    return app.exec();
}

} // namespace

class DisplayLossTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The children that end as the display's loss ends a game go with the test, however it ends.
    void initTestCase() { QVERIFY(test::EndWithTest()); }
    void displayGoneMessages_data();
    void displayGoneMessages();
    void warningOnTheMainThreadEndsAtOnce();
    void warningOnAnotherThreadIsHandedToTheMainThread();
    void saveUnderWayFinishesFirst();
    void stuckMainThreadLeavesTheEndToTheOtherThread();
    void afterItsEndNothingHappens();
    void processEndsWithTheEndDone_data();
    void processEndsWithTheEndDone();
    void endWithoutDisplayWritesWhatTheWindowShowed();
    void normalEndFirstLeavesNothingForTheDisplayEnd();
    void highscoresOnlyWhenAnEntryWasAdded();
    void puzzleBeingBuiltIsNoGameToKeep();
};

void DisplayLossTest::displayGoneMessages_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("gone");
    QTest::newRow("X11 server gone") << int(QtWarningMsg)
                                     << "The X11 connection broke (error 1). Did the X11 server die?" << true;
    QTest::newRow("Wayland compositor gone")
        << int(QtWarningMsg) << "The Wayland connection broke. Did the Wayland compositor die?" << true;
    QTest::newRow("Wayland protocol error")
        << int(QtWarningMsg) << "The Wayland connection experienced a fatal error: Protocol error" << true;
    QTest::newRow("other warning") << int(QtWarningMsg) << "QWidget::repaint: Recursive repaint detected"
                                   << false;
    QTest::newRow("the words inside another message")
        << int(QtWarningMsg) << "Note: The X11 connection broke (error 1)" << false;
    QTest::newRow("a debug line") << int(QtDebugMsg) << "The X11 connection broke (error 1)" << false;
    QTest::newRow("an info line") << int(QtInfoMsg) << "The Wayland connection broke." << false;
}

void DisplayLossTest::displayGoneMessages() {
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(bool, gone);
    QCOMPARE(IsDisplayGoneMessage(static_cast<QtMsgType>(type), message.toStdString()), gone);
}

// Over X11 the warning comes on the main thread, right before exit(): the end runs at once,
// and the warning still reaches the handler that was there before.
void DisplayLossTest::warningOnTheMainThreadEndsAtOnce() {
    g_forwarded.clear();
    const QtMessageHandler before = qInstallMessageHandler(Record);
    TEnds ends;
    {
        TDisplayLoss loss(ends.End());
        qWarning("Something else");
        QCOMPARE(ends.Calls.load(), 0);
        qWarning("The X11 connection broke (error 1). Did the X11 server die?");
        QCOMPARE(ends.Calls.load(), 1);
        QVERIFY(ends.OnMain);
    }
    qInstallMessageHandler(before);
    QCOMPARE(g_forwarded,
             QStringList({QStringLiteral("Something else"),
                          QStringLiteral("The X11 connection broke (error 1). Did the X11 server die?")}));
}

// Over Wayland the warning comes on the plugin's event thread, right before _exit(): that
// thread waits until the main thread has run the end between two of its events.
void DisplayLossTest::warningOnAnotherThreadIsHandedToTheMainThread() {
    TEnds ends;
    TDisplayLoss loss(ends.End());
    std::atomic<bool> returned{false};
    std::atomic<int> callsWhenReturned{-1};
    std::thread plugin([&] {
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        callsWhenReturned = ends.Calls.load();
        returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(returned, 30000);
    plugin.join();
    QCOMPARE(callsWhenReturned.load(), 1);
    QVERIFY(ends.OnMain);
    QVERIFY(!ends.OnOther);
}

// The display goes while the main thread writes a file (a save of the player's, the
// normal end): the end waits until that write is done and the main thread is back
// between two events.
void DisplayLossTest::saveUnderWayFinishesFirst() {
    std::atomic<bool> writing{false};
    std::atomic<bool> written{false};
    std::atomic<bool> writtenWhenEnded{false};
    std::atomic<int> calls{0};
    TDisplayLoss loss([&] {
        ++calls;
        writtenWhenEnded = written.load();
    });
    std::thread plugin([&] {
        while (!writing)
            std::this_thread::yield();
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
    });
    // The write: a while on the main thread without any event.
    writing = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QCOMPARE(calls.load(), 0);
    written = true;
    QTRY_COMPARE(calls.load(), 1);
    plugin.join();
    QVERIFY(writtenWhenEnded);
}

// A main thread that runs no event for the whole wait changes nothing either: the thread
// that heard of the loss runs the end itself rather than let the process go without it.
void DisplayLossTest::stuckMainThreadLeavesTheEndToTheOtherThread() {
    TEnds ends;
    TDisplayLoss loss(ends.End(), std::chrono::milliseconds(200));
    std::thread plugin([] { qWarning("The Wayland connection broke. Did the Wayland compositor die?"); });
    plugin.join();
    QCOMPARE(ends.Calls.load(), 1);
    QVERIFY(ends.OnOther);
    // The hand-over still comes; the end's own latch makes nothing of it.
    QTRY_COMPARE(ends.Calls.load(), 2);
    QVERIFY(ends.OnMain);
}

void DisplayLossTest::afterItsEndNothingHappens() {
    g_forwarded.clear();
    const QtMessageHandler before = qInstallMessageHandler(Record);
    TEnds ends;
    { TDisplayLoss loss(ends.End()); }
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    qInstallMessageHandler(before);
    QCOMPARE(ends.Calls.load(), 0);
    // Its own handler is gone again.
    QCOMPARE(g_forwarded.size(), 1);
}

void DisplayLossTest::processEndsWithTheEndDone_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("thread");
    QTest::newRow("exit() from the event loop, no warning") << int(TChildEnd::ExitInLoop) << "main";
    QTest::newRow("X11: warning, then exit()") << int(TChildEnd::WarningThenExit) << "main";
    QTest::newRow("Wayland: warning on its thread, then _exit()")
        << int(TChildEnd::WarningOnThreadThenQuickExit) << "main";
}

// The real ends of a process, in a child: its status is the plugin's, and the end was done
// before it, once, on the main thread.
void DisplayLossTest::processEndsWithTheEndDone() {
    QFETCH(int, how);
    QFETCH(QString, thread);
    test::TestDir dir;
    const QString marker = dir.path() + QStringLiteral("/ended");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::number(how), marker});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(QString::fromLatin1(ReadAll(marker.toStdString())), thread);
}

// The end without a display writes what the window showed last, byte for byte: the game
// with the mark of this run, the settings with the switches of this run.
void DisplayLossTest::endWithoutDisplayWritesWhatTheWindowShowed() {
    test::TestDir dir;
    test::StartedGame started(Folder(dir));
    TForm1& form = started.Form;
    TGame& game = test::Parts(form).Game;
    const TPoint empty = test::FirstEmptyCell(game);
    game.SelectCell(empty.X, empty.Y);
    game.EnterNumber(4, false);
    QVERIFY(game.Cells()[empty.Y][empty.X].Marks[3]);
    game.ToggleValueActive();
    test::Parts(form).M_Panik->trigger();

    started.Session.FinishWithoutDisplay();
    QVERIFY(started.Session.Ended());
    const TFileLocations& files = started.Session.Files();
    QCOMPARE(ReadAll(files.AutoSave), QByteArray::fromStdString(SavedGameBytes(game.ToSavedGame())));
    TSettings written;
    written.Read(files.Settings);
    QVERIFY(written == form.KnownSettings());
    QVERIFY(written == form.CurrentSettings());
    QVERIFY(written.ValueActive);
    QVERIFY(written.Panik);
    // No list changed, so none was written.
    QVERIFY(!QFile::exists(QString::fromStdString(files.Scores)));

    // The window's close and the normal end afterwards write nothing more.
    QFile::remove(QString::fromStdString(files.AutoSave));
    QFile::remove(QString::fromStdString(files.Settings));
    test::UnexpectedBoxGuard noBox;
    started.Finish();
    QVERIFY(!QFile::exists(QString::fromStdString(files.AutoSave)));
    QVERIFY(!QFile::exists(QString::fromStdString(files.Settings)));
    QVERIFY(!QFile::exists(QString::fromStdString(files.Scores)));
}

// A display that goes away while the normal end is under way (one of its error boxes
// open, say) ends nothing a second time.
void DisplayLossTest::normalEndFirstLeavesNothingForTheDisplayEnd() {
    test::TestDir dir;
    test::StartedGame started(Folder(dir));
    started.Finish();
    QVERIFY(started.Session.Ended());
    const TFileLocations& files = started.Session.Files();
    for (const std::string& file : {files.AutoSave, files.Settings, files.Scores}) {
        QVERIFY(QFile::exists(QString::fromStdString(file)));
        QFile::remove(QString::fromStdString(file));
    }
    started.Session.FinishWithoutDisplay();
    for (const std::string& file : {files.AutoSave, files.Settings, files.Scores})
        QVERIFY(!QFile::exists(QString::fromStdString(file)));
}

// "Score.lst" is written when a game of this run entered the lists, and left as it is
// otherwise. The file below holds its records in an order the game never writes, so a
// rewrite shows.
void DisplayLossTest::highscoresOnlyWhenAnEntryWasAdded() {
    for (const bool added : {false, true}) {
        test::TestDir dir;
        const std::string scores = Folder(dir) + "Score.lst";
        THighscoreLists shapeThree;
        shapeThree[3] = {THighscore{3, 300, 39440.5, "Bernd"}};
        THighscoreLists shapeOne;
        shapeOne[1] = {THighscore{1, 100, 39441.5, "Anna"}};
        const std::string original = HighscoreBytes(shapeThree) + HighscoreBytes(shapeOne);
        {
            QFile file(QString::fromStdString(scores));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original.data(), static_cast<qint64>(original.size()));
        }
        test::StartedGame started(Folder(dir));
        TScore& score = started.Form.Score();
        if (added) score.AddEntry(THighscore{1, 120, 39442.5, "Clara"});
        started.Session.FinishWithoutDisplay();
        if (added)
            QCOMPARE(ReadAll(scores), QByteArray::fromStdString(HighscoreBytes(score.HighscoreLists)));
        else
            QCOMPARE(ReadAll(scores), QByteArray::fromStdString(original));
    }
}

// The display goes away while a new puzzle is built: the board is half made, and the game
// of the last save was given up for the new one. Neither is kept; the next start makes a
// new game.
void DisplayLossTest::puzzleBeingBuiltIsNoGameToKeep() {
    test::TestDir dir;
    {
        test::StartedGame first(Folder(dir));
        first.Finish();
    }
    test::StartedGame started(Folder(dir));
    const std::string autoSave = started.Session.Files().AutoSave;
    QVERIFY(QFile::exists(QString::fromStdString(autoSave)));
    bool whileGenerating = false;
    QTimer::singleShot(0, &started.Form, [&] {
        whileGenerating = started.Form.Game().Generating();
        started.Session.FinishWithoutDisplay();
    });
    started.Form.NewGame(7, 0);
    QVERIFY(whileGenerating);
    QVERIFY(!QFile::exists(QString::fromStdString(autoSave)));
    QVERIFY(QFile::exists(QString::fromStdString(started.Session.Files().Settings)));
}

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string(argv[1]) == "--child")
        return RunChild(static_cast<TChildEnd>(std::atoi(argv[2])), argv[3], 1, argv);
    QApplication app(argc, argv);
    DisplayLossTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DisplayLossTest.moc"
