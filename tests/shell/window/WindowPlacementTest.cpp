// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up position: saved bounds that fit stay exactly as they are; bounds that
// reach off the screen are moved, and shrunk only when moving is not enough. The bounds
// kept for the settings change by the player's moves and sizes alone.
#include "shell/window/WindowPlacement.h"

#include <QtTest>

using namespace sudoku;

// Two table-driven tests: fit checks FitOntoScreen on single rectangles, and keptBounds plays a
// script of window events into a TNormalBounds and looks at what it would keep.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fit_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QMargins none;
        // Left, top, right, bottom. The bounds exclude the frame, so the room left for them is the
        // available area less these margins: on the laptop screen x from 4 and y from 30, 1358 by
        // 702 in size.
        const QMargins frame(4, 30, 4, 4);
        const QRect fullHd(0, 0, 1920, 1080);
        const QRect laptop(0, 0, 1366, 768 - 32); // a panel at the bottom
        QTest::newRow("design bounds on a large screen")
            << QRect(323, 455, 462, 455) << frame << fullHd << QRect(323, 455, 462, 455);
        // The lower edge with its frame would be at 455 + 455 + 4 = 914, below 736, so y becomes
        // 277. The width fits and x stays.
        QTest::newRow("design bounds on 1366 x 768: moved up")
            << QRect(323, 455, 462, 455) << frame << laptop << QRect(323, 736 - 4 - 455, 462, 455);
        // The minimum of 460 by 455 wins over the room: 455 is taller than 384, so the window
        // starts at y 0 and runs 71 past the bottom. The width of 462 fits, and x moves to 683 -
        // 462 = 221.
        QTest::newRow("scale factor 2: 683 x 384 logical, shrunk to the minimum and on the screen")
            << QRect(323, 455, 462, 455) << none << QRect(0, 0, 683, 384) << QRect(221, 0, 462, 455);
        // Moving cannot help when 900 is more than the 702 between the frame's margins, so the
        // height is cut to 702 and y goes to 30.
        QTest::newRow("too tall: shrunk to the room")
            << QRect(100, 100, 600, 900) << frame << laptop << QRect(100, 30, 600, 736 - 34);
        QTest::newRow("left of the screen")
            << QRect(-300, 50, 462, 455) << frame << fullHd << QRect(4, 50, 462, 455);
        QTest::newRow("above the screen: title bar reachable")
            << QRect(50, -40, 462, 455) << frame << fullHd << QRect(50, 30, 462, 455);
        // The available area need not start at 0: here its left edge is 1920, and x 2000 lies
        // inside it.
        QTest::newRow("second screen to the right, window there stays")
            << QRect(2000, 100, 462, 455) << frame << QRect(1920, 0, 1280, 1024)
            << QRect(2000, 100, 462, 455);
        QTest::newRow("screen that was removed: onto the one that is left")
            << QRect(2000, 100, 462, 455) << frame << fullHd << QRect(1920 - 4 - 462, 100, 462, 455);
        // Touches the limit on each side: 4 + 1912 + 4 = 1920 and 30 + 1046 + 4 = 1080. An
        // off-by-one in the edges would move or shrink it.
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

    // Steps: "system" (shown, or the state changed), "done" (the window system is done),
    // "x y w h" (the normal window's bounds now).
    void keptBounds_data() {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QRect>("kept");
        const QRect offScreen(3000, 2000, 462, 455);
        const QRect placed(1134, 541, 462, 455);
        const QRect design(323, 455, 462, 455);
        // Each rectangle here arrives between "system" and "done", so none counts as the player's.
        // Even the last one, 1133 521 against the 1134 541 first shown, leaves the saved bounds in
        // place.
        QTest::newRow("started maximized off the screen, restored a frame's width off")
            << offScreen << placed << QStringList{"system",        "0 0 1600 981",     "done", "system",
                                                  "0 38 1600 981", "1133 521 462 455", "done"}
            << offScreen;
        QTest::newRow("shown where placed, never moved")
            << offScreen << placed << QStringList{"system", "1134 541 462 455", "done"} << offScreen;
        // The last rectangle comes after "done" and differs from the one shown, which makes it the
        // player's and replaces the saved bounds.
        QTest::newRow("moved by the player after the start")
            << offScreen << placed << QStringList{"system", "1134 541 462 455", "done", "600 300 462 455"}
            << QRect(600, 300, 462, 455);
        // A new size at an unchanged position counts as much as a move.
        QTest::newRow("sized by the player")
            << offScreen << placed << QStringList{"system", "done", "1134 541 500 480"}
            << QRect(1134, 541, 500, 480);
        // The move to 400 200 falls after a "done" and is kept; the 399 180 of the restore falls
        // inside a later "system" stretch and does not overwrite it.
        QTest::newRow("the player's move survives a later maximize and restore")
            << design << design << QStringList{"system", "done",   "400 200 462 455", "system",
                                               "done",   "system", "399 180 462 455", "done"}
            << QRect(400, 200, 462, 455);
        QTest::newRow("bounds that fit: a window manager's shift at the start is not kept")
            << design << design << QStringList{"system", "327 485 462 455", "done"} << design;
        // This rectangle comes after "done" but equals the one shown, so the saved position off
        // the screen is still what is kept.
        QTest::newRow("moving back to where it was shown is no move")
            << offScreen << placed << QStringList{"system", "done", "1134 541 462 455"} << offScreen;
    }
    void keptBounds() {
        QFETCH(QRect, saved);
        QFETCH(QRect, shown);
        QFETCH(QStringList, steps);
        QFETCH(QRect, kept);
        TNormalBounds bounds;
        // Start comes before the first step, as it supplies both the bounds to fall back on and
        // the ones that later moves are compared with.
        bounds.Start(saved, shown);
        for (const QString& step : steps) {
            if (step == QLatin1String("system")) {
                bounds.SystemMoving();
            } else if (step == QLatin1String("done")) {
                bounds.SystemDone();
            } else {
                const QStringList n = step.split(QLatin1Char(' '));
                // A failed QCOMPARE returns from the test, so a malformed step never reaches the
                // indexing below.
                QCOMPARE(n.size(), 4);
                bounds.Moved(QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()));
            }
        }
        QCOMPARE(bounds.Kept(), kept);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
