// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: panel widths, its texts in full at the design face and at bigger desktop
// fonts, and a message too long for its panel shortened with "…" and offered whole as the
// panel's tooltip. Run a second time on a desktop without the design face, where the
// texts must show in full in the substitute face as well.
#include "shell/window/StatusBar.h"
#include "shell/window/ShellAccessible.h"
#include "widgets/DesignFaces.h"

#include "Render.h"
#include "widgets/AccessibleParts.h"

#include <QAccessible>

#include <QFontInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include <cmath>

#include "AccessibleEvents.h"

using namespace sudoku;
using sudoku::test::Record;
using sudoku::test::seen;

namespace {

const QString WrongNumber = QStringLiteral("Diese Zahl führt hier nicht zur Lösung.");
// The status bar's width in the window's design size.
constexpr int DesignWidth = 454;
// Set in the run without the design face.
bool withoutFace = false;

// The screen's font resolution: 96 dpi usually, more where the player asks for bigger text.
qreal DpiY() {
    return QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

// The factor the bar grows by with a desktop font of the given points: its size in pixels
// against the usual 12 pixels (9 points at 96 dpi), never below 1.
qreal Scale(qreal desktopPoints) {
    return std::max(1.0, desktopPoints * DpiY() / 72.0 / 12.0);
}

int Scaled(int design, qreal desktopPoints = 9.0) {
    return static_cast<int>(std::lround(design * Scale(desktopPoints)));
}

// Where the bar writes a panel's text: two pixels inside its sunken field on either side.
QRect TextArea(const TStatusBar& bar, TStatusPanel panel) {
    return bar.PanelRect(panel).adjusted(2, 2, -4, 0);
}

// Sets the desktop font for as long as it lives.
class TDesktopFont {
public:
    explicit TDesktopFont(qreal points) : before_(QApplication::font()) {
        QFont font = before_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~TDesktopFont() { QApplication::setFont(before_); }

private:
    QFont before_;
};

} // namespace

class StatusBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        InstallAccessibility();
        // Events reach the test as they would reach a screen reader.
        SetAccessibleEventSink(Record);
        if (qEnvironmentVariableIsSet("SUDOKU_TEST_FACE_FOLDER")) {
            SetDesignFaceFolder(qEnvironmentVariable("SUDOKU_TEST_FACE_FOLDER"));
            withoutFace = true;
            QCOMPARE(int(LoadDesignFaces()), int(TDesignFace::Missing));
        }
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
        QCOMPARE(bar.PanelRect(TStatusPanel::Progress).width(), Scaled(106));
        QCOMPARE(bar.PanelRect(TStatusPanel::Points).width(), Scaled(80));
        QCOMPARE(bar.PanelRect(TStatusPanel::Time).width(), Scaled(120));
        QCOMPARE(bar.PanelRect(TStatusPanel::Message).right(), DesignWidth - 1);
    }

    // The design face: the stand-in for "Tahoma" is loaded, at 8 points beside the usual
    // desktop text, and the panels keep their design widths with it. Without it the
    // substitute face takes its place, and the panels widen where it is wider.
    void designFaceAndWidths() {
        QCOMPARE(QFontInfo(QApplication::font()).pointSizeF(), 9.0);
        TStatusBar bar;
        bar.resize(DesignWidth, bar.height());
        QCOMPARE(QFontInfo(bar.font()).family() == QStringLiteral("Tahoma"), !withoutFace);
        QCOMPARE(bar.font().pointSizeF(), 8.0 * Scale(9.0) * 96.0 / DpiY());
        QCOMPARE(bar.height(), std::max(TStatusBar::BarHeight, bar.fontMetrics().height() + 6));
        bar.SetPanelText(TStatusPanel::Points, QStringLiteral("12345 Punkte"));
        bar.SetPanelText(TStatusPanel::Time, QStringLiteral("Spielzeit:00:00:00"));
        if (withoutFace) {
            QVERIFY(bar.PanelRect(TStatusPanel::Points).width() >= Scaled(80));
            QVERIFY(bar.PanelRect(TStatusPanel::Time).width() >= Scaled(120));
            return;
        }
        QCOMPARE(bar.height(), TStatusBar::BarHeight);
        QCOMPARE(bar.PanelRect(TStatusPanel::Points).width(), Scaled(80));
        QCOMPARE(bar.PanelRect(TStatusPanel::Time).width(), Scaled(120));
    }

    // Every text the game writes into the score and clock panels shows in full, at the
    // design size and with bigger desktop fonts, where the panels grow by the same factor.
    void textsShowWhole_data() {
        QTest::addColumn<qreal>("desktopPoints");
        QTest::addColumn<int>("panelIndex");
        QTest::addColumn<QString>("text");
        const struct {
            const char* name;
            int panel;
            const char* text;
        } texts[] = {
            {"five-digit score", 1, "12345 Punkte"},         {"widest five-digit score", 1, "88888 Punkte"},
            {"generating", 1, "Initialisiere das Spiel..."}, {"clock", 2, "Spielzeit:00:00:00"},
            {"widest clock", 2, "Spielzeit:88:88:88"},       {"hundred hours", 2, "Spielzeit:100:00:00"},
        };
        for (qreal points : {9.0, 10.0, 11.0, 14.0})
            for (const auto& t : texts)
                QTest::addRow("%s at %g points", t.name, points)
                    << points << t.panel << QString::fromUtf8(t.text);
    }
    void textsShowWhole() {
        QFETCH(qreal, desktopPoints);
        QFETCH(int, panelIndex);
        const auto panel = static_cast<TStatusPanel>(panelIndex);
        QFETCH(QString, text);
        const TDesktopFont desktop(desktopPoints);
        TStatusBar bar;
        const qreal scale = Scale(desktopPoints);
        // The window of the design size, grown by the same factor.
        bar.resize(static_cast<int>(std::lround(DesignWidth * scale)), bar.height());
        bar.SetPanelText(panel, text);

        // The panel's pixels are those of the whole text written without any bounds.
        const QImage shown = sudoku::test::Render(bar);
        const QRect area = TextArea(bar, panel);
        const QRgb paper = bar.palette().color(QPalette::Window).rgb();
        QImage whole(bar.width() + 400, bar.height(), QImage::Format_RGB32);
        whole.fill(paper);
        {
            QPainter p(&whole);
            p.setFont(bar.font());
            p.setPen(bar.palette().color(QPalette::WindowText));
            p.drawText(QRect(area.left(), area.top(), whole.width(), area.height()),
                       Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
        }
        int inkRight = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x < whole.width(); ++x)
                if (whole.pixel(x, y) != paper) inkRight = std::max(inkRight, x);
        QVERIFY(inkRight > area.left());
        QVERIFY2(inkRight <= area.right(),
                 qPrintable(QStringLiteral("ink to %1, room to %2").arg(inkRight).arg(area.right())));
        // Between the field's top and bottom bevel lines.
        for (int y = area.top() + 1; y < area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                QVERIFY2(shown.pixel(x, y) == whole.pixel(x, y),
                         qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        QCOMPARE(bar.ShownText(panel), text);
        QVERIFY(bar.PanelToolTip(panel).isEmpty());
        // Measured in the face the bar actually draws with.
        QVERIFY2(bar.fontMetrics().horizontalAdvance(text) <= area.width(),
                 qPrintable(QFontInfo(bar.font()).family()));

        QCOMPARE(bar.font().pointSizeF(), 8.0 * scale * 96.0 / DpiY());
        QVERIFY(bar.height() >= std::lround(TStatusBar::BarHeight * scale));
        for (TStatusPanel fixed : {TStatusPanel::Progress, TStatusPanel::Points, TStatusPanel::Time})
            QVERIFY(bar.PanelRect(fixed).width() >=
                    std::lround(TStatusBar::PanelWidths[static_cast<int>(fixed)] * scale));
    }

    // The progress bar lies in the first panel's field, at the design size (3, 2, 100 x 15)
    // and grown with a bigger desktop font, also when that changes while the bar is shown.
    void progressBarFillsTheFirstPanel() {
        TStatusBar bar;
        auto* progress = new QWidget(&bar);
        bar.resize(DesignWidth, bar.height());
        bar.show();
        QCOMPARE(progress->geometry(), QRect(3, 2, 100, TStatusBar::BarHeight - 4));
        const TDesktopFont desktop(12.0);
        QCOMPARE(bar.font().pointSizeF(), 8.0 * Scale(12.0) * 96.0 / DpiY());
        QCOMPARE(bar.PanelRect(TStatusPanel::Progress).width(), Scaled(106, 12.0));
        QCOMPARE(progress->geometry(), QRect(3, 2, Scaled(106, 12.0) - 6, bar.height() - 4));
        QVERIFY(bar.height() >= Scaled(TStatusBar::BarHeight, 12.0));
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
        const QString shown = bar.ShownText(TStatusPanel::Message);
        if (shortened) {
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(text.startsWith(shown.chopped(1)));
            // What is shown fits between the panel's sides with their padding.
            QVERIFY(bar.fontMetrics().horizontalAdvance(shown) <=
                    bar.PanelRect(TStatusPanel::Message).width() - 6);
            QCOMPARE(bar.PanelToolTip(TStatusPanel::Message), text);
        } else {
            QCOMPARE(shown, text);
            QVERIFY(bar.PanelToolTip(TStatusPanel::Message).isEmpty());
        }
    }

    // The drawn text stops inside the panel's padding, also for the score and time panels.
    void inkStaysInsideThePanel_data() {
        QTest::addColumn<int>("panelIndex");
        QTest::newRow("score") << 1;
        QTest::newRow("time") << 2;
        QTest::newRow("message") << 3;
    }
    void inkStaysInsideThePanel() {
        QFETCH(int, panelIndex);
        const auto panel = static_cast<TStatusPanel>(panelIndex);
        TStatusBar bar;
        bar.resize(DesignWidth, TStatusBar::BarHeight);
        bar.SetPanelText(static_cast<TStatusPanel>(panel), WrongNumber + WrongNumber);
        const QImage image = bar.grab().toImage();
        const QRgb background = bar.palette().color(QPalette::Window).rgb();
        const QRect r = bar.PanelRect(static_cast<TStatusPanel>(panel));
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
        const QPoint inMessage = bar.PanelRect(TStatusPanel::Message).center();
        QHelpEvent onMessage(QEvent::ToolTip, inMessage, bar.mapToGlobal(inMessage));
        QApplication::sendEvent(&bar, &onMessage);
        QTRY_COMPARE(QToolTip::text(), WrongNumber);
        // The time fits its panel: no tooltip there.
        const QPoint inTime = bar.PanelRect(TStatusPanel::Time).center();
        QHelpEvent onTime(QEvent::ToolTip, inTime, bar.mapToGlobal(inTime));
        QApplication::sendEvent(&bar, &onTime);
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(StatusBarTest)
#include "StatusBarTest.moc"
