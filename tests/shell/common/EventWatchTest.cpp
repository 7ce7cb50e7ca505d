// SPDX-License-Identifier: GPL-3.0-or-later
// The event watch: every event of its type or only the first, and only of the watched
// object; the first only after that event has been handled.
#include "shell/common/EventWatch.h"

#include <QWidget>
#include <QtTest>

using namespace sudoku;

class EventWatchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyEventOfItsTypeAndObject();
    void firstOnlyRunsOnceAfterTheEvent();
};

void EventWatchTest::everyEventOfItsTypeAndObject() {
    QObject watched;
    QObject other;
    int runs = 0;
    new TEventWatch(
        &watched, QEvent::User, [&runs] { ++runs; }, &watched);
    QEvent user(QEvent::User);
    QEvent otherType(QEvent::Type(QEvent::User + 1));
    QCoreApplication::sendEvent(&watched, &user);
    QCoreApplication::sendEvent(&watched, &otherType);
    QCoreApplication::sendEvent(&other, &user);
    QCoreApplication::sendEvent(&watched, &user);
    QCOMPARE(runs, 2);
}

void EventWatchTest::firstOnlyRunsOnceAfterTheEvent() {
    QWidget window;
    window.resize(120, 80);
    int runs = 0;
    bool paintedBefore = false;
    bool painting = true;
    TEventWatch watch(
        &window, QEvent::Paint,
        [&] {
            ++runs;
            paintedBefore = !painting;
        },
        nullptr, TEventWatch::TTimes::FirstOnly);
    QEvent paint(QEvent::Paint);
    QCoreApplication::sendEvent(&window, &paint);
    // Not while the paint is still going on.
    QCOMPARE(runs, 0);
    painting = false;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintedBefore);
    for (int i = 0; i < 3; ++i) {
        window.repaint();
        QCoreApplication::processEvents();
    }
    QCOMPARE(runs, 1);
}

QTEST_MAIN(EventWatchTest)
#include "EventWatchTest.moc"
