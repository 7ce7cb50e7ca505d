// SPDX-License-Identifier: GPL-3.0-or-later
// The floating panel: size per board shape, position as the main window gives it, the glyphs
// of the selected cell, its caption strip, its translucency and dragging.
#include "view/Form2.h"
#include "BoardText.h"
#include "FakeHost.h"
#include "widgets/ZepCaption.h"

#include "ViewPixels.h"
#include <QGraphicsEffect>

#include <QtTest>

using namespace sudoku;
using sudoku::test::BoardRecord;
using sudoku::test::BoolsOf;
using sudoku::test::CountColour;
using sudoku::test::FakeHost;
using sudoku::test::LoadBoard;

namespace {

const QColor Background(192, 192, 192);
const QColor Black(0, 0, 0);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor CaptionBorder(0, 64, 128);

// The panel's own drawing, without the blending over the board.
QImage Paint(TForm2& form) {
    QImage image(form.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    form.FormPaint(painter);
    return image;
}

// The slot of number index i: 9 pixels wide from x = 2, from y = 5 to one above the bottom.
QRect Slot(int i, int height) {
    return QRect(QPoint(i * 9 + 2, 5), QPoint(i * 9 + 10, height - 2));
}

// A mouse event for the part of the panel that took the press (it keeps the mouse until
// the release).
void Send(QWidget& target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
          QPoint global) {
    const QPointF local = target.mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
}

} // namespace

class Form2Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void width_data();
    void width();
    void position_data();
    void position();
    void glyphs_data();
    void glyphs();
    void noSelectionShowsTheEmptyPanel();
    void captionStrip();
    void blendsOverItsParent();
    void drag_data();
    void drag();
};

void Form2Test::width_data() {
    QTest::addColumn<int>("gameSize"); // -1: no board yet
    QTest::addColumn<int>("width");
    QTest::newRow("no board") << -1 << 250;
    QTest::newRow("2 x 4") << 0 << 77;
    QTest::newRow("3 x 3") << 1 << 86;
    QTest::newRow("5 x 5") << 7 << 230;
}

void Form2Test::width() {
    QFETCH(int, gameSize);
    QFETCH(int, width);
    FakeHost host;
    TGame game(host);
    if (gameSize >= 0) LoadBoard(game, gameSize, {});
    QWidget parent;
    TForm2 form(game, QPoint(20, 20), &parent);
    QCOMPARE(form.size(), QSize(width, 16));
    QCOMPARE(form.parentWidget(), &parent);
    // The caption strip spans the panel's top and follows its width once it shows.
    parent.resize(300, 200);
    parent.show();
    QCOMPARE(form.ZepCaption1->geometry(), QRect(0, 0, width, 5));
    form.resize(9 * 12 + 5, form.height());
    QCOMPARE(form.ZepCaption1->geometry(), QRect(0, 0, 113, 5));
    QCOMPARE(form.toolTip(), QStringLiteral("dieses Panel können Sie mit der Maus verschieben."));
}

void Form2Test::position_data() {
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("default") << QPoint(20, 20);
    QTest::newRow("moved") << QPoint(130, 45);
    QTest::newRow("corner") << QPoint(0, 0);
}

void Form2Test::position() {
    QFETCH(QPoint, pos);
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {});
    QWidget parent;
    TForm2 form(game, pos, &parent);
    QCOMPARE(form.pos(), pos);
}

void Form2Test::glyphs_data() {
    QTest::addColumn<bool>("showPossibilities");
    QTest::addColumn<QPoint>("selected");
    QTest::addColumn<uint>("shown"); // bit i: the glyph of i + 1
    QTest::addColumn<QColor>("colour");
    // Cell (2, 0) has the candidates 3, 4, 9 and the marks 2, 5, 16 ("G"); cell (0, 0)
    // holds a number, no candidates and the mark 7.
    QTest::newRow("marks") << false << QPoint(2, 0) << ((1u << 1) | (1u << 4) | (1u << 15)) << Red;
    QTest::newRow("candidates") << true << QPoint(2, 0) << ((1u << 2) | (1u << 3) | (1u << 8)) << Green;
    QTest::newRow("filled cell, marks") << false << QPoint(0, 0) << (1u << 6) << Red;
    QTest::newRow("filled cell, candidates") << true << QPoint(0, 0) << 0u << Green;
}

void Form2Test::glyphs() {
    QFETCH(bool, showPossibilities);
    QFETCH(QPoint, selected);
    QFETCH(uint, shown);
    QFETCH(QColor, colour);
    FakeHost host;
    TGame game(host);
    // "4 x 4": 16 numbers, the last one "G". The first row holds every number but 3, 4
    // and 9, which are left to the empty cells of the first box.
    TSavedGame board = BoardRecord(5, {"1...25678ABCDEFG"});
    board.Cells[0][2].Marks = BoolsOf(16, (1u << 1) | (1u << 4) | (1u << 15));
    board.Cells[0][0].Marks = BoolsOf(16, 1u << 6);
    game.ApplySavedGame(board);
    QCOMPARE(game.Cells()[0][2].Candidates.Bits(), (1u << 2) | (1u << 3) | (1u << 8));
    game.SelectCell(selected.x(), selected.y());
    game.SetShowPossibilities(showPossibilities);
    QWidget parent;
    TForm2 form(game, QPoint(20, 20), &parent);
    QCOMPARE(form.width(), 16 * 9 + 5);
    const QImage img = Paint(form);
    const QColor other = showPossibilities ? Red : Green;
    QCOMPARE(CountColour(img, img.rect(), other), 0);
    for (int i = 0; i < 16; ++i) {
        const QRect slot = Slot(i, 16);
        const QString where = QStringLiteral("slot %1").arg(i);
        if (shown & (1u << i)) {
            QVERIFY2(CountColour(img, slot, colour) > 0, qPrintable(where));
        } else {
            // A missing number leaves its slot empty.
            const QRect inner = slot.intersected(QRect(1, 5, form.width() - 2, 10));
            QVERIFY2(CountColour(img, inner, Background) == inner.width() * inner.height(),
                     qPrintable(where));
        }
    }
}

void Form2Test::noSelectionShowsTheEmptyPanel() {
    FakeHost host;
    TGame game(host);
    TSavedGame board = BoardRecord(1, {});
    board.Cells[0][0].Marks = BoolsOf(9, 0x1FF);
    game.ApplySavedGame(board);
    game.SelectCell(-1, -1);
    QWidget parent;
    TForm2 form(game, QPoint(20, 20), &parent);
    const QImage img = Paint(form);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 86; ++x) {
            const bool edge = x == 0 || y == 0 || x == 85 || y == 15;
            QCOMPARE(img.pixelColor(x, y), edge ? Black : Background);
        }
}

void Form2Test::captionStrip() {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {});
    game.SelectCell(-1, -1);
    QWidget parent;
    TForm2 form(game, QPoint(20, 20), &parent);
    form.graphicsEffect()->setEnabled(false);
    QImage img(form.size(), QImage::Format_RGB32);
    form.render(&img);
    // The strip's outline on rows 0 and 4 and at both ends, its gradient between them.
    for (int x = 0; x < 86; ++x) {
        QCOMPARE(img.pixelColor(x, 0), CaptionBorder);
        QCOMPARE(img.pixelColor(x, 4), CaptionBorder);
    }
    for (int y = 1; y < 4; ++y) {
        QCOMPARE(img.pixelColor(0, y), CaptionBorder);
        QCOMPARE(img.pixelColor(85, y), CaptionBorder);
        QVERIFY(img.pixelColor(1, y) != Background);
        QVERIFY(img.pixelColor(1, y) != CaptionBorder);
    }
    // Below the strip the panel's own outline and background.
    QCOMPARE(img.pixelColor(0, 10), Black);
    QCOMPARE(img.pixelColor(85, 10), Black);
    QCOMPARE(img.pixelColor(40, 15), Black);
    QCOMPARE(img.pixelColor(40, 10), Background);
    // No title button shows on the panel.
    for (int kind = TSymbol::skClose; kind <= TSymbol::skInfo; ++kind)
        QVERIFY(!form.ZepCaption1->Symbol(static_cast<TSymbol::TSymbolKind>(kind))->isVisible());
}

void Form2Test::blendsOverItsParent() {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 7, {});
    game.SelectCell(-1, -1);
    QWidget parent;
    parent.resize(300, 200);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    parent.setPalette(palette);
    TForm2 form(game, QPoint(20, 20), &parent);
    parent.show();
    QImage img(parent.size(), QImage::Format_RGB32);
    parent.render(&img);
    // A new game with a smaller board narrows the visible panel.
    LoadBoard(game, 1, {});
    form.resize(86, 16);
    parent.render(&img);

    // 192 at 150 of 255 over white: 192 * 150 / 255 + 255 * 105 / 255 = 217.9.
    auto near = [](const QColor& c, int r, int g, int b) {
        return qAbs(c.red() - r) <= 2 && qAbs(c.green() - g) <= 2 && qAbs(c.blue() - b) <= 2;
    };
    QVERIFY2(near(img.pixelColor(20 + 40, 20 + 10), 218, 218, 218),
             qPrintable(img.pixelColor(60, 30).name()));
    QVERIFY2(near(img.pixelColor(20, 20 + 10), 105, 105, 105), qPrintable(img.pixelColor(20, 30).name()));
    QCOMPARE(img.pixelColor(19, 30), QColor(255, 255, 255));
    QCOMPARE(img.pixelColor(20 + 86, 30), QColor(255, 255, 255));
    // The caption strip is blended too, and drawn whole at the new width: its outline
    // (0, 64, 128) on rows 0 and 4, the same gradient on rows 1 to 3.
    for (int x = 20; x < 20 + 86; ++x) {
        QVERIFY2(near(img.pixelColor(x, 20), 105, 143, 180), qPrintable(QString::number(x)));
        QVERIFY2(near(img.pixelColor(x, 24), 105, 143, 180), qPrintable(QString::number(x)));
        QCOMPARE(img.pixelColor(x, 22), img.pixelColor(x, 21));
        QCOMPARE(img.pixelColor(x, 23), img.pixelColor(x, 21));
    }
}

void Form2Test::drag_data() {
    QTest::addColumn<QPoint>("press"); // in the panel
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("pos"); // afterwards, in the parent
    QTest::newRow("client area") << QPoint(40, 10) << int(Qt::LeftButton) << QPoint(35, 50) << QPoint(55, 70);
    QTest::newRow("client area, back and up")
        << QPoint(3, 14) << int(Qt::LeftButton) << QPoint(-15, -12) << QPoint(5, 8);
    QTest::newRow("caption strip") << QPoint(40, 2) << int(Qt::LeftButton) << QPoint(100, 7)
                                   << QPoint(120, 27);
    QTest::newRow("caption strip, right button")
        << QPoint(40, 2) << int(Qt::RightButton) << QPoint(10, 10) << QPoint(30, 30);
    QTest::newRow("client area, right button")
        << QPoint(40, 10) << int(Qt::RightButton) << QPoint(35, 50) << QPoint(20, 20);
    // The pointer stays inside the parent, as the system's move loop keeps it there:
    // pressed at x 60 of the parent, it stops at 399.
    QTest::newRow("pushed out on the right")
        << QPoint(40, 10) << int(Qt::LeftButton) << QPoint(900, 0) << QPoint(20 + 339, 20);
    QTest::newRow("pushed out at the top")
        << QPoint(40, 10) << int(Qt::LeftButton) << QPoint(0, -500) << QPoint(20, -10);
}

void Form2Test::drag() {
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(QPoint, by);
    QFETCH(QPoint, pos);
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {});
    QWidget parent;
    parent.resize(400, 300);
    TForm2 form(game, QPoint(20, 20), &parent);
    QCOMPARE(form.pos(), QPoint(20, 20));
    const auto mouse = static_cast<Qt::MouseButton>(button);
    const QPoint start = form.mapToGlobal(press);
    QWidget* target = form.childAt(press);
    if (!target) target = &form;
    Send(*target, QEvent::MouseButtonPress, mouse, mouse, start);
    Send(*target, QEvent::MouseMove, Qt::NoButton, mouse, start + by / 2);
    Send(*target, QEvent::MouseMove, Qt::NoButton, mouse, start + by);
    QCOMPARE(form.pos(), pos);
    Send(*target, QEvent::MouseButtonRelease, mouse, Qt::NoButton, start + by);
    // After the release the panel stays where it was left.
    Send(*target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, start + by + QPoint(20, 20));
    QCOMPARE(form.pos(), pos);
}

QTEST_MAIN(Form2Test)
#include "Form2Test.moc"
