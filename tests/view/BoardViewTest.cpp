// SPDX-License-Identifier: GPL-3.0-or-later
// The board's layout, its pixels and its mouse handling.
#include "view/BoardView.h"
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"
#include "view/BoardGeometry.h"

#include "ViewPixels.h"
#include <QSignalSpy>

#include <QtTest>

using namespace sudoku;
using sudoku::test::BoardRecord;
using sudoku::test::BoolsOf;
using sudoku::test::CountColour;
using sudoku::test::FakeHost;
using sudoku::test::LoadBoard;

namespace {

QColor Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

} // namespace

class BoardViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void growingLessThanAGridMovesOnly();
    void smallGlyphGeometry_data();
    void smallGlyphGeometry();
    void gridWhileGenerating();
    void boxPatternAndLines();
    void cellBackgrounds_data();
    void cellBackgrounds();
    void selectionFrameOnAGivenCell();
    void numbersAndSmallGlyphs();
    void mouse();
};

void BoardViewTest::layout_data() {
    QTest::addColumn<int>("gameSize");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<QRect>("bounds");
    // Client 454 x 404, toolbar 24, number panel 32, status bar 19.
    QTest::newRow("3 x 3") << 1 << 454 << 404 << 49 << 35 << QRect(1, 26, 451, 325);
    QTest::newRow("2 x 4") << 0 << 454 << 404 << 55 << 39 << QRect(2, 27, 450, 322);
    QTest::newRow("5 x 5") << 7 << 454 << 404 << 17 << 12 << QRect(9, 33, 435, 310);
    // An odd leftover puts the extra pixel at the right and the bottom.
    QTest::newRow("odd leftover") << 1 << 455 << 405 << 49 << 35 << QRect(2, 26, 451, 325);
}

void BoardViewTest::layout() {
    QFETCH(int, gameSize);
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(QRect, bounds);
    const int g = Shapes[gameSize].BoxHeight * Shapes[gameSize].BoxWidth;
    const TBoardLayout l = LayoutBoard(g, clientWidth, clientHeight, 24, 32, 19);
    QCOMPARE(l.CellWidth, cellWidth);
    QCOMPARE(l.CellHeight, cellHeight);
    QCOMPARE(QRect(l.Bounds.Left, l.Bounds.Top, l.Bounds.Width(), l.Bounds.Height()), bounds);
}

void BoardViewTest::growingLessThanAGridMovesOnly() {
    const TBoardLayout a = LayoutBoard(9, 454, 404, 24, 32, 19);
    const TBoardLayout b = LayoutBoard(9, 454 + 4, 404 + 4, 24, 32, 19);
    QCOMPARE(b.CellWidth, a.CellWidth);
    QCOMPARE(b.CellHeight, a.CellHeight);
    QCOMPARE(b.Bounds.Left, a.Bounds.Left + 2);
    QCOMPARE(b.Bounds.Top, a.Bounds.Top + 2);
}

void BoardViewTest::smallGlyphGeometry_data() {
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<int>("perRow");
    QTest::newRow("8") << 8 << 3;
    QTest::newRow("9") << 9 << 3;
    QTest::newRow("10") << 10 << 4;
    QTest::newRow("12") << 12 << 4;
    QTest::newRow("15") << 15 << 4;
    QTest::newRow("16") << 16 << 4;
    QTest::newRow("20") << 20 << 5;
    QTest::newRow("25") << 25 << 5;
}

void BoardViewTest::smallGlyphGeometry() {
    QFETCH(int, gridSize);
    QFETCH(int, perRow);
    QCOMPARE(MarksPerRow(gridSize), perRow);
    // Font sizes by cell height: 29 and 30 on either side of the floating panel, 41 for Tahoma.
    QCOMPARE(SmallFontSize(29), 5);
    QCOMPARE(SmallFontSize(30), 6);
    QCOMPARE(SmallFontSize(41), 8);
    QCOMPARE(NumberFontSize(35), 21);
    // 49 x 35 cells on a "3 x 3" board: glyphs 16.3333 wide, 11.6667 high.
    const TRectI first = SmallGlyphRect(0, 0, 0, 49, 35, 9);
    QCOMPARE(first, (TRectI{7, 6, 23, 18}));
    const TRectI ninth = SmallGlyphRect(1, 1, 8, 49, 35, 9);
    QCOMPARE(ninth, (TRectI{49 + 7 + 33, 35 + 6 + 23, 49 + 7 + 33 + 16, 35 + 6 + 23 + 12}));
}

void BoardViewTest::gridWhileGenerating() {
    FakeHost host;
    TGame game(host);
    TBoardView view(game);
    view.resize(451, 325);
    const TRectI inner = InnerRect(0, 0, 49, 35);
    const int cellPixels = inner.Width() * inner.Height();
    // No numbers and no selection while generating: the first cell, selected from the start
    // and the first one the generator fills, stays plain white every time the window gets
    // to paint meanwhile.
    int paints = 0;
    int plainPaints = 0;
    host.OnPendingEvents = [&] {
        if (!game.Generating()) return;
        view.PBPaintBuffer();
        ++paints;
        if (CountColour(view.Buffer(), inner, Rgb(255, 255, 255)) == cellPixels) ++plainPaints;
    };
    game.SetSeed(3);
    game.M_NewClick(1, 0);
    QVERIFY(paints > 9);
    QCOMPARE(plainPaints, paints);
    QVERIFY(!game.Generating());
    QCOMPARE(game.Selected(), (TPoint{0, 0}));
    view.PBPaintBuffer();
    QVERIFY(CountColour(view.Buffer(), inner, Rgb(255, 255, 255)) < cellPixels);
}

void BoardViewTest::boxPatternAndLines() {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 0, {}); // "2 x 4": four box rows, two box columns
    game.SelectCell(-1, -1);
    TBoardView view(game);
    view.resize(8 * 20 + 10, 8 * 15 + 10);
    view.PBPaintBuffer();
    const QImage& img = view.Buffer();
    QCOMPARE(img.pixelColor(0, 0), Rgb(255, 255, 255));              // margin
    QCOMPARE(img.pixelColor(7 + 2, 7 + 2), Rgb(255, 255, 255));      // box (0, 0) white
    QCOMPARE(img.pixelColor(4 * 20 + 9, 7 + 2), Rgb(255, 255, 205)); // box column 1, row 0 tinted
    QCOMPARE(img.pixelColor(9, 2 * 15 + 9), Rgb(255, 255, 205));     // box column 0, row 1 tinted
    QCOMPARE(img.pixelColor(4 * 20 + 9, 2 * 15 + 9), Rgb(255, 255, 255));
    // Black horizontal lines every two rows (five), vertical every four columns (three).
    int horizontal = 0;
    for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(12, y) == Rgb(0, 0, 0)) ++horizontal;
    int vertical = 0;
    for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, 12) == Rgb(0, 0, 0)) ++vertical;
    QCOMPARE(horizontal, 5);
    QCOMPARE(vertical, 3);
    QCOMPARE(img.pixelColor(12, 15 + 5), Rgb(192, 192, 192)); // cell line
    QCOMPARE(img.pixelColor(12, 2 * 15 + 5), Rgb(0, 0, 0));   // box line
    // Lines leave out their end point.
    QCOMPARE(img.pixelColor(8 * 20 + 5, 5 + 3), Rgb(0, 0, 0)); // the last vertical line itself
    QCOMPARE(img.pixelColor(8 * 20 + 5, 8 * 15 + 5), Rgb(255, 255, 255));
}

void BoardViewTest::cellBackgrounds_data() {
    QTest::addColumn<bool>("deadEnd");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("plain") << false << false << false << Rgb(255, 255, 255);
    QTest::newRow("dead end") << true << false << false << Rgb(255, 128, 128);
    QTest::newRow("grouped") << false << true << false << Rgb(255, 255, 128);
    QTest::newRow("grouped dead end") << true << true << false << Rgb(255, 255, 128);
    QTest::newRow("selected") << false << false << true << Rgb(255, 255, 0);
    QTest::newRow("selected and grouped") << false << true << true << Rgb(255, 255, 0);
    QTest::newRow("selected dead end") << true << true << true << Rgb(255, 128, 128);
}

void BoardViewTest::cellBackgrounds() {
    QFETCH(bool, deadEnd);
    QFETCH(bool, grouped);
    QFETCH(bool, selected);
    QFETCH(QColor, colour);
    FakeHost host;
    TGame game(host);
    // Cell (0, 6) has nothing left when the dead end is wanted.
    LoadBoard(game, 1,
              deadEnd ? std::vector<std::string>{"123456...", ".......9.", "......7..", "......8.."}
                      : std::vector<std::string>{});
    if (grouped) {
        // A Ctrl-click elsewhere puts the cell selected so far into the group.
        game.SelectCell(6, 0);
        game.PressOnBoard({0, 8}, true, false);
    }
    game.SelectCell(selected ? 6 : -1, selected ? 0 : -1);
    TBoardView view(game);
    view.resize(451, 325);
    view.PBPaintBuffer();
    // A point inside the cell, clear of the frame and of the small glyphs' raster centres.
    const TRectI inner = InnerRect(6, 0, 49, 35);
    QCOMPARE(view.Buffer().pixelColor(inner.Left + 3, inner.Bottom - 4), colour);
}

void BoardViewTest::selectionFrameOnAGivenCell() {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {"...5"}, true); // a given 5 in box column 1: tinted
    game.SelectCell(3, 0);
    TBoardView view(game);
    view.resize(451, 325);
    view.PBPaintBuffer();
    const QImage& img = view.Buffer();
    const TRectI inner = InnerRect(3, 0, 49, 35);
    // The given cell keeps its tint; only the frame shows the selection.
    QCOMPARE(img.pixelColor(inner.Left + 3, inner.Bottom - 4), Rgb(255, 255, 205));
    const QColor frame(0, 64, 128);
    QCOMPARE(img.pixelColor(inner.Left - 1, inner.Top + 10), frame); // over the left line
    QCOMPARE(img.pixelColor(inner.Left, inner.Top + 10), frame);
    QCOMPARE(img.pixelColor(inner.Left + 1, inner.Top + 10), Rgb(255, 255, 205));
    QCOMPARE(img.pixelColor(inner.Right, inner.Top + 10), frame); // over the right line
    QCOMPARE(img.pixelColor(inner.Right - 1, inner.Top + 10), frame);
    QCOMPARE(img.pixelColor(inner.Right - 2, inner.Top + 10), Rgb(255, 255, 205));
    QCOMPARE(img.pixelColor(inner.Left + 10, inner.Top - 1), frame);
    QCOMPARE(img.pixelColor(inner.Left + 10, inner.Bottom), frame);
    QCOMPARE(img.pixelColor(inner.Right + 1, inner.Top + 10), Rgb(255, 255, 205)); // next cell untouched
    QVERIFY(CountColour(img, inner, Rgb(0, 0, 0)) > 10);                           // the given 5 in black
}

void BoardViewTest::numbersAndSmallGlyphs() {
    FakeHost host;
    TGame game(host);
    TSavedGame board = BoardRecord(7, {"5AP"}); // "5 x 5": letters for 10 and 25
    board.Cells[0][0].Given = true;
    board.Cells[0][1].Entered = true;
    board.Cells[0][2].Entered = true;
    board.Cells[0][2].Marks = BoolsOf(25, 1u << 3); // a filled cell never shows its marks
    board.Cells[5][5].Marks = BoolsOf(25, 1u << 0);
    game.ApplySavedGame(board);
    game.SelectCell(-1, -1);
    TBoardView view(game);
    view.resize(25 * 60 + 10, 25 * 60 + 10);
    view.PBPaintBuffer();
    const QImage& img = view.Buffer();
    auto inner = [](int c, int r) { return InnerRect(c, r, 60, 60); };
    QVERIFY(CountColour(img, inner(0, 0), Rgb(0, 0, 0)) > 20);
    QVERIFY(CountColour(img, inner(1, 0), Rgb(0, 0, 255)) > 20);
    QCOMPARE(CountColour(img, inner(2, 0), Rgb(255, 0, 0)), 0);
    QVERIFY(CountColour(img, inner(5, 5), Rgb(255, 0, 0)) > 5);
    QCOMPARE(CountColour(img, inner(6, 6), Rgb(255, 0, 0)), 0);
    QCOMPARE(CountColour(img, inner(6, 6), Rgb(0, 128, 0)), 0);
    // The "A" and the "P" differ in shape: their pixel patterns are not the same.
    QVERIFY(img.copy(inner(1, 0).Left, 6, 59, 59) != img.copy(inner(2, 0).Left, 6, 59, 59));

    game.SetShowPossibilities(true);
    view.PBPaintBuffer();
    QCOMPARE(CountColour(img, inner(5, 5), Rgb(255, 0, 0)), 0);
    QVERIFY(CountColour(view.Buffer(), inner(6, 6), Rgb(0, 128, 0)) > 20);
    QCOMPARE(CountColour(view.Buffer(), inner(2, 0), Rgb(0, 128, 0)), 0);
}

void BoardViewTest::mouse() {
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {"1"});
    TBoardView view(game);
    view.resize(451, 325);
    // The margin left of the grid counts as column 0. The view leaves its repaint to the
    // game's report of the change.
    const int repaints = host.BoardInvalidations;
    view.PBMouseDown(Qt::LeftButton, Qt::NoModifier, 2, 5 + 35 * 2 + 3);
    QCOMPARE(game.Selected(), (TPoint{0, 2}));
    QVERIFY(host.BoardInvalidations > repaints);
    // Ctrl-click: the cell selected so far joins the group, the clicked one is selected.
    view.PBMouseDown(Qt::LeftButton, Qt::ControlModifier, 5 + 49 * 4 + 1, 5 + 35 * 4 + 1);
    QVERIFY(game.Cells()[2][0].Grouped);
    QCOMPARE(game.Selected(), (TPoint{4, 4}));
    // Ctrl-clicking the selected cell itself puts it in, a second time takes it out.
    view.PBMouseDown(Qt::LeftButton, Qt::ControlModifier, 5 + 49 * 4 + 1, 5 + 35 * 4 + 1);
    QVERIFY(game.Cells()[4][4].Grouped);
    view.PBMouseDown(Qt::LeftButton, Qt::ControlModifier, 5 + 49 * 4 + 1, 5 + 35 * 4 + 1);
    QVERIFY(!game.Cells()[4][4].Grouped);
    // A plain click dissolves the group; a filled cell never joins one.
    view.PBMouseDown(Qt::LeftButton, Qt::NoModifier, 6, 6);
    QVERIFY(!game.Cells()[2][0].Grouped);
    view.PBMouseDown(Qt::LeftButton, Qt::ControlModifier, 60, 6);
    QVERIFY(!game.Cells()[0][0].Grouped);
    QCOMPARE(game.Selected(), (TPoint{1, 0}));
    view.PBMouseDown(Qt::LeftButton, Qt::ControlModifier, 100, 100);
    QVERIFY(game.Cells()[0][1].Grouped);
    // The right button makes numbers values until it is released.
    view.PBMouseDown(Qt::RightButton, Qt::NoModifier, 100, 100);
    QVERIFY(test::TGameProbe::RightButtonDown(game));
    QVERIFY(!game.Cells()[0][1].Grouped);
    view.PBMouseUp();
    QVERIFY(!test::TGameProbe::RightButtonDown(game));
    // Right of the grid: the selection stays.
    const TPoint before = game.Selected();
    host.CopyAvailable = false;
    view.PBMouseDown(Qt::LeftButton, Qt::NoModifier, 449, 100);
    QCOMPARE(game.Selected(), before);
    QCOMPARE(before, (TPoint{1, 2}));
    QVERIFY(host.CopyAvailable); // the selection was re-applied and reported
}

QTEST_MAIN(BoardViewTest)
#include "BoardViewTest.moc"
