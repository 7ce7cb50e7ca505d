// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar icons paint their pictures only when asked. Whatever a button, a menu or a
// tab asks of them, they answer exactly as an icon that holds all six pictures from the
// start: the same pixmap, size and pixel ratio, the same sizes and painted pixels.
#include "shell/common/ToolbarPictures.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

using namespace sudoku;

namespace {

// The icon as it used to be made: every look at both ratios, painted at once.
QIcon EagerIcon(int index, const QPalette& palette) {
    QIcon icon;
    // Three looks at two ratios make six pixmaps. They are filed under the Off state, addPixmap's
    // default, and none under Selected, so questions about On or Selected are answered by QIcon's
    // own fallback, which the lazy icon has to match as well.
    for (qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(ToolbarPicture(index, TPictureLook::Normal, ratio, palette), QIcon::Normal);
        icon.addPixmap(ToolbarPicture(index, TPictureLook::Hot, ratio, palette), QIcon::Active);
        icon.addPixmap(ToolbarPicture(index, TPictureLook::Disabled, ratio, palette), QIcon::Disabled);
    }
    return icon;
}

// Sets the window colour and its text colour; the other roles keep what a default-constructed
// QPalette gives them.
QPalette Dark() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return p;
}

// Used for failure messages. The switch has no default case, and the return after it covers a
// value outside the enumerators.
const char* ModeName(QIcon::Mode mode) {
    switch (mode) {
    case QIcon::Normal:
        return "normal";
    case QIcon::Active:
        return "active";
    case QIcon::Disabled:
        return "disabled";
    case QIcon::Selected:
        return "selected";
    }
    return "?";
}

} // namespace

// Qt Test runs the private slots by itself; the slot ending in _data fills the table from which
// its namesake is run once per row.
class ToolbarIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersLikeAnIconHoldingEveryPicture_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("dark");
        // Four pictures under two palettes give eight rows. The casts turn the enumerators into
        // int, the type of the sum beside them, since a braced list in a range-for needs one
        // common type.
        for (int index : {int(PictureRestart), int(PicturePaste), PictureFirstShape + 7, int(PictureInfo)})
            for (bool dark : {false, true})
                QTest::addRow("picture %d, %s", index, dark ? "dark" : "light") << index << dark;
    }

    void answersLikeAnIconHoldingEveryPicture() {
        QFETCH(int, index);
        QFETCH(bool, dark);
        // The light rows take the application's palette as the platform supplies it, not fixed
        // colours. Both icons are built from this same palette, so the comparison holds whatever
        // it contains.
        const QPalette palette = dark ? Dark() : QGuiApplication::palette();
        const QIcon lazy = ToolbarIcon(index, palette);
        const QIcon eager = EagerIcon(index, palette);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected}) {
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                const QByteArray where = QByteArray(ModeName(mode)) + (state == QIcon::On ? " on" : " off");
                QCOMPARE(lazy.availableSizes(mode, state), eager.availableSizes(mode, state));
                for (int side : {8, 12, 16, 20, 24, 32, 48}) {
                    const QSize size(side, side / 2 * 2 == side ? side : side + 1);
                    QCOMPARE(lazy.actualSize(size, mode, state), eager.actualSize(size, mode, state));
                    // Ratios 1.25, 1.5 and 3 lie off the two that the eager icon holds, so there
                    // the choice among its pixmaps is put to the test too.
                    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
                        const QPixmap a = lazy.pixmap(size, ratio, mode, state);
                        const QPixmap b = eager.pixmap(size, ratio, mode, state);
                        const QByteArray what = where + QByteArray(" size ") + QByteArray::number(side) +
                                                " ratio " + QByteArray::number(ratio);
                        QVERIFY2(a.size() == b.size(), what);
                        QVERIFY2(qFuzzyCompare(a.devicePixelRatio(), b.devicePixelRatio()), what);
                        // Both images are brought to one format first, so that a difference in how
                        // the pixmaps are stored does not count, just one in their pixels.
                        QVERIFY2(a.toImage().convertToFormat(QImage::Format_ARGB32) ==
                                     b.toImage().convertToFormat(QImage::Format_ARGB32),
                                 what);
                    }
                }
                // Painted straight into a button's canvas, at both ratios.
                for (qreal ratio : {1.0, 2.0}) {
                    // Returns the image instead of checking it here: QVERIFY2 leaves the function
                    // it stands in, so the check has to be in the test slot itself to end the row.
                    auto paint = [&](const QIcon& icon) {
                        QImage canvas(QSize(24, 24) * ratio, QImage::Format_ARGB32_Premultiplied);
                        // With the ratio set before the painter starts, drawing uses logical
                        // coordinates. At ratio 2 the canvas is 48 by 48 pixels, and the icon's
                        // rectangle covers pixels 8 to 39 each way, leaving a margin in which
                        // stray painting would show.
                        canvas.setDevicePixelRatio(ratio);
                        // A new QImage is uninitialised; without the fill, the comparison of whole
                        // canvases would read random pixels.
                        canvas.fill(Qt::white);
                        QPainter p(&canvas);
                        icon.paint(&p, QRect(4, 4, 16, 16), Qt::AlignCenter, mode, state);
                        return canvas;
                    };
                    QVERIFY2(paint(lazy) == paint(eager),
                             where + " painted at ratio " + QByteArray::number(ratio));
                }
            }
        }
    }

    void givesThePictureAtItsOwnSize() {
        const QIcon icon = ToolbarIcon(PictureNewGame);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.actualSize(QSize(16, 16)), QSize(16, 16));
        const QImage normal = icon.pixmap(QSize(16, 16), 1.0).toImage();
        // The expected side comes straight from ToolbarPicture, with no QIcon in between, so this
        // does not depend on the eager icon as the test above does.
        QCOMPARE(normal, ToolbarPicture(PictureNewGame, TPictureLook::Normal, 1.0).toImage());
    }
};

QTEST_MAIN(ToolbarIconTest)
#include "ToolbarIconTest.moc"
