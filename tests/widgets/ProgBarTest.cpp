// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel tests of the progress bar: bar ends, segments, frames and repaint behaviour.
#include "widgets/ProgBar.h"
#include "PixelTools.h"

#include <QtTest>

using namespace sudoku;
using namespace sudoku::test;

namespace {

// Draws progress bars off-screen and checks the result pixel by pixel, either through
// FirstDifference with a lambda that computes the expected colour of each point, or by sampling a
// few points. Most tests set up a BarOnParent, whose two colours here differ from each other and
// from the frame colours. The repaint tests use CountingBar in a shown window instead. A slot
// ending in _data supplies the rows for the slot of the same name, which Qt Test runs once per
// row.
const QColor Background(200, 210, 220);
const QColor Bar(255, 0, 0);

// A progress bar on a parent of a known colour, which it takes as its own.
struct BarOnParent {
    // Declared before bar because the constructor passes its address to the new TProgBar. The
    // parent owns the bar and deletes it, so the fixture needs no destructor.
    QWidget parent;
    TProgBar* bar;
    BarOnParent(int width, int height) : bar(new TProgBar(&parent)) {
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Background);
        parent.setPalette(palette);
        parent.resize(400, 200);
        bar->setGeometry(0, 0, width, height);
        bar->SetBarColor(Bar);
    }
};

// Counts paint events and passes them on to TProgBar, so the bar still draws normally and Render
// gives real pixels.
class CountingBar : public TProgBar {
public:
    using TProgBar::TProgBar;
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++Paints;
        TProgBar::paintEvent(event);
    }
};

} // namespace

class ProgBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. The frame colours and the default bar colour checked below
    // depend on this palette being in place before a bar is created.
    void initTestCase() { UseFixedPalette(); }

    void initialValues() {
        TProgBar bar;
        QCOMPARE(bar.size(), QSize(150, 13));
        QCOMPARE(bar.Max(), 100);
        QCOMPARE(bar.Min(), 0);
        QCOMPARE(bar.Position(), 0);
        QCOMPARE(bar.BorderStyle(), TProgBar::sbsLowered);
        QCOMPARE(bar.BarStyle(), TProgBar::sbsNone);
        QCOMPARE(bar.Orientation(), TProgBar::pbHorizontal);
        QVERIFY(bar.mitOffset());
        QVERIFY(!bar.Smooth());
        QCOMPARE(bar.BarColor(), Fixed::Highlight);
        QCOMPARE(bar.BarInset(), 2);
    }

    // The game's bar: 100 wide, black outline, smooth, filled from x = 2 up to the end x.
    void smoothHorizontalBar_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("endX");
        // 98 / 81 x 40 = 48.4, so the end is 48, and x = 47 is the last red column. In the full
        // row the end is 98, which leaves column 98 as background beside the outline at 99.
        QTest::newRow("40 of 81") << 81 << 40 << 48;
        QTest::newRow("full") << 81 << 81 << 98;
        // The end rounds to 1, left of the start at x = 2, so no column is red. The expected 2
        // simply makes the range x >= 2 && x < endX empty, as in the two rows below.
        QTest::newRow("1 of 81 is left of the margin") << 81 << 1 << 2;
        QTest::newRow("max 0 draws no bar") << 0 << 5 << 2;
        QTest::newRow("position 0 draws no bar") << 81 << 0 << 2;
        // The end is (100 - 2) / max x position, rounded half to even; these are exact in binary.
        QTest::newRow("tie 48.5 goes down to even: 97 of 196") << 196 << 97 << 48;
        QTest::newRow("tie 49.5 goes up to even: 99 of 196") << 196 << 99 << 50;
        QTest::newRow("48.75 goes up: 195 of 392") << 392 << 195 << 49;
        QTest::newRow("48.25 goes down: 193 of 392") << 392 << 193 << 48;
    }
    void smoothHorizontalBar() {
        QFETCH(int, max);
        QFETCH(int, position);
        QFETCH(int, endX);
        BarOnParent f(100, 13);
        f.bar->SetBorderStyle(TProgBar::sbsSingle);
        f.bar->SetSmooth(true);
        f.bar->SetMax(max);
        f.bar->SetPosition(position);
        const QImage image = Render(*f.bar);
        const QString diff = FirstDifference(image, [&](int x, int y) {
            // The outline is tested first. The bar then covers rows 2 to 10, which leaves rows 1
            // and 11 and column 1 as a background gap inside the outline.
            if (x == 0 || y == 0 || x == 99 || y == 12) return QColor(Qt::black);
            if (y >= 2 && y <= 10 && x >= 2 && x < endX) return Bar;
            return Background;
        });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void segmentedDefaultBar() {
        BarOnParent f(150, 13);
        f.bar->SetBorderStyle(TProgBar::sbsNone);
        f.bar->SetPosition(50);
        const QImage image = Render(*f.bar);
        const QString diff = FirstDifference(image, [&](int x, int y) {
            // Segments are 5 pixels wide with gaps of 3, so they start at 2, 10, 18 and so on.
            // Half of 148 is 74, where a segment starts, and that segment is drawn whole, to x =
            // 78.
            const bool inSegment = x >= 2 && x <= 78 && (x - 2) % 8 < 5;
            return (y >= 2 && y <= 10 && inSegment) ? Bar : Background;
        });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void segmentedBarAlwaysShowsFirstSegment_data() {
        QTest::addColumn<int>("position");
        // Position 1 of 100 gives 148 / 100 = 1.48, which is left of the margin. A smooth bar
        // draws nothing there, but a segmented one still shows its first block.
        QTest::newRow("1") << 1;
        QTest::newRow("negative") << -7;
    }
    void segmentedBarAlwaysShowsFirstSegment() {
        QFETCH(int, position);
        BarOnParent f(150, 13);
        f.bar->SetPosition(position);
        const QImage image = Render(*f.bar);
        // Samples both ends of the first segment (2 and 6), the first gap pixel (7) and the place
        // where a second segment would start (10).
        QCOMPARE(image.pixel(2, 6), Rgb(Bar));
        QCOMPARE(image.pixel(6, 6), Rgb(Bar));
        QCOMPARE(image.pixel(7, 6), Rgb(Background));
        QCOMPARE(image.pixel(10, 6), Rgb(Background));
    }

    void smoothVerticalBarGrowsUpwards() {
        BarOnParent f(13, 100);
        f.bar->SetBorderStyle(TProgBar::sbsNone);
        // The length now runs along the height of 100 and the thickness along the width of 13, so
        // the numbers of the horizontal test apply with the axes swapped.
        f.bar->SetOrientation(TProgBar::pbVertikal);
        f.bar->SetSmooth(true);
        f.bar->SetMax(81);
        f.bar->SetPosition(40);
        const QImage image = Render(*f.bar);
        // bottom = 98, top = 98 - Round(98 / 81 x 40) = 50.
        const QString diff = FirstDifference(
            image, [&](int x, int y) { return (x >= 2 && x <= 10 && y >= 50 && y < 98) ? Bar : Background; });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void frameCorners_data() {
        const QColor light = Fixed::Light;
        const QColor dark = Fixed::Dark;
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("topRight");
        QTest::addColumn<QColor>("bottomLeft");
        QTest::addColumn<QColor>("bottomRight");
        QTest::addColumn<QColor>("bottomEdge");
        QTest::newRow("single") << int(TProgBar::sbsSingle) << QColor(Qt::black) << QColor(Qt::black)
                                << QColor(Qt::black) << QColor(Qt::black) << QColor(Qt::black);
        // A lowered frame is dark at the top and left and light at the bottom and right. The top
        // right corner pixel belongs to neither side and keeps the background; raised swaps the
        // two colours.
        QTest::newRow("lowered") << int(TProgBar::sbsLowered) << dark << Background << dark << light << light;
        QTest::newRow("raised") << int(TProgBar::sbsRaised) << light << Background << light << dark << dark;
        QTest::newRow("none") << int(TProgBar::sbsNone) << Background << Background << Background
                              << Background << Background;
    }
    void frameCorners() {
        QFETCH(int, style);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, topRight);
        QFETCH(QColor, bottomLeft);
        QFETCH(QColor, bottomRight);
        QFETCH(QColor, bottomEdge);
        BarOnParent f(60, 13);
        // The table carries the style as an int, so it is cast back to the enum here.
        f.bar->SetBorderStyle(static_cast<TProgBar::TProgBarBorderStyle>(style));
        const QImage image = Render(*f.bar);
        QCOMPARE(image.pixel(0, 0), Rgb(topLeft));
        QCOMPARE(image.pixel(59, 0), Rgb(topRight));
        QCOMPARE(image.pixel(0, 12), Rgb(bottomLeft));
        QCOMPARE(image.pixel(59, 12), Rgb(bottomRight));
        QCOMPARE(image.pixel(30, 12), Rgb(bottomEdge));
        // The middle of the top edge has the same colour as the top left corner in all four
        // styles, so it needs no column of its own.
        QCOMPARE(image.pixel(30, 0), Rgb(topLeft));
    }

    void positionRepaintsAtOnceOnlyWhenChanged() {
        CountingBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Handles paints still pending from showing the window before the counter is cleared, so
        // that they are not counted below.
        QCoreApplication::processEvents();
        bar.Paints = 0;
        // A new bar is already at 0, so this sets an unchanged value.
        bar.SetPosition(0);
        QCOMPARE(bar.Paints, 0);
        bar.SetPosition(30);
        // No events are processed between the call and this check, so the paint must have happened
        // inside SetPosition.
        QCOMPARE(bar.Paints, 1);
        bar.SetPosition(30);
        QCOMPARE(bar.Paints, 1);
        // Other properties only schedule a repaint.
        bar.SetMax(50);
        QCOMPARE(bar.Paints, 1);
        // QTRY_COMPARE runs the event loop until the scheduled repaint arrives, whereas the check
        // before it shows that SetMax did not paint by itself.
        QTRY_COMPARE(bar.Paints, 2);
    }

    // The game's bar (100 wide, smooth, Max 625): a step from 300 to 301 ends on the same
    // pixel (Round(98 / 625 x 300) = Round(98 / 625 x 301) = 47) and draws nothing new;
    // the step to 304 (end 48) repaints at once, and so does the full bar.
    void positionRepaintsOnlyWhenThePixelsChange() {
        CountingBar bar;
        bar.resize(100, 15);
        bar.SetSmooth(true);
        bar.SetBorderStyle(TProgBar::sbsSingle);
        bar.SetMax(625);
        bar.SetPosition(300);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCoreApplication::processEvents();
        const QImage before = Render(bar);
        // Cleared after Render, so that a paint made while rendering is not taken for one caused
        // by SetPosition. The same order is kept before each later step.
        bar.Paints = 0;
        bar.SetPosition(301);
        QCOMPARE(bar.Paints, 0);
        // The new value is stored even though nothing is redrawn, so later steps are compared with
        // the right position.
        QCOMPARE(bar.Position(), 301);
        QCOMPARE(Render(bar), before);
        bar.Paints = 0;
        bar.SetPosition(304);
        QCOMPARE(bar.Paints, 1);
        QVERIFY(Render(bar) != before);
        bar.Paints = 0;
        bar.SetPosition(625);
        QCOMPARE(bar.Paints, 1);
        bar.SetPosition(0);
        // The counter was not cleared after the full bar, so 2 means one more paint for emptying
        // it.
        QCOMPARE(bar.Paints, 2);
    }

    void followsTheParentColour() {
        BarOnParent f(60, 13);
        QPalette palette = f.parent.palette();
        palette.setColor(QPalette::Window, QColor(10, 120, 30));
        // The palette changes after the bar was created, so the bar has to follow its parent later
        // on, not just at construction. The sampled pixel lies far right of the first segment.
        f.parent.setPalette(palette);
        QCOMPARE(Render(*f.bar).pixel(30, 6), Rgb(QColor(10, 120, 30)));
    }

    // A segmented bar far past its maximum ends with the last segment that fits (x = 50..54).
    void hugePositionStaysInsideTheControl() {
        BarOnParent f(60, 13);
        f.bar->SetBorderStyle(TProgBar::sbsNone);
        f.bar->SetMax(1);
        // With Max 1 the unclipped length is 58 x 2000000000, far beyond a 32-bit int. Segments
        // start at 2, 10, up to 50; one starting at 58 would run to 62, past the width of 60.
        f.bar->SetPosition(2000000000);
        const QImage image = Render(*f.bar);
        QCOMPARE(image.pixel(50, 6), Rgb(Bar));
        QCOMPARE(image.pixel(54, 6), Rgb(Bar));
        QCOMPARE(image.pixel(56, 6), Rgb(Background));
    }
};

// Creates a QApplication, which widgets and the application palette need.
QTEST_MAIN(ProgBarTest)
#include "ProgBarTest.moc"
