// SPDX-License-Identifier: GPL-3.0-or-later
// Closing from outside (a termination signal, the end of the desktop session): the signal
// arrives as an event, the name entry keeps the winner's highscore, other dialogs are
// cancelled, and a main window that refuses (a running generation) is asked again.
#include "shell/app/OrderlyClose.h"
#include "shell/app/SignalWatcher.h"
#include "shell/dialogs/Eingabe.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace sudoku;

namespace {

// A main window that refuses the first few close requests, as the game does while it
// generates.
class TRefusingWindow : public QMainWindow {
public:
    int Refusals = 0;
    int Requests = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++Requests;
        if (Refusals > 0) {
            --Refusals;
            event->ignore();
            return;
        }
        event->accept();
    }
};

// How long a wait for the event loop may take on a busy machine before the test gives up.
constexpr int Patience = 30000;

} // namespace

class OrderlyCloseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalsArriveAsEvents_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalsArriveAsEvents() {
        QFETCH(int, signalNumber);
        TSignalWatcher watcher;
        QSignalSpy spy(&watcher, &TSignalWatcher::Received);
        // The process must survive the signal: without the handler this raise ends the test.
        ::raise(signalNumber);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, Patience);
        QCOMPARE(spy.at(0).at(0).toInt(), signalNumber);
    }

    // The winner's entry is stored with what was typed, or the login name when nothing was.
    void nameEntryIsConfirmed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed name") << QStringLiteral("Jürgen") << QStringLiteral("Jürgen");
        QTest::newRow("empty field") << QString() << TOrderlyClose::LoginName();
    }
    void nameEntryIsConfirmed() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QMainWindow window;
        window.show();
        TEingabe entry(&window);
        TOrderlyClose closer(&window);
        QTimer::singleShot(0, &entry, [&] {
            entry.E_Name->setText(typed);
            closer.Request();
        });
        QCOMPARE(entry.AskName(), expected);
        QVERIFY(entry.Accepted);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), Patience);
    }

    void otherDialogsAreCancelled() {
        QMainWindow window;
        window.show();
        TOrderlyClose closer(&window);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Highscore"), QStringLiteral("x"),
                        QMessageBox::Ok, &window);
        QTimer::singleShot(0, &closer, &TOrderlyClose::Request);
        QCOMPARE(box.exec(), int(QDialog::Rejected));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), Patience);
    }

    // A signal while a box of the start-up is open (a damaged file): the box closes, and so
    // does the main window once the start-up has made and shown it.
    void boxesOfTheStartUpCloseBeforeTheWindowExists() {
        TOrderlyClose closer(nullptr);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Sudoku"), QStringLiteral("Stream-Lesefehler."),
                        QMessageBox::Ok);
        QTimer::singleShot(0, &closer, &TOrderlyClose::Request);
        box.exec();
        QVERIFY(!box.isVisible());
        QVERIFY(closer.Active());
        TRefusingWindow window;
        closer.SetMainWindow(&window);
        QTest::qWait(100);
        QCOMPARE(window.Requests, 0); // not before it is shown
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), Patience);
        QCOMPARE(window.Requests, 1);
    }

    void refusedCloseIsAskedAgain() {
        TRefusingWindow window;
        window.Refusals = 3;
        window.show();
        TOrderlyClose closer(&window);
        closer.Request();
        QVERIFY(window.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), Patience);
        QCOMPARE(window.Requests, 4);
    }

    // A second request while closing changes nothing: the window is not asked twice.
    void secondRequestChangesNothing() {
        TRefusingWindow window;
        window.Refusals = 1;
        window.show();
        TOrderlyClose closer(&window);
        closer.Request();
        closer.Request();
        QCOMPARE(window.Requests, 1);
        QVERIFY(closer.Active());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), Patience);
        QCOMPARE(window.Requests, 2);
    }

    void loginNameIsNeverEmpty() { QVERIFY(!TOrderlyClose::LoginName().isEmpty()); }
};

QTEST_MAIN(OrderlyCloseTest)
#include "OrderlyCloseTest.moc"
