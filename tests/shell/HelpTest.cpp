// The help window: the start page's address, the sandbox switch for root, the layout and its
// anchors, the message for missing pages, closing, and the browser really loading the
// pages the build copied, starting over at the start page on every opening.
#include "Help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <unistd.h>

using namespace sudoku;

namespace {

constexpr int LoadTimeout = 30000;

// Closes the help window as soon as its modal loop runs.
void CloseWhenShown(THelp& help) {
    QTimer::singleShot(0, &help, [&help] { help.Button1()->click(); });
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
    void startPageAddress_data() {
        QTest::addColumn<QString>("appDir");
        QTest::addColumn<QString>("file");
        QTest::newRow("trailing separator") << "/opt/sudoku/"
                                            << "/opt/sudoku/help/home.htm";
        QTest::newRow("no trailing separator") << "/opt/sudoku"
                                               << "/opt/sudoku/help/home.htm";
        QTest::newRow("blank and umlaut") << "/home/jörg/Meine Spiele/"
                                          << "/home/jörg/Meine Spiele/help/home.htm";
        // Characters that would end or escape a URL written by hand stay part of the path.
        QTest::newRow("hash, percent, question mark") << "/tmp/a#b/50%20c/d?e/"
                                                      << "/tmp/a#b/50%20c/d?e/help/home.htm";
    }
    void startPageAddress() {
        QFETCH(QString, appDir);
        QFETCH(QString, file);
        const std::string dir = QFile::encodeName(appDir).toStdString();
        QCOMPARE(HelpStartPage(dir), file);
        const QUrl url = HelpStartUrl(dir);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), file);
        QVERIFY(url.fragment().isEmpty());
        QVERIFY(url.query().isEmpty());
    }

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
        THelp help("/nowhere/");
        QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help.size(), QSize(862, 613));
        QCOMPARE(help.pos(), QPoint(293, 116));
        QCOMPARE(help.Button1()->text(), QStringLiteral("Schließen"));
        QVERIFY(help.Button1()->isDefault());
        QCOMPARE(help.Button1()->geometry(), QRect(778, 579, 75, 25));
        QCOMPARE(help.L_Missing()->geometry(), QRect(8, 8, 849, 561));
        QVERIFY(help.maximumSize().width() > 2000); // sizeable
    }

    // Starting the game must not start the web engine.
    void noBrowserBeforeTheFirstShowing() {
        THelp help("/nowhere/");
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
        THelp help("/nowhere/");
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.resize(size);
        QTRY_COMPARE(help.L_Missing()->geometry(), QRect(8, 8, size.width() - 13, size.height() - 52));
        QCOMPARE(help.Button1()->geometry(), QRect(size.width() - 84, size.height() - 34, 75, 25));
    }

    void missingPagesAreExplained() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        THelp help(QFile::encodeName(dir.path() + QLatin1Char('/')).toStdString());
        CloseWhenShown(help);
        help.ShowHelp();
        QVERIFY(!help.isVisible());
        QVERIFY(help.WB() == nullptr);
        QVERIFY(!help.L_Missing()->isHidden());
        const QString text = help.L_Missing()->text();
        QVERIFY(text.contains(QStringLiteral("Die Hilfeseiten wurden nicht gefunden.")));
        QVERIFY(text.contains(dir.path() + QStringLiteral("/help/home.htm")));
    }

    void escapeCloses() {
        THelp help("/nowhere/");
        QTimer::singleShot(0, &help, [&help] { QTest::keyClick(&help, Qt::Key_Escape); });
        help.ShowHelp();
        QVERIFY(!help.isVisible());
    }

    // The real pages: the browser shows the start page, follows a link, and the next
    // opening is back at the start page.
    void opensTheStartPageEveryTime() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString appDir = dir.path() + QStringLiteral("/Mein Spiel #1/");
        QVERIFY(CopyHelp(appDir));
        const QUrl home = QUrl::fromLocalFile(appDir + QStringLiteral("help/home.htm"));
        const QUrl rules = QUrl::fromLocalFile(appDir + QStringLiteral("help/spielregeln.htm"));

        THelp help(QFile::encodeName(appDir).toStdString());
        CloseWhenShown(help);
        help.ShowHelp();
        QWebEngineView* view = help.WB();
        QVERIFY(view != nullptr);
        QVERIFY(help.L_Missing()->isHidden());
        QCOMPARE(view->geometry(), QRect(8, 8, 849, 561));
        QCOMPARE(view->url(), home);

        QSignalSpy loads(view, &QWebEngineView::loadFinished);
        QVERIFY(WaitForLoad(view, loads));
        QCOMPARE(view->title(), QStringLiteral("Sudoku – Hilfe"));

        // Follow the link to the rules as a reader would.
        view->page()->runJavaScript(
            QStringLiteral("document.querySelector('a[href=\"spielregeln.htm\"]').click();"));
        QVERIFY(WaitForLoad(view, loads));
        QCOMPARE(view->url(), rules);

        CloseWhenShown(help);
        help.ShowHelp();
        QCOMPARE(help.WB(), view); // created once
        QCOMPARE(view->url(), home);
        QVERIFY(WaitForLoad(view, loads));
        QCOMPARE(view->title(), QStringLiteral("Sudoku – Hilfe"));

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

#include "HelpTest.moc"
