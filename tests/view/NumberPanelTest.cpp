// SPDX-License-Identifier: GPL-3.0-or-later
// The number panel: strip geometry and hit test, its pixels, the press frame, and what
// clicks do to the selected cell and the grouped cells.
#include "view/NumberPanel.h"
#include "BoardText.h"
#include "FakeHost.h"

#include "ViewPixels.h"

#include <QtTest>

#include <algorithm>
#include <vector>

using namespace sudoku;
using sudoku::test::BoardRecord;
using sudoku::test::BoolsOf;
using sudoku::test::CountColour;
using sudoku::test::FakeHost;
using sudoku::test::LoadBoard;
using sudoku::test::Render;

namespace {

const QColor White(255, 255, 255);
const QColor StripBackground(255, 255, 200);
const QColor ActiveRow(255, 255, 125);
const QColor Line(128, 128, 64);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The shape of whatever is not background in a rectangle, as a mask.
QImage Shape(const QImage& image, const QRect& r, const QColor& background) {
    QImage mask(r.size(), QImage::Format_Mono);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            mask.setPixel(x, y, image.pixelColor(r.left() + x, r.top() + y) != background ? 1 : 0);
    return mask;
}

// A real mouse event through the widget, as the window system would deliver it.
void Send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
          QPoint local) {
    QMouseEvent event(type, QPointF(local), widget.mapToGlobal(QPointF(local)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void Click(QWidget& widget, Qt::MouseButton button, QPoint press, QPoint release) {
    Send(widget, QEvent::MouseButtonPress, button, button, press);
    Send(widget, QEvent::MouseMove, Qt::NoButton, button, release);
    Send(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, release);
}

// "3 x 3" at a panel width of 454: buttons 48 wide from x = 11, rows split at y = 16.
QPoint Upper(int column) {
    return {11 + column * 48 + 24, 8};
}
QPoint Lower(int column) {
    return {11 + column * 48 + 24, 24};
}

// A solved "3 x 3" board; its first row starts with the given 1 and the player's 2 of the
// clicks' board.
const std::vector<std::string> Solved{"123456789", "456789123", "789123456", "214365897", "365897214",
                                      "897214365", "531642978", "642978531", "978531642"};

// The clicks' board: the given 1 at (0, 0), the player's 2 at (1, 0), the empty cell
// (2, 0) with the mark 1 and the empty cell (4, 4) with the mark 9 in the group; (2, 0)
// selected. With finished, every other cell holds its number of the solved board, and the
// player fills (2, 0) and (4, 4) last, which ends the game.
void SetUpClicks(TGame& game, bool finished) {
    std::vector<std::string> rows{"12"};
    if (finished) {
        rows = Solved;
        rows[0][2] = '.';
        rows[4][4] = '.';
    }
    TSavedGame board = BoardRecord(1, rows);
    board.Cells[0][0].Given = true;
    board.Cells[0][1].Entered = true;
    board.Cells[0][2].Marks = BoolsOf(9, 1u << 0);
    board.Cells[4][4].Marks = BoolsOf(9, 1u << 8);
    game.ApplySavedGame(board);
    // A Ctrl-click on (2, 0) puts (4, 4), selected so far, into the group.
    game.SelectCell(4, 4);
    game.PressOnBoard({2, 0}, true, false);
    if (finished) {
        game.EnterNumber(3, true);
        game.SelectCell(4, 4);
        game.EnterNumber(9, true);
        game.SelectCell(2, 0);
    }
}

} // namespace

class NumberPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void geometry_data();
    void geometry();
    void hitTest_data();
    void hitTest();
    void strip_data();
    void strip();
    void nothingToDrawWithoutRoom_data();
    void nothingToDrawWithoutRoom();
    void pressFrame_data();
    void pressFrame();
    void clicks_data();
    void clicks();
    void clicksWhileGenerating_data();
    void clicksWhileGenerating();
};

void NumberPanelTest::geometry_data() {
    QTest::addColumn<int>("gameSize");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("stripLeft");
    QTest::newRow("3 x 3 at 454") << 1 << 454 << 48 << 11;
    QTest::newRow("5 x 5 at 454") << 7 << 454 << 17 << 14;
    QTest::newRow("2 x 4 at 454") << 0 << 454 << 54 << 11;
    // 436 / 8 = 54.5 rounds to the even 54.
    QTest::newRow("2 x 4 at 456") << 0 << 456 << 54 << 12;
    // 426 / 12 = 35.5 rounds to the even 36.
    QTest::newRow("3 x 4 at 446") << 3 << 446 << 36 << 7;
}

void NumberPanelTest::geometry() {
    QFETCH(int, gameSize);
    QFETCH(int, width);
    QFETCH(int, buttonWidth);
    QFETCH(int, stripLeft);
    const int g = Shapes[gameSize].BoxHeight * Shapes[gameSize].BoxWidth;
    const TNumberStrip strip = NumberStrip(g, width);
    QCOMPARE(strip.ButtonWidth, buttonWidth);
    QCOMPARE(strip.StripLeft, stripLeft);
    QCOMPARE(strip.Right(), stripLeft + g * buttonWidth);

    FakeHost host;
    TGame game(host);
    LoadBoard(game, gameSize, {});
    TNumberPanel panel(game);
    panel.resize(width, 32);
    QCOMPARE(panel.Strip().ButtonWidth, buttonWidth);
    QCOMPARE(panel.objectName(), QStringLiteral("P_Zahlen"));
}

void NumberPanelTest::hitTest_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("hit"); // (column, half)
    QTest::newRow("first button, upper") << QPoint(11, 1) << QPoint(0, 1);
    QTest::newRow("first button, lower") << QPoint(58, 17) << QPoint(0, 2);
    QTest::newRow("second button") << QPoint(59, 15) << QPoint(1, 1);
    QTest::newRow("last button, bottom row") << QPoint(11 + 8 * 48, 31) << QPoint(8, 2);
    QTest::newRow("left of the strip") << QPoint(10, 8) << QPoint(-1, 1);
    QTest::newRow("right of the strip") << QPoint(11 + 9 * 48, 8) << QPoint(9, 1);
    QTest::newRow("far right") << QPoint(11 + 12 * 48, 24) << QPoint(12, 2);
    QTest::newRow("middle line") << QPoint(100, 16) << QPoint(1, -1);
    QTest::newRow("top edge") << QPoint(100, 0) << QPoint(1, -1);
    QTest::newRow("above") << QPoint(100, -7) << QPoint(1, -1);
    QTest::newRow("below") << QPoint(100, 32) << QPoint(1, -1);
}

void NumberPanelTest::hitTest() {
    QFETCH(QPoint, point);
    QFETCH(QPoint, hit);
    const TPoint got = NumberHitTest(NumberStrip(9, 454), 32, point.x(), point.y());
    QCOMPARE(QPoint(got.X, got.Y), hit);
}

void NumberPanelTest::strip_data() {
    QTest::addColumn<int>("gameSize");
    QTest::addColumn<bool>("valueActive");
    QTest::newRow("3 x 3, marks active") << 1 << false;
    QTest::newRow("3 x 3, values active") << 1 << true;
    QTest::newRow("5 x 5, marks active") << 7 << false;
    QTest::newRow("2 x 4, values active") << 0 << true;
}

void NumberPanelTest::strip() {
    QFETCH(int, gameSize);
    QFETCH(bool, valueActive);
    FakeHost host;
    TGame game(host);
    LoadBoard(game, gameSize, {});
    if (valueActive) game.ToggleValueActive();
    QCOMPARE(game.ValueActive(), valueActive);
    TNumberPanel panel(game);
    panel.resize(454, 32);
    const QImage img = Render(panel);
    const TNumberStrip s = panel.Strip();
    const int g = s.Count, bw = s.ButtonWidth, left = s.StripLeft, right = s.Right();
    const int h = 32, middle = 16;

    // White outside the strip, the outline one pixel right of the last button.
    for (int y = 0; y < h; ++y) {
        QCOMPARE(img.pixelColor(left - 1, y), White);
        QCOMPARE(img.pixelColor(left, y), Line);
        QCOMPARE(img.pixelColor(right, y), Line);
        QCOMPARE(img.pixelColor(right + 1, y), White);
    }
    QCOMPARE(CountColour(img, QRect(left, 0, right - left + 1, 1), Line), right - left + 1);
    QCOMPARE(CountColour(img, QRect(left, h - 1, right - left + 1, 1), Line), right - left + 1);
    QCOMPARE(CountColour(img, QRect(left, middle, right - left + 1, 1), Line), right - left + 1);

    const QColor upperRow = valueActive ? ActiveRow : StripBackground;
    const QColor lowerRow = valueActive ? StripBackground : ActiveRow;
    std::vector<QImage> shapes;
    for (int i = 0; i < g; ++i) {
        const int x = left + i * bw;
        QCOMPARE(img.pixelColor(x, 5), Line);
        QCOMPARE(img.pixelColor(x, 25), Line);
        QCOMPARE(img.pixelColor(x + 2, 1), upperRow);
        QCOMPARE(img.pixelColor(x + 2, h - 2), lowerRow);
        // The glyph of i + 1: blue above, red below, the same shape in both rows.
        const QRect upper(x + 1, 1, bw - 1, middle - 1);
        const QRect lower(x + 1, middle + 1, bw - 1, middle - 2);
        QVERIFY2(CountColour(img, upper, Blue) > 0, qPrintable(QStringLiteral("button %1").arg(i)));
        QCOMPARE(CountColour(img, upper, Red), 0);
        QVERIFY2(CountColour(img, lower, Red) > 0, qPrintable(QStringLiteral("button %1").arg(i)));
        QCOMPARE(CountColour(img, lower, Blue), 0);
        const QImage upperShape = Shape(img, upper.adjusted(0, 0, 0, -1), upperRow);
        QCOMPARE(Shape(img, lower, lowerRow), upperShape);
        for (int j = 0; j < i; ++j)
            QVERIFY2(upperShape != shapes[j],
                     qPrintable(QStringLiteral("buttons %1 and %2 look alike").arg(j).arg(i)));
        shapes.push_back(upperShape);
    }
}

void NumberPanelTest::nothingToDrawWithoutRoom_data() {
    QTest::addColumn<int>("gameSize"); // -1: no board yet
    QTest::addColumn<int>("width");
    QTest::newRow("no board") << -1 << 454;
    QTest::newRow("narrower than the buttons") << 7 << 30;
    QTest::newRow("narrower than the margins") << 1 << 12;
}

void NumberPanelTest::nothingToDrawWithoutRoom() {
    QFETCH(int, gameSize);
    QFETCH(int, width);
    FakeHost host;
    TGame game(host);
    if (gameSize >= 0) LoadBoard(game, gameSize, {});
    TNumberPanel panel(game);
    panel.resize(width, 32);
    const QImage img = Render(panel);
    QCOMPARE(CountColour(img, img.rect(), White), width * 32);
    // Clicks find no button and change nothing.
    Click(panel, Qt::LeftButton, {width / 2, 8}, {width / 2, 8});
    Click(panel, Qt::LeftButton, {width / 2, 24}, {width / 2, 24});
    QCOMPARE(panel.PressedButton, (TPoint{-1, -1}));
    if (gameSize >= 0) {
        QCOMPARE(game.Cells()[0][0].Value, -1);
        QCOMPARE(game.Cells()[0][0].Marks.Bits(), 0u);
    }
}

void NumberPanelTest::pressFrame_data() {
    QTest::addColumn<int>("half");
    QTest::addColumn<QRect>("frame"); // the outline's pixels, edges included
    // Button 3 spans x 155..202; the frame leaves out its line on the left.
    QTest::newRow("upper") << 1 << QRect(QPoint(156, 1), QPoint(202, 15));
    QTest::newRow("lower") << 2 << QRect(QPoint(156, 17), QPoint(202, 30));
}

void NumberPanelTest::pressFrame() {
    QFETCH(int, half);
    QFETCH(QRect, frame);
    FakeHost host;
    TGame game(host);
    LoadBoard(game, 1, {});
    TNumberPanel panel(game);
    panel.resize(454, 32);
    const QPoint on = half == 1 ? Upper(3) : Lower(3);
    const QPoint other = half == 1 ? Upper(4) : Lower(4);

    auto frameShows = [&](const QColor& colour) {
        const QImage img = Render(panel);
        const int edge = 2 * (frame.width() + frame.height()) - 4;
        const int onEdge =
            CountColour(img, QRect(frame.left(), frame.top(), frame.width(), 1), colour) +
            CountColour(img, QRect(frame.left(), frame.bottom(), frame.width(), 1), colour) +
            CountColour(img, QRect(frame.left(), frame.top() + 1, 1, frame.height() - 2), colour) +
            CountColour(img, QRect(frame.right(), frame.top() + 1, 1, frame.height() - 2), colour);
        return onEdge == edge;
    };
    auto noFrame = [&] {
        const QImage img = Render(panel);
        // Only the strip's own line colours remain around the button.
        return img.pixelColor(frame.left(), frame.center().y()) != Red &&
               img.pixelColor(frame.right(), frame.center().y()) != Red &&
               img.pixelColor(frame.center().x(), frame.top()) != Red &&
               img.pixelColor(frame.center().x(), frame.bottom()) != Red;
    };

    QVERIFY(noFrame());
    Send(panel, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, on);
    QCOMPARE(panel.PressedButton, (TPoint{3, half}));
    QVERIFY(frameShows(Red));
    // The frame leaves while the pointer is off the button and comes back with it.
    Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, other);
    QVERIFY(noFrame());
    Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, on + QPoint(5, 2));
    QVERIFY(frameShows(Red));
    // The release does not repaint: the frame stays until the pointer moves.
    Send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, on);
    QCOMPARE(panel.PressedButton, (TPoint{-1, -1}));
    QVERIFY(frameShows(Red));
    Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, on);
    QVERIFY(noFrame());
    // Leaving the panel takes the frame away too, even with the button still held.
    Send(panel, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, on);
    QVERIFY(frameShows(Red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&panel, &leave);
    QVERIFY(noFrame());
    QCOMPARE(panel.PressedButton, (TPoint{3, half}));
    // So does a resize of the window, which repaints the whole panel.
    Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, on);
    QVERIFY(frameShows(Red));
    panel.show();
    panel.resize(300, 32);
    QVERIFY(!panel.PressFrame());
    panel.resize(454, 32);
    QVERIFY(noFrame());
}

void NumberPanelTest::clicks_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("value");          // of the selected cell afterwards
    QTest::addColumn<uint>("selectedMarks"); // afterwards
    QTest::addColumn<uint>("groupedMarks");  // of the grouped cell afterwards

    const int left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
    const uint five = 1u << 4, all = 0x1FF;
    // The selected cell (2, 0) starts empty with the mark 1; the grouped cell (4, 4) empty
    // with the mark 9.
    QTest::newRow("left, upper row: value") << "plain" << left << Upper(4) << Upper(4) << 5 << 1u << 0x100u;
    QTest::newRow("left, lower row: mark")
        << "plain" << left << Lower(4) << Lower(4) << -1 << (1u | five) << (0x100u | five);
    QTest::newRow("left, mark off again") << "plain" << left << Lower(0) << Lower(0) << -1 << 0u << 0x101u;
    QTest::newRow("left, middle line: mark")
        << "plain" << left << Lower(4) << QPoint(Lower(4).x(), 16) << -1 << (1u | five) << (0x100u | five);
    QTest::newRow("left, top edge: mark")
        << "plain" << left << Upper(4) << QPoint(Upper(4).x(), 0) << -1 << (1u | five) << (0x100u | five);
    QTest::newRow("left, released above: mark")
        << "plain" << left << Upper(4) << QPoint(Upper(4).x(), -30) << -1 << (1u | five) << (0x100u | five);
    QTest::newRow("left, released below: mark")
        << "plain" << left << Upper(4) << QPoint(Upper(4).x(), 45) << -1 << (1u | five) << (0x100u | five);
    QTest::newRow("press on 3, release on 5") << "plain" << left << Upper(2) << Upper(4) << 5 << 1u << 0x100u;
    QTest::newRow("left of the strip")
        << "plain" << left << QPoint(5, 8) << QPoint(5, 8) << -1 << 1u << 0x100u;
    QTest::newRow("right of the strip")
        << "plain" << left << QPoint(448, 8) << QPoint(448, 8) << -1 << 1u << 0x100u;
    QTest::newRow("right, lower row: all marks")
        << "plain" << right << Lower(6) << Lower(6) << -1 << all << all;
    QTest::newRow("right, lower row beside the strip")
        << "plain" << right << QPoint(3, 24) << QPoint(3, 24) << -1 << all << all;
    QTest::newRow("right, upper row") << "plain" << right << Upper(6) << Upper(6) << -1 << 1u << 0x100u;
    QTest::newRow("right, middle line")
        << "plain" << right << Lower(6) << QPoint(Lower(6).x(), 16) << -1 << 1u << 0x100u;
    QTest::newRow("middle button, lower row")
        << "plain" << middle << Lower(6) << Lower(6) << -1 << 1u << 0x100u;
    // The game is over: the player's last numbers, 3 at (2, 0) and 9 in the grouped cell,
    // keep their marks, and no click changes a thing.
    QTest::newRow("finished, left") << "finished" << left << Upper(4) << Upper(4) << 3 << 1u << 0x100u;
    QTest::newRow("finished, right") << "finished" << right << Lower(4) << Lower(4) << 3 << 1u << 0x100u;
    QTest::newRow("no selection, left") << "none" << left << Lower(4) << Lower(4) << -1 << 1u << 0x100u;
    QTest::newRow("no selection, right") << "none" << right << Lower(4) << Lower(4) << -1 << 1u << 0x100u;
    // The given 1 at (0, 0) is selected instead.
    QTest::newRow("given cell, left") << "given" << left << Lower(4) << Lower(4) << 1 << 0u << 0x100u;
    // The player's 2 at (1, 0) is selected instead: only the grouped cell gets the mark.
    QTest::newRow("filled cell, left lower")
        << "filled" << left << Lower(4) << Lower(4) << 2 << 0u << (0x100u | five);
    QTest::newRow("filled cell, right lower")
        << "filled" << right << Lower(4) << Lower(4) << 2 << 0u << 0x100u;
}

void NumberPanelTest::clicks() {
    QFETCH(QString, state);
    QFETCH(int, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, value);
    QFETCH(uint, selectedMarks);
    QFETCH(uint, groupedMarks);

    FakeHost host;
    TGame game(host);
    const bool finished = state == "finished";
    SetUpClicks(game, finished);
    QCOMPARE(game.Finished(), finished);
    QVERIFY(game.Cells()[4][4].Grouped);
    TPoint selected{2, 0};
    if (state == "none")
        selected = {-1, -1};
    else if (state == "given")
        selected = {0, 0};
    else if (state == "filled")
        selected = {1, 0};
    game.SelectCell(selected.X, selected.Y);

    TNumberPanel panel(game);
    panel.resize(454, 32);
    const int invalidations = host.BoardInvalidations;
    host.Progress = -1;
    host.Reports.clear();
    Click(panel, static_cast<Qt::MouseButton>(button), press, release);

    const TCell& target = game.Cells()[selected.Y < 0 ? 0 : selected.Y][selected.X < 0 ? 2 : selected.X];
    QCOMPARE(target.Value, value);
    QCOMPARE(target.Marks.Bits(), selectedMarks);
    QCOMPARE(game.Cells()[4][4].Marks.Bits(), groupedMarks);
    QCOMPARE(game.Cells()[4][4].Value, finished ? 9 : -1);
    QCOMPARE(panel.PressedButton, (TPoint{-1, -1}));
    QCOMPARE(game.Selected(), selected);
    // Whatever the click did, the board is repainted, the progress shown, and the
    // selection re-applied: copy is offered exactly for an empty, non-given selected cell.
    QCOMPARE(host.Progress, game.CountFilled());
    QVERIFY(host.BoardInvalidations > invalidations);
    QVERIFY(std::any_of(host.Reports.begin(), host.Reports.end(),
                        [](TChanges changes) { return changes.Has(TChange::Selection); }));
    QCOMPARE(host.CopyAvailable, selected.X >= 0 && target.Value == -1 && !target.Given);
}

void NumberPanelTest::clicksWhileGenerating_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("left, upper row") << int(Qt::LeftButton) << Upper(4);
    QTest::newRow("right, lower row") << int(Qt::RightButton) << Lower(4);
}

// While a new puzzle is generated the panel takes no click: the board, the selection and
// the window see nothing of it.
void NumberPanelTest::clicksWhileGenerating() {
    QFETCH(int, button);
    QFETCH(QPoint, at);
    FakeHost host;
    TGame game(host);
    SetUpClicks(game, false);
    TNumberPanel panel(game);
    panel.resize(454, 32);
    bool clicked = false;
    host.OnPendingEvents = [&] {
        if (clicked || !game.Generating()) return;
        clicked = true;
        const TBoard before = game.Cells();
        const TPoint selected = game.Selected();
        QVERIFY(game.OnBoard(selected));
        const std::size_t reports = host.Reports.size();
        Click(panel, static_cast<Qt::MouseButton>(button), at, at);
        QCOMPARE(panel.PressedButton, (TPoint{-1, -1}));
        QVERIFY(game.Cells() == before);
        QCOMPARE(game.Selected(), selected);
        QCOMPARE(host.Reports.size(), reports);
    };
    game.SetSeed(1);
    game.M_NewClick(1, 0);
    QVERIFY(clicked);
    QVERIFY(!game.Generating());
}

QTEST_MAIN(NumberPanelTest)
#include "NumberPanelTest.moc"
