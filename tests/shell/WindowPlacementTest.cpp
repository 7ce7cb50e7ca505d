// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up position: saved bounds that fit stay exactly as they are; bounds that
// reach off the screen are moved, and shrunk only when moving is not enough.
#include "WindowPlacement.h"

#include <QtTest>

using namespace sudoku;

// Table-driven check of FitOntoScreen: fit_data supplies window bounds, frame margins, usable
// screen area and the expected result, and QtTest runs fit once for each row. The bounds exclude
// the frame, so a window fits when its bounds plus the margins lie inside the area.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fit_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QMargins none;
        const QMargins frame(4, 30, 4, 4);
        const QRect fullHd(0, 0, 1920, 1080);
        const QRect laptop(0, 0, 1366, 768 - 32); // a panel at the bottom
        QTest::newRow("design bounds on a large screen")
            << QRect(323, 455, 462, 455) << frame << fullHd << QRect(323, 455, 462, 455);
        // The lower edge with its frame would be at 455 + 455 + 4 = 914, past 736, so the top
        // moves to 277.
        QTest::newRow("design bounds on 1366 x 768: moved up")
            << QRect(323, 455, 462, 455) << frame << laptop << QRect(323, 736 - 4 - 455, 462, 455);
        // The minimum height of 455 outranks the 384 available: the top stays at 0 and the bottom
        // runs off. The width still fits, so x becomes 683 - 462 = 221.
        QTest::newRow("scale factor 2: 683 x 384 logical, shrunk to the minimum and on the screen")
            << QRect(323, 455, 462, 455) << none << QRect(0, 0, 683, 384) << QRect(221, 0, 462, 455);
        QTest::newRow("too tall: shrunk to the room")
            << QRect(100, 100, 600, 900) << frame << laptop << QRect(100, 30, 600, 736 - 34);
        QTest::newRow("left of the screen")
            << QRect(-300, 50, 462, 455) << frame << fullHd << QRect(4, 50, 462, 455);
        QTest::newRow("above the screen: title bar reachable")
            << QRect(50, -40, 462, 455) << frame << fullHd << QRect(50, 30, 462, 455);
        QTest::newRow("second screen to the right, window there stays")
            << QRect(2000, 100, 462, 455) << frame << QRect(1920, 0, 1280, 1024)
            << QRect(2000, 100, 462, 455);
        QTest::newRow("screen that was removed: onto the one that is left")
            << QRect(2000, 100, 462, 455) << frame << fullHd << QRect(1920 - 4 - 462, 100, 462, 455);
        // 4 + 1912 + 4 = 1920 and 30 + 1046 + 4 = 1080, so an edge off by one would show here.
        QTest::newRow("exactly fitting")
            << QRect(4, 30, 1912, 1046) << frame << fullHd << QRect(4, 30, 1912, 1046);
    }
    void fit() {
        QFETCH(QRect, bounds);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(FitOntoScreen(bounds, frame, available, QSize(460, 455)), expected);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
