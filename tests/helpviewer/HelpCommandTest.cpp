// SPDX-License-Identifier: GPL-3.0-or-later
// The command line between the game and the viewer, both ways, and the viewer program
// itself: it refuses a command line it does not understand, and it ends when the game
// ends (its standard input closes) or when its window is closed.
#include "helpviewer/HelpCommand.h"

#include "TestProcesses.h"

#include <QProcess>
#include <QtTest>

using namespace sudoku;

// Checks parsing in-process and the viewer as a child process. The table-driven tests take their
// rows from the matching _data function and feed HelpCommandArguments, ParseHelpCommand or
// HelpBoundsWithin, which need no window. The last tests start the built viewer through QProcess
// and judge it by its exit code, its error output and whether it still runs after a fixed wait.
// initTestCase has to succeed first, as Qt Test runs no test function after it fails.
class HelpCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The viewers started here end with this test, also should it be aborted.
    void initTestCase() { QVERIFY(test::EndWithTest()); }

    void roundTrip_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<quint64>("window");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("endWithStdin");
        // The casts to quint64 are needed because Qt Test checks each value's type against its
        // column and aborts on a mismatch.
        QTest::newRow("as the game starts it")
            << "/usr/share/sudoku/help/home.htm" << quint64(0x4a00007) << QRect(293, 116, 862, 613) << true;
        QTest::newRow("no window") << "/tmp/help/home.htm" << quint64(0) << QRect(0, 0, 100, 80) << false;
        QTest::newRow("negative position")
            << "/x/home.htm" << quint64(1) << QRect(-1200, -5, 862, 613) << true;
        QTest::newRow("blank, umlaut, hash")
            << "/home/jörg/Meine Spiele #1/help/home.htm" << quint64(7) << QRect(293, 116, 862, 613) << true;
        // The page spells an option the parser knows, yet it must come back as the page and must
        // not be taken for bounds lacking a value.
        QTest::newRow("page with a dash") << "--bounds" << quint64(0) << QRect(1, 2, 3, 4) << false;
        QTest::newRow("page named like a Qt option")
            << "-geometry" << quint64(0) << QRect(1, 2, 3, 4) << false;
    }
    void roundTrip() {
        QFETCH(QString, page);
        QFETCH(quint64, window);
        QFETCH(QRect, geometry);
        QFETCH(bool, endWithStdin);
        const THelpCommand command{page, window, geometry, endWithStdin};
        const std::optional<THelpCommand> read = ParseHelpCommand(HelpCommandArguments(command));
        // QVERIFY leaves the function on failure, so an empty optional is never dereferenced
        // below.
        QVERIFY(read.has_value());
        QCOMPARE(read->Page, page);
        QCOMPARE(read->TransientFor, window);
        QCOMPARE(read->Geometry, geometry);
        QCOMPARE(read->EndWithStdin, endWithStdin);
    }

    // A lone page is a complete command: bounds fall back to the design bounds, the window to 0,
    // and closing stdin is ignored.
    void byHand() {
        const std::optional<THelpCommand> read = ParseHelpCommand({QStringLiteral("/tmp/home.htm")});
        QVERIFY(read.has_value());
        QCOMPARE(read->Page, QStringLiteral("/tmp/home.htm"));
        QCOMPARE(read->Geometry, HelpDesignBounds);
        QCOMPARE(read->TransientFor, quint64(0));
        QVERIFY(!read->EndWithStdin);
    }

    // Each row must void the whole command, even where a usable page is present, as in the unknown
    // option row.
    void refused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("no page") << QStringList{"--end-with-stdin"};
        QTest::newRow("two pages") << QStringList{"a.htm", "b.htm"};
        QTest::newRow("unknown option") << QStringList{"--fullscreen", "a.htm"};
        QTest::newRow("window not a number") << QStringList{"--transient-for", "x", "a.htm"};
        QTest::newRow("option without value") << QStringList{"a.htm", "--bounds"};
        // After "--" everything counts as a page, so b.htm is one page too many.
        QTest::newRow("more after the page") << QStringList{"--", "a.htm", "b.htm"};
    }
    void refused() {
        QFETCH(QStringList, args);
        QVERIFY(!ParseHelpCommand(args).has_value());
    }

    // Bounds that make no sense are no reason to leave the player without help.
    void malformedBoundsGiveTheDesignBounds_data() {
        QTest::addColumn<QString>("bounds");
        QTest::newRow("three numbers") << "1,2,3";
        QTest::newRow("five numbers") << "1,2,3,4,5";
        QTest::newRow("empty width") << "1,2,0,4";
        QTest::newRow("negative height") << "1,2,3,-4";
        QTest::newRow("letters") << "a,b,c,d";
        QTest::newRow("blank") << "";
        QTest::newRow("fraction") << "1.5,2,300,400";
        QTest::newRow("beyond any int") << "0,0,99999999999,600";
        // Each number fits an int, but the right edge does not: 2147483000 + 1000 is past
        // 2147483647.
        QTest::newRow("near the int limit") << "2147483000,0,1000,600";
        QTest::newRow("beyond any screen") << "0,0,1000001,600";
    }
    void malformedBoundsGiveTheDesignBounds() {
        QFETCH(QString, bounds);
        // The valid option and the page after the bad bounds show that only the bounds are
        // replaced and parsing carries on.
        const std::optional<THelpCommand> read =
            ParseHelpCommand({QStringLiteral("--bounds"), bounds, QStringLiteral("--end-with-stdin"),
                              QStringLiteral("--"), QStringLiteral("/tmp/home.htm")});
        QVERIFY(read.has_value());
        QCOMPARE(read->Geometry, HelpDesignBounds);
        QVERIFY(read->EndWithStdin);
        QCOMPARE(read->Page, QStringLiteral("/tmp/home.htm"));
    }

    // Size is cut to the available area first, then the position is moved just far enough. For the
    // right and bottom row that gives x = 1280 - 862 = 418 and y = 1024 - 613 = 411, with the size
    // kept.
    void boundsKeptWithinTheScreen_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("design bounds fit") << HelpDesignBounds << screen << HelpDesignBounds;
        QTest::newRow("the whole area") << screen << screen << screen;
        QTest::newRow("far too large") << QRect(0, 0, 40000, 40000) << screen << screen;
        // The axes are handled separately: the width drops from 3000 to 1280 and x to 0, while y =
        // 50 and height 600 already fit and stay.
        QTest::newRow("too wide only") << QRect(100, 50, 3000, 600) << screen << QRect(0, 50, 1280, 600);
        QTest::newRow("reaching off right and bottom")
            << QRect(1000, 900, 862, 613) << screen << QRect(418, 411, 862, 613);
        QTest::newRow("left of and above the screen")
            << QRect(-500, -20, 862, 613) << screen << QRect(0, 0, 862, 613);
        // The area starts at y = 32, so the top edge moves there and not to 0.
        QTest::newRow("below a top panel")
            << QRect(293, 0, 862, 613) << QRect(0, 32, 1280, 992) << QRect(293, 32, 862, 613);
        QTest::newRow("second screen")
            << QRect(1500, 100, 5000, 5000) << QRect(1280, 0, 1920, 1080) << QRect(1280, 0, 1920, 1080);
        QTest::newRow("small screen") << HelpDesignBounds << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        // An empty area sets no limit, so the wanted bounds come back unchanged, however large.
        QTest::newRow("no screen known") << QRect(5, 5, 40000, 40000) << QRect() << QRect(5, 5, 40000, 40000);
    }
    void boundsKeptWithinTheScreen() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(HelpBoundsWithin(wanted, available), placed);
    }

    void theViewerRefusesANonsenseCommandLine() {
        QProcess viewer;
        viewer.start(QStringLiteral(SUDOKU_HELP_VIEWER), {QStringLiteral("--what")});
        // The exit code means something only once the process has ended, so this wait comes first.
        QVERIFY(viewer.waitForFinished(30000));
        QCOMPARE(viewer.exitCode(), 2);
        QVERIFY(viewer.readAllStandardError().contains("Aufruf: sudoku-help"));
    }

    // The game's end closes the pipe; the viewer must not outlive the game.
    void theViewerEndsWhenItsInputCloses() {
        QProcess viewer;
        viewer.start(
            QStringLiteral(SUDOKU_HELP_VIEWER),
            HelpCommandArguments({QStringLiteral("/nowhere/help/home.htm"), 0, HelpDesignBounds, true}));
        QVERIFY(viewer.waitForStarted());
        // Still running here proves that the later end comes from the closed input and not from
        // the viewer quitting by itself.
        QVERIFY(!viewer.waitForFinished(1500)); // it shows its window and waits
        viewer.closeWriteChannel();
        // The browser engine takes its time to shut down on a busy machine.
        QVERIFY(viewer.waitForFinished(30000));
        // A crash would also satisfy the wait, and the exit code is valid only after a normal
        // exit.
        QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(viewer.exitCode(), 0);
    }

    // Without --end-with-stdin a closed input means nothing.
    void aViewerStartedByHandKeepsRunning() {
        QProcess viewer;
        viewer.start(QStringLiteral(SUDOKU_HELP_VIEWER), {QStringLiteral("/nowhere/help/home.htm")});
        QVERIFY(viewer.waitForStarted());
        viewer.closeWriteChannel();
        QVERIFY(!viewer.waitForFinished(1500));
        // Closing the input does not end this viewer, so it is killed, then waited for, before the
        // QProcess is destroyed.
        viewer.kill();
        viewer.waitForFinished();
    }
};

// This process needs only a core application without a display; windows belong to the viewer
// processes it starts.
QTEST_GUILESS_MAIN(HelpCommandTest)
#include "HelpCommandTest.moc"
