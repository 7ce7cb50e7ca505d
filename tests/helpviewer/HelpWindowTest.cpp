// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's window: the sandbox switch for root, the layout and its anchors, the
// message for missing pages, closing, and the browser really loading the pages the build
// copied and following their links.
#include "helpviewer/HelpWindow.h"
#include "TestDir.h"
#include "TestProcesses.h"
#include "helpviewer/HelpCommand.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <unistd.h>

using namespace sudoku;

namespace {

constexpr int LoadTimeout = 30000;

// Closes the help window as soon as its modal loop runs.
void CloseWhenShown(THelpWindow& help) {
    QTimer::singleShot(0, &help, [&help] { help.Button1()->click(); });
}

// What the viewer's main does for one opening.
void ShowPage(THelpWindow& help, const QString& page) {
    help.OpenPage(page);
    help.exec();
}

// A program folder with the help pages the build copied beside the game.
bool CopyHelp(const QString& appDir) {
    const QDir source(QStringLiteral(SUDOKU_HELP_DIR));
    if (!QDir(appDir).mkpath(QStringLiteral("help"))) return false;
    const QStringList names = source.entryList(QDir::Files);
    if (names.isEmpty()) return false;
    for (const QString& name : names)
        if (!QFile::copy(source.filePath(name), appDir + QStringLiteral("help/") + name)) return false;
    return true;
}

bool WaitForLoad(QWebEngineView* view, QSignalSpy& spy) {
    if (spy.isEmpty() && !spy.wait(LoadTimeout)) return false;
    return spy.takeFirst().at(0).toBool() && view != nullptr;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The browser engine's processes end with this test, also should it be aborted.
    void initTestCase() { QVERIFY(test::EndWithTest()); }

    // Runs before any browser exists; the variable is put back afterwards.
    void sandboxSwitchOnlyForRootAndNeverOverridden() {
        const char* const name = "QTWEBENGINE_DISABLE_SANDBOX";
        const bool wasSet = qEnvironmentVariableIsSet(name);
        const QByteArray before = qgetenv(name);

        qunsetenv(name);
        PrepareWebEngine();
        if (geteuid() == 0)
            QCOMPARE(qgetenv(name), QByteArray("1"));
        else
            QVERIFY(!qEnvironmentVariableIsSet(name));

        qputenv(name, "0");
        PrepareWebEngine();
        QCOMPARE(qgetenv(name), QByteArray("0"));

        if (wasSet)
            qputenv(name, before);
        else
            qunsetenv(name);
    }

    void designedLayout() {
        THelpWindow help;
        QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help.size(), QSize(862, 613));
        QCOMPARE(help.pos(), QPoint(293, 116));
        QCOMPARE(help.Button1()->text(), QStringLiteral("Schließen"));
        QVERIFY(help.Button1()->isDefault());
        QCOMPARE(help.Button1()->geometry(), QRect(778, 579, 75, 25));
        QCOMPARE(help.L_Missing()->geometry(), QRect(8, 8, 849, 561));
        QVERIFY(help.maximumSize().width() > 2000); // sizeable
        QCOMPARE(THelpWindow::DesignBounds, HelpDesignBounds);
    }

    // The screen of the offscreen platform is far smaller than these bounds: the window
    // takes the available area and no more, and bounds that fit stay as they are.
    void boundsWithinTheScreen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(!available.isEmpty());
        THelpWindow help;
        help.SetBounds(QRect(0, 0, 40000, 40000));
        QCOMPARE(help.geometry(), available);
        const QRect fits(available.x() + 10, available.y() + 20, 300, 200);
        help.SetBounds(fits);
        QCOMPARE(help.geometry(), fits);
        help.SetBounds(QRect(-40000, -40000, 300, 200));
        QCOMPARE(help.geometry(), QRect(available.topLeft(), QSize(300, 200)));
    }

    // A missing page must not start the web engine.
    void noBrowserBeforeAPage() {
        THelpWindow help;
        QVERIFY(help.WB() == nullptr);
        QVERIFY(help.findChild<QWebEngineView*>() == nullptr);
    }

    void anchorsFollowTheWindowSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(1000, 700);
        QTest::newRow("smaller") << QSize(500, 400);
    }
    void anchorsFollowTheWindowSize() {
        QFETCH(QSize, size);
        THelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.resize(size);
        QTRY_COMPARE(help.L_Missing()->geometry(), QRect(8, 8, size.width() - 13, size.height() - 52));
        QCOMPARE(help.Button1()->geometry(), QRect(size.width() - 84, size.height() - 34, 75, 25));
    }

    void missingPagesAreExplained() {
        test::TestDir dir;
        QVERIFY(dir.isValid());
        THelpWindow help;
        CloseWhenShown(help);
        ShowPage(help, dir.path() + QStringLiteral("/help/home.htm"));
        QVERIFY(!help.isVisible());
        QVERIFY(help.WB() == nullptr);
        QVERIFY(!help.L_Missing()->isHidden());
        const QString text = help.L_Missing()->text();
        QVERIFY(text.contains(QStringLiteral("Die Hilfeseiten wurden nicht gefunden.")));
        QVERIFY(text.contains(dir.path() + QStringLiteral("/help/home.htm")));
    }

    void escapeCloses() {
        THelpWindow help;
        QTimer::singleShot(0, &help, [&help] { QTest::keyClick(&help, Qt::Key_Escape); });
        ShowPage(help, QStringLiteral("/nowhere/help/home.htm"));
        QVERIFY(!help.isVisible());
    }

    // The real pages: the browser shows the start page and follows a link; Escape in the
    // page closes the window.
    void showsThePagesAndFollowsLinks() {
        test::TestDir dir;
        QVERIFY(dir.isValid());
        const QString appDir = dir.path() + QStringLiteral("/Mein Spiel #1/");
        QVERIFY(CopyHelp(appDir));
        const QUrl home = QUrl::fromLocalFile(appDir + QStringLiteral("help/home.htm"));
        const QUrl rules = QUrl::fromLocalFile(appDir + QStringLiteral("help/spielregeln.htm"));

        THelpWindow help;
        help.OpenPage(appDir + QStringLiteral("help/home.htm"));
        QWebEngineView* view = help.WB();
        QVERIFY(view != nullptr);
        QVERIFY(help.L_Missing()->isHidden());
        QCOMPARE(view->geometry(), QRect(8, 8, 849, 561));
        QCOMPARE(view->url(), home);
        // The same page named relative to the working folder.
        const QString workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(appDir));
        help.OpenPage(QStringLiteral("help/home.htm"));
        QVERIFY(QDir::setCurrent(workingFolder));
        QCOMPARE(view->url(), home);

        QSignalSpy loads(view, &QWebEngineView::loadFinished);
        help.show();
        QVERIFY(WaitForLoad(view, loads));
        QCOMPARE(view->title(), QStringLiteral("Sudoku – Hilfe"));

        // Follow the link to the rules as a reader would.
        view->page()->runJavaScript(
            QStringLiteral("document.querySelector('a[href=\"spielregeln.htm\"]').click();"));
        QVERIFY(WaitForLoad(view, loads));
        QCOMPARE(view->url(), rules);

        // Escape while the reader is in the page still closes the window.
        QTimer::singleShot(0, &help, [&] {
            view->setFocus();
            QWidget* target = view->focusProxy() ? view->focusProxy() : view;
            QTest::keyClick(target, Qt::Key_Escape);
        });
        // Fails instead of hanging when the key is lost.
        QTimer::singleShot(LoadTimeout, &help, [&help] { help.done(-1); });
        QCOMPARE(help.exec(), int(QDialog::Rejected));
    }
};

int main(int argc, char** argv) {
    PrepareWebEngine();
    QApplication app(argc, argv);
    HelpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HelpWindowTest.moc"
