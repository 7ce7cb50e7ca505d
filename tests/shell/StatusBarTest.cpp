// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: panel widths, and a message too long for its panel shortened with "…"
// and offered whole as the panel's tooltip.
#include "StatusBar.h"
#include "ShellAccessible.h"

#include "AccessibleParts.h"

#include <QAccessible>

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include "AccessibleEvents.h"

using namespace sudoku;
using sudoku::test::Record;
using sudoku::test::seen;

namespace {

const QString WrongNumber = QStringLiteral("Diese Zahl führt hier nicht zur Lösung.");
// The status bar's width in the window's design size.
constexpr int DesignWidth = 454;

} // namespace

class StatusBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        InstallAccessibility();
        // Events reach the test as they would reach a screen reader.
        SetAccessibleEventSink(Record);
    }

    // Score, time and message are named by what they show; a new message is told at once.
    void screenReaderHearsScoreTimeAndMessage() {
        TStatusBar bar;
        bar.resize(DesignWidth, TStatusBar::BarHeight);
        bar.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::StatusBar);
        QCOMPARE(iface->childCount(), 3);
        seen.clear();
        bar.SetPanelText(TStatusPanel::Points, QStringLiteral("120 Punkte"));
        bar.SetPanelText(TStatusPanel::Time, QStringLiteral("Spielzeit:00:01:05"));
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("120 Punkte"));
        QCOMPARE(iface->child(0)->text(QAccessible::Description), QStringLiteral("Punkte"));
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("Spielzeit:00:01:05"));
        QCOMPARE(iface->child(2)->text(QAccessible::Name), QStringLiteral("keine Meldung"));
        QCOMPARE(iface->child(2)->text(QAccessible::Description), QStringLiteral("Meldung"));
        QVERIFY(QRect(bar.mapToGlobal(QPoint(0, 0)), bar.size()).contains(iface->child(2)->rect()));

        seen.clear();
        bar.SetPanelText(TStatusPanel::Message, WrongNumber);
        // The whole message, also where the panel shows it shortened.
        QCOMPARE(iface->child(2)->text(QAccessible::Name), WrongNumber);
        QCOMPARE(int(seen.size()), 2);
        QCOMPARE(seen[0].type, QAccessible::NameChanged);
        QCOMPARE(seen[1].type, QAccessible::Alert);
        QCOMPARE(seen[1].child, 2);
        QCOMPARE(seen[1].name, WrongNumber);
        // The clock clearing the message is no news.
        seen.clear();
        bar.SetPanelText(TStatusPanel::Message, QString());
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].type, QAccessible::NameChanged);
    }

    void panelWidthsStay() {
        TStatusBar bar;
        bar.resize(DesignWidth, TStatusBar::BarHeight);
        bar.SetPanelText(TStatusPanel::Message, WrongNumber);
        QCOMPARE(bar.PanelRect(0).width(), 106);
        QCOMPARE(bar.PanelRect(1).width(), 80);
        QCOMPARE(bar.PanelRect(2).width(), 120);
        QCOMPARE(bar.PanelRect(3).right(), DesignWidth - 1);
    }

    void longTextIsShortened_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("design width") << DesignWidth << WrongNumber << true;
        QTest::newRow("wide window") << 1200 << WrongNumber << false;
        QTest::newRow("short text") << DesignWidth << QStringLiteral("kurz") << false;
        QTest::newRow("empty") << DesignWidth << QString() << false;
    }
    void longTextIsShortened() {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, shortened);
        TStatusBar bar;
        bar.resize(width, TStatusBar::BarHeight);
        bar.SetPanelText(TStatusPanel::Message, text);
        QCOMPARE(bar.PanelText(TStatusPanel::Message), text);
        const QString shown = bar.ShownText(3);
        if (shortened) {
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(text.startsWith(shown.chopped(1)));
            // What is shown fits between the panel's sides with their padding.
            QVERIFY(bar.fontMetrics().horizontalAdvance(shown) <= bar.PanelRect(3).width() - 6);
            QCOMPARE(bar.PanelToolTip(3), text);
        } else {
            QCOMPARE(shown, text);
            QVERIFY(bar.PanelToolTip(3).isEmpty());
        }
    }

    // The drawn text stops inside the panel's padding, also for the score and time panels.
    void inkStaysInsideThePanel_data() {
        QTest::addColumn<int>("panel");
        QTest::newRow("score") << 1;
        QTest::newRow("time") << 2;
        QTest::newRow("message") << 3;
    }
    void inkStaysInsideThePanel() {
        QFETCH(int, panel);
        TStatusBar bar;
        bar.resize(DesignWidth, TStatusBar::BarHeight);
        bar.SetPanelText(static_cast<TStatusPanel>(panel), WrongNumber + WrongNumber);
        const QImage image = bar.grab().toImage();
        const QRgb background = bar.palette().color(QPalette::Window).rgb();
        const QRect r = bar.PanelRect(panel);
        // The padding left of the panel's right bevel and the gap right of it.
        for (int x : {r.right() - 3, r.right() - 1, r.right()})
            for (int y = 4; y < r.bottom() - 1; ++y)
                QVERIFY2(image.pixel(x, y) == background,
                         qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    }

    void tooltipShowsTheWholeMessage() {
        TStatusBar bar;
        bar.resize(DesignWidth, TStatusBar::BarHeight);
        bar.SetPanelText(TStatusPanel::Time, QStringLiteral("Spielzeit:00:00:01"));
        bar.SetPanelText(TStatusPanel::Message, WrongNumber);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QPoint inMessage = bar.PanelRect(3).center();
        QHelpEvent onMessage(QEvent::ToolTip, inMessage, bar.mapToGlobal(inMessage));
        QApplication::sendEvent(&bar, &onMessage);
        QTRY_COMPARE(QToolTip::text(), WrongNumber);
        // The time fits its panel: no tooltip there.
        const QPoint inTime = bar.PanelRect(2).center();
        QHelpEvent onTime(QEvent::ToolTip, inTime, bar.mapToGlobal(inTime));
        QApplication::sendEvent(&bar, &onTime);
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(StatusBarTest)
#include "StatusBarTest.moc"
