// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon the windows carry, built from the plain pixels compiled into the game,
// is the same picture as the PNG renderings of the icon theme, at every size the window
// system or the info dialog asks for.
#include "resources/ProgramIcon.h"

#include <QtTest>

class ProgramIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheIconThemeRenderings() {
        QIcon fromFiles;
        for (int size : {16, 24, 32, 48, 64, 128}) {
            const QString png = QStringLiteral(SUDOKU_ICON_DIR "/%1x%1/apps/sudoku.png").arg(size);
            QVERIFY2(QFileInfo::exists(png), qPrintable(png));
            fromFiles.addFile(png, QSize(size, size));
        }
        const QIcon icon = sudoku::ProgramIcon();
        QCOMPARE(icon.availableSizes(), fromFiles.availableSizes());
        for (int side : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256}) {
            for (qreal ratio : {1.0, 2.0}) {
                const QImage a = icon.pixmap(QSize(side, side), ratio).toImage();
                const QImage b = fromFiles.pixmap(QSize(side, side), ratio).toImage();
                QVERIFY2(a == b, qPrintable(QStringLiteral("size %1, ratio %2").arg(side).arg(ratio)));
            }
        }
        // Not a blank picture.
        const QImage middle = icon.pixmap(64, 64).toImage();
        QVERIFY(qAlpha(middle.pixel(32, 32)) > 0);
    }
};

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
