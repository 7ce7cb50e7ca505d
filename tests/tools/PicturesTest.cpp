// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages' pictures of the menus show the menus as the player sees them: with the
// game's German texts loaded, "Strg+S" and "Strg+Q", pixel for pixel the menu of a game
// started in this program. Run once on an ordinary screen and once on one at twice the
// pixel density, against the "@2x" pictures: those are drawn at that density, not enlarged.
#include "StartedGame.h"
#include "TestDir.h"
#include "shell/common/ToolkitTexts.h"
#include "shell/window/Form1.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace sudoku;

namespace {

QMenu* MenuNamed(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions())
        if (action->menu() != nullptr && action->iconText() == title) return action->menu();
    return nullptr;
}

// The density of the run's screen, as the test's environment names it (1 unless said).
int Density() {
    const int density = qEnvironmentVariableIntValue("SUDOKU_TEST_PICTURE_DENSITY");
    return density > 0 ? density : 1;
}

// The picture drawn for the run's density: "x.png", or "x@2x.png" at twice the density.
QString AtDensity(QString file) {
    if (Density() != 1)
        file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(Density()));
    return file;
}

void Settle() {
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(InstallGermanToolkitTexts());
        QCOMPARE(qApp->devicePixelRatio(), qreal(Density()));
    }

    void menuPictures_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Spiel") << "Spiel"
                               << "menue-spiel.png" << QStringList{"Strg+S", "Strg+Q", "F2"};
        QTest::newRow("Hilfe") << "Hilfe"
                               << "menue-hilfe.png" << QStringList{"F1"};
    }
    void menuPictures() {
        QFETCH(QString, menu);
        QFETCH(QString, file);
        QFETCH(QStringList, keys);
        test::TestDir dir;
        test::StartedGame started(dir.path().toStdString() + "/");
        TForm1& form = started.Form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QMenu* shown = MenuNamed(form.menuBar(), menu);
        QVERIFY(shown != nullptr);
        QStringList shortcuts;
        for (QAction* a : shown->actions())
            if (!a->shortcut().isEmpty()) shortcuts << a->shortcut().toString(QKeySequence::NativeText);
        for (const QString& key : keys)
            QVERIFY2(shortcuts.contains(key), qPrintable(shortcuts.join(QLatin1Char(' '))));

        shown->popup(QPoint(0, 0));
        Settle();
        const QPixmap grabbed = shown->grab();
        QCOMPARE(grabbed.devicePixelRatio(), qreal(Density()));
        const QImage expected = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        shown->hide();
        const QImage picture = QImage(QStringLiteral(SUDOKU_HELP_DIR "/bilder/") + AtDensity(file))
                                   .convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!picture.isNull(), qPrintable(AtDensity(file)));
        QCOMPARE(picture.size(), expected.size());
        QVERIFY2(picture == expected, "the picture differs from the player's menu");
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
