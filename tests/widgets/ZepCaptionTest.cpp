// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the caption bar: gradient bands, the floating panel's strip, activation,
// title buttons, dragging and double clicks.
#include "widgets/ZepCaption.h"
#include "PixelTools.h"
#include "widgets/Gradient.h"
#include "widgets/SystemColors.h"

#include <QtTest>

using namespace sudoku;
using namespace sudoku::test;

namespace {

// Expected colour of the outline: the strip tests set it as border colour and look for it in the
// outer rows and columns.
const QColor BorderBlue(0, 64, 128);

// Draws one pattern over the whole of an off-screen image, so the tests can read single pixels
// without a caption bar.
QImage GradientImage(TCaptionStyle::TGradientStyle style, int width, int height, const QColor& c1,
                     const QColor& c2) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents. Green is the mark for "not painted": it never occurs
    // between the black and white ends most tests use, so a pixel that is still green was left out
    // by DrawGradient.
    image.fill(Qt::green);
    QPainter canvas(&image);
    DrawGradient(canvas, style, 0, 0, width, height, c1, c2);
    return image;
}

// The floating panel's strip: 5 pixels high, single border, horizontal gradient.
void SetUpStrip(TZepCaption& bar, const QColor& begin, const QColor& end) {
    // Both looks share border and direction and differ only in their colours, set below with the
    // two ends swapped. A single pixel near the left edge then tells which look was painted.
    for (TCaptionStyle* style : {bar.StyleActive(), bar.StyleInactive()}) {
        style->SetBorderStyle(TCaptionStyle::bsSingle);
        style->SetBorderColor(BorderBlue);
        style->SetGradientTyp(TCaptionStyle::gsHorizontal);
    }
    bar.StyleActive()->SetColorBegin(begin);
    bar.StyleActive()->SetColorEnd(end);
    bar.StyleInactive()->SetColorBegin(end);
    bar.StyleInactive()->SetColorEnd(begin);
}

// The band i with (size i) div n <= x < (size (i + 1)) div n.
int BandAt(int x, int size, int n) {
    // Searches upward from band 0. An empty band has equal bounds, fails the test and is passed
    // over: for x = 0, size 112 and n = 255, bands 0 and 1 both span 0 to 0, while band 2 spans 0
    // to 1 and is returned. x must not be negative, since no band would ever match.
    int band = 0;
    while (!(size * band / n <= x && x < size * (band + 1) / n))
        ++band;
    return band;
}

// CustomizeWindowHint switches off the title bar hints a window gets by default, so the form has
// just the hints passed in. An empty argument gives a window without icons.
Qt::WindowFlags Icons(Qt::WindowFlags hints) {
    return Qt::Window | Qt::CustomizeWindowHint | hints;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row; the names in addColumn and QFETCH must
// match. The class has no fields: each test builds the bars, forms and images it needs.
class ZepCaptionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Column x shows band i with (112 i) div 255 <= x < (112 (i + 1)) div 255. Bands 0 and
    // 1 are empty at this width, so column 0 shows band 2; the last band starts at 112.
    void horizontalBands() {
        const QImage image = GradientImage(TCaptionStyle::gsHorizontal, 112, 3, Qt::black, Qt::white);
        QCOMPARE(image.pixel(0, 1), Rgb(QColor(2, 2, 2)));
        // Band 254 covers column 111 alone, from 112 * 254 div 255 = 111 to 112 * 255 div 255 =
        // 112. The end colour itself is not reached, hence 254 and not 255.
        QCOMPARE(image.pixel(111, 1), Rgb(QColor(254, 254, 254)));
        for (int x = 0; x < 112; ++x) {
            const int band = BandAt(x, 112, 255);
            // From black to white over 255 bands the step is band * 255 / 255, so the grey level
            // equals the band's number.
            QCOMPARE(image.pixel(x, 2), Rgb(QColor(band, band, band)));
        }
        // From 255 pixels on every band is at least one pixel wide: column 0 is the first colour.
        QCOMPARE(GradientImage(TCaptionStyle::gsHorizontal, 255, 1, Qt::black, Qt::white).pixel(0, 0),
                 Rgb(Qt::black));
    }

    // One pixel per band: the steps truncate toward zero.
    void decreasingChannelTruncates_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("red");
        QTest::newRow("band 0") << 0 << 200;
        // The change is band * (100 - 200) / 255. Band 1 gives -0.39, cut to 0, so red stays 200;
        // band 3 gives -1.18, cut to -1, so 199; band 254 gives -99.6, cut to -99, so 101.
        // Rounding down would make each of these three one lower.
        QTest::newRow("band 1") << 1 << 200;
        QTest::newRow("band 3") << 3 << 199;
        QTest::newRow("band 254") << 254 << 101;
    }
    void decreasingChannelTruncates() {
        QFETCH(int, band);
        QFETCH(int, red);
        // 255 columns for 255 bands: the column number is the band number.
        const QImage image =
            GradientImage(TCaptionStyle::gsHorizontal, 255, 1, QColor(200, 0, 0), QColor(100, 0, 0));
        QCOMPARE(qRed(image.pixel(band, 0)), red);
        // The same value asked of GradientStep directly, which separates an error in the colour
        // arithmetic from one in the drawing.
        QCOMPARE(GradientStep(QColor(200, 0, 0), QColor(100, 0, 0), band, 255).red(), red);
    }

    // Grey levels of black-to-white patterns on a 100 x 40 area (green: left untouched).
    // Where the bands are straight the level follows from the band rule exactly; the
    // diagonal and elliptic bands are filled polygons, checked within a small range.
    void gradientPatterns_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("minLevel");
        QTest::addColumn<int>("maxLevel");
        // For patterns with one right answer: the level is entered as both minimum and maximum, so
        // the range check below becomes a test for equality.
        auto exact = [](const char* name, TCaptionStyle::TGradientStyle style, QPoint point, int level) {
            QTest::newRow(name) << int(style) << point << level << level;
        };
        exact("fill", TCaptionStyle::gsFill, QPoint(50, 20), 0);
        // The top row shows band 6, the first that is not empty: 40 * 6 div 255 = 0 and 40 * 7 div
        // 255 = 1.
        exact("vertical top", TCaptionStyle::gsVertical, QPoint(50, 0), BandAt(0, 40, 255));
        exact("vertical bottom", TCaptionStyle::gsVertical, QPoint(50, 39), 254);
        exact("rectangle edge", TCaptionStyle::gsRectangle, QPoint(0, 20), 0);
        // n = 100, half = 50: the outline of step 49 of 50 is the last one covering (50, 20).
        exact("rectangle centre", TCaptionStyle::gsRectangle, QPoint(50, 20), 49 * 255 / 50);
        // The centred patterns run to the second colour and back, 255 bands each way, so the band
        // is looked up among 510. Row 0 falls in band 12, as 40 * 13 div 510 is the first bound to
        // reach 1; the bottom row must mirror it.
        exact("vert centre top", TCaptionStyle::gsVertCenter, QPoint(50, 0), BandAt(0, 40, 510));
        exact("vert centre bottom", TCaptionStyle::gsVertCenter, QPoint(50, 39), BandAt(0, 40, 510));
        // Row 20 is where the second half begins, 40 * 255 div 510 = 20, and it starts with the
        // lightest level, 254.
        exact("vert centre middle", TCaptionStyle::gsVertCenter, QPoint(50, 20), 254);
        // The same rule across the width: 100 * 5 div 510 = 0 and 100 * 6 div 510 = 1, so the
        // outermost columns have level 5.
        exact("horiz centre left", TCaptionStyle::gsHorizCenter, QPoint(0, 20), BandAt(0, 100, 510));
        exact("horiz centre right", TCaptionStyle::gsHorizCenter, QPoint(99, 20), BandAt(0, 100, 510));
        QTest::newRow("left top corner") << int(TCaptionStyle::gsLeftTop) << QPoint(0, 0) << 0 << 8;
        QTest::newRow("left top far corner") << int(TCaptionStyle::gsLeftTop) << QPoint(99, 39) << 245 << 255;
        QTest::newRow("right top corner") << int(TCaptionStyle::gsRightTop) << QPoint(99, 0) << 0 << 8;
        QTest::newRow("diagonal corners")
            << int(TCaptionStyle::gsLeftTopRightBottom) << QPoint(99, 39) << 0 << 8;
        // The double diagonals have the first colour in two opposite corners and the second along
        // the middle, so a corner and the centre are both checked.
        QTest::newRow("diagonal middle")
            << int(TCaptionStyle::gsLeftTopRightBottom) << QPoint(50, 20) << 245 << 255;
        QTest::newRow("anti-diagonal corners")
            << int(TCaptionStyle::gsRightTopLeftBottom) << QPoint(0, 39) << 0 << 8;
        QTest::newRow("elliptic centre") << int(TCaptionStyle::gsElliptic) << QPoint(50, 20) << 240 << 255;
        QTest::newRow("elliptic edge") << int(TCaptionStyle::gsElliptic) << QPoint(50, 1) << 0 << 8;
    }
    void gradientPatterns() {
        QFETCH(int, style);
        QFETCH(QPoint, point);
        QFETCH(int, minLevel);
        QFETCH(int, maxLevel);
        const QImage image =
            GradientImage(static_cast<TCaptionStyle::TGradientStyle>(style), 100, 40, Qt::black, Qt::white);
        const QRgb pixel = image.pixel(point);
        // This has to come before the range check, which reads the red channel alone: an unpainted
        // green pixel has red 0 and would otherwise pass as black.
        QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel), "a grey level");
        QVERIFY2(qRed(pixel) >= minLevel && qRed(pixel) <= maxLevel,
                 qPrintable(QString::number(qRed(pixel))));
    }

    // The counterpart of the pattern test: these points must keep the green background, because
    // gsNone paints nothing and the elliptic pattern leaves the corners of the area free.
    void untouchedAreas_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("none") << int(TCaptionStyle::gsNone) << QPoint(50, 20);
        QTest::newRow("elliptic corner") << int(TCaptionStyle::gsElliptic) << QPoint(0, 0);
    }
    void untouchedAreas() {
        QFETCH(int, style);
        QFETCH(QPoint, point);
        const QImage image =
            GradientImage(static_cast<TCaptionStyle::TGradientStyle>(style), 100, 40, Qt::black, Qt::white);
        QCOMPARE(image.pixel(point), Rgb(Qt::green));
    }

    // Pins the defaults that code creating a bar gets without setting anything. A deliberate
    // change of a default has to be made here as well.
    void initialValues() {
        TZepCaption bar;
        QCOMPARE(bar.size(), QSize(150, 35));
        QVERIFY(bar.Focus());
        QVERIFY(!bar.AsTitle());
        QVERIFY(bar.DoubleBuffered());
        QCOMPARE(bar.StyleActive()->GradientTyp(), TCaptionStyle::gsHorizontal);
        QCOMPARE(bar.StyleInactive()->ColorBegin(), bar.StyleActive()->ColorBegin());
        QCOMPARE(bar.StyleActive()->TextSettings()->Style(), TTextSettings::taShadow);
        QCOMPARE(bar.StyleActive()->TextSettings()->ColorShadow(), QColor(192, 192, 192));
        QCOMPARE(bar.StyleActive()->TextSettings()->AlignmentVert(), TTextSettings::tavCenter);
        QCOMPARE(bar.StyleTitle()->SymbolDisabled(), QColor(89, 89, 89));
        // The bar is never shown, so isVisible() would be false for any child. isVisibleTo() asks
        // whether the symbol would appear if the bar did.
        for (int kind = 0; kind < 5; ++kind)
            QVERIFY(!bar.Symbol(TSymbol::TSymbolKind(kind))->isVisibleTo(&bar));
    }

    // The gradient shows in rows 1 to 3 between columns 1 and W - 2, inside the outline.
    void floatingPanelStrip() {
        TZepCaption bar;
        bar.resize(120, 5);
        SetUpStrip(bar, Qt::black, Qt::white);
        const QString diff = FirstDifference(Render(bar), [](int x, int y) {
            if (x == 0 || y == 0 || x == 119 || y == 4) return BorderBlue;
            // Bands are counted over the full width of 120, with the outline painted over the
            // outer columns. Column 1 therefore shows band 4, and does not start again at band 0.
            const int band = BandAt(x, 120, 255);
            return QColor(band, band, band);
        });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The floating panel's strip in the desktop's caption colours, which have no palette role
    // of their own. Active: from the highlight colour into a tint 60 per cent of the way to
    // the window colour. Inactive: from the window colour dimmed 25 per cent of the way to
    // the window text colour, into the window colour itself. Each channel's share truncates
    // toward zero. With the fixed palette: highlight (49, 66, 163), window (209, 210, 211),
    // window text (17, 18, 19).
    void floatingPanelCaptionColours_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QColor>("begin");
        QTest::addColumn<QColor>("end");
        // 49 + 160 * 60 / 100, 66 + 144 * 60 / 100, 163 + 48 * 60 / 100
        QTest::newRow("active") << true << QColor(49, 66, 163) << QColor(145, 152, 191);
        // 209 - 192 * 25 / 100, 210 - 192 * 25 / 100, 211 - 192 * 25 / 100
        QTest::newRow("inactive") << false << QColor(161, 162, 163) << QColor(209, 210, 211);
    }
    void floatingPanelCaptionColours() {
        QFETCH(bool, active);
        QFETCH(QColor, begin);
        QFETCH(QColor, end);
        // Has to precede the SystemColor calls below: the colours are fetched there and stored in
        // the styles, and the expected numbers hold for the fixed palette only.
        UseFixedPalette();
        // Set up as the floating panel sets up its strip.
        TZepCaption bar;
        bar.resize(120, 5);
        for (TCaptionStyle* style : {bar.StyleActive(), bar.StyleInactive()}) {
            style->SetBorderStyle(TCaptionStyle::bsSingle);
            style->SetBorderColor(BorderBlue);
            style->SetGradientTyp(TCaptionStyle::gsHorizontal);
        }
        bar.StyleActive()->SetColorBegin(SystemColor(TSystemColor::ActiveCaption));
        bar.StyleActive()->SetColorEnd(SystemColor(TSystemColor::GradientActiveCaption));
        bar.StyleInactive()->SetColorBegin(SystemColor(TSystemColor::InactiveCaption));
        bar.StyleInactive()->SetColorEnd(SystemColor(TSystemColor::GradientInactiveCaption));
        // Selects which of the two looks is painted, so each row of the table checks one pair of
        // colours.
        bar.SetFocus(active);
        const QString diff = FirstDifference(Render(bar), [&](int x, int y) {
            if (x == 0 || y == 0 || x == 119 || y == 4) return BorderBlue;
            const int band = BandAt(x, 120, 255);
            // Integer division drops the fraction, as the gradient does. Active red in column 118,
            // band 252: 49 + 252 * 96 / 255 = 49 + 94 = 143.
            auto step = [band](int from, int to) { return from + band * (to - from) / 255; };
            return QColor(step(begin.red(), end.red()), step(begin.green(), end.green()),
                          step(begin.blue(), end.blue()));
        });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // In title mode the bar's focus follows the application's state; outside it, the state has no
    // effect.
    void followsTheApplicationsActivation() {
        QWidget form(nullptr, Icons({}));
        form.resize(200, 100);
        auto* bar = new TZepCaption(&form);
        bar->resize(200, 5);
        SetUpStrip(*bar, Qt::black, Qt::white);
        bar->SetAsTitle(true);
        QCOMPARE(bar->width(), 200);
        // The signal is emitted by hand, so the test needs neither a shown window nor a real
        // change of the active program.
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!bar->Focus());
        // Column 1 of 200 shows band 2: the inactive look runs from white to black.
        QCOMPARE(Render(*bar).pixel(1, 2), Rgb(QColor(253, 253, 253)));
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(bar->Focus());
        QCOMPARE(Render(*bar).pixel(1, 2), Rgb(QColor(2, 2, 2)));

        bar->SetAsTitle(false);
        // The bar was active when it left title mode and has to stay so, although the application
        // reports itself inactive.
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(bar->Focus());
    }

    void titleButtons_data() {
        QTest::addColumn<int>("hints");
        QTest::addColumn<bool>("info");
        // Left edges for 15-pixel symbols on a form 300 wide: the rightmost is at 300 - 2 - 15 =
        // 283 and each further one 15 less. The list is in the order of TSymbolKind, as the test
        // uses the kind as index.
        QTest::addColumn<QList<int>>("lefts"); // close, maximize, minimize, help, info; -1 hidden
        QTest::addColumn<bool>("maximizeEnabled");
        QTest::addColumn<bool>("minimizeEnabled");
        const int sys = Qt::WindowSystemMenuHint, min = Qt::WindowMinimizeButtonHint,
                  max = Qt::WindowMaximizeButtonHint, help = Qt::WindowContextHelpButtonHint;
        QTest::newRow("no icons") << 0 << false << QList<int>{-1, -1, -1, -1, -1} << true << true;
        QTest::newRow("system menu") << sys << false << QList<int>{283, -1, -1, -1, -1} << true << true;
        QTest::newRow("min and max") << (sys | min | max) << false << QList<int>{283, 268, 253, -1, -1}
                                     << true << true;
        // With only one of the two hints both buttons appear, and the one whose hint is missing is
        // disabled.
        QTest::newRow("max only") << (sys | max) << false << QList<int>{283, 268, 253, -1, -1} << true
                                  << false;
        // Places are not reserved: without maximize and minimize, help moves up next to close.
        QTest::newRow("help") << (sys | help) << false << QList<int>{283, -1, -1, 268, -1} << true << true;
        QTest::newRow("all and info")
            << (sys | min | max | help) << true << QList<int>{283, 268, 253, 238, 223} << true << true;
        // The info button depends on the style and not on the form's hints, so it can stand alone
        // in the rightmost place.
        QTest::newRow("info without icons") << 0 << true << QList<int>{-1, -1, -1, -1, 283} << true << true;
    }
    void titleButtons() {
        QFETCH(int, hints);
        QFETCH(bool, info);
        QFETCH(QList<int>, lefts);
        QFETCH(bool, maximizeEnabled);
        QFETCH(bool, minimizeEnabled);
        QWidget form(nullptr, Icons(Qt::WindowFlags(hints)));
        form.resize(300, 100);
        auto* bar = new TZepCaption(&form);
        bar->StyleTitle()->SetSymbolWidth(15);
        bar->StyleTitle()->SetSymbolHeight(15);
        bar->StyleTitle()->SetInfoButton(info);
        bar->SetAsTitle(true);
        for (int kind = 0; kind < 5; ++kind) {
            TSymbol* symbol = bar->Symbol(TSymbol::TSymbolKind(kind));
            QCOMPARE(symbol->isVisibleTo(bar), lefts[kind] >= 0);
            // A hidden symbol's geometry is not checked; its -1 says only that it must not be
            // visible.
            if (lefts[kind] >= 0) QCOMPARE(symbol->geometry(), QRect(lefts[kind], 2, 15, 15));
        }
        QCOMPARE(bar->Symbol(TSymbol::skMaximize)->isEnabled(), maximizeEnabled);
        QCOMPARE(bar->Symbol(TSymbol::skMinimize)->isEnabled(), minimizeEnabled);

        // Leaving title mode hides the form's buttons and keeps the info button as set.
        bar->SetAsTitle(false);
        for (int kind = 0; kind < 4; ++kind)
            QVERIFY(!bar->Symbol(TSymbol::TSymbolKind(kind))->isVisibleTo(bar));
        QCOMPARE(bar->Symbol(TSymbol::skInfo)->isVisibleTo(bar), info);
    }

    void infoAndHelpButtonsRaiseTheirEvents() {
        QWidget form(nullptr, Icons(Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint));
        form.resize(300, 100);
        auto* bar = new TZepCaption(&form);
        bar->StyleTitle()->SetInfoButton(true);
        bar->SetAsTitle(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A spy counts only what is emitted after its creation, so both are set up before the
        // clicks.
        QSignalSpy help(bar, &TZepCaption::OnHelp);
        QSignalSpy info(bar, &TZepCaption::OnInfo);
        QTest::mouseClick(bar->Symbol(TSymbol::skHelp), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(bar->Symbol(TSymbol::skInfo), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(help.count(), 1);
        QCOMPARE(info.count(), 1);
        // The first argument of the first emission: the event passes on the symbol that was
        // clicked.
        QCOMPARE(info.first().first().value<TSymbol*>(), bar->Symbol(TSymbol::skInfo));
    }

    // The floating panel is a child widget: dragging its caption moves it in its parent,
    // with any mouse button.
    void dragMovesAChildForm_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void dragMovesAChildForm() {
        QFETCH(int, button);
        // Built as a window of its own, then placed into the main window, like the game does.
        QWidget mainWindow;
        mainWindow.resize(400, 300);
        // Has no parent yet and so needs the heap: setParent below hands it to the main window,
        // which deletes it together with the bar.
        auto* form = new QWidget(nullptr, Icons({}));
        auto* bar = new TZepCaption(form);
        bar->resize(100, 5);
        bar->SetAsTitle(true);
        // setParent drops the window flags, which turns the form into a child widget. The bar was
        // created while the form was still a window and must keep it as its owner form.
        form->setParent(&mainWindow);
        form->setGeometry(50, 40, 100, 80);
        QCOMPARE(bar->OwnerForm(), form);
        const auto mouse = static_cast<Qt::MouseButton>(button);
        // Captures bar by reference, so assigning another bar to it later redirects the events.
        // The local position is worked out anew for each event because a drag moves the bar
        // itself. As in Qt's own events, a move names no button and only lists those held.
        auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
            const QPointF local = bar->mapFromGlobal(QPointF(global));
            QMouseEvent event(type, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : mouse,
                              buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &event);
        };
        const QPoint start = bar->mapToGlobal(QPoint(10, 2));
        send(QEvent::MouseButtonPress, start, mouse);
        send(QEvent::MouseMove, start + QPoint(30, 20), mouse);
        // The form moves by as much as the mouse: from (50, 40) by (30, 20) to (80, 60).
        QCOMPARE(form->pos(), QPoint(80, 60));
        send(QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::NoButton);
        // After the release a move must have no effect; a drag still running would take the form
        // to (110, 100).
        send(QEvent::MouseMove, start + QPoint(60, 60), Qt::NoButton);
        QCOMPARE(form->pos(), QPoint(80, 60));

        // Without title mode a press only raises the usual event.
        bar->SetAsTitle(false);
        QSignalSpy pressed(bar, &TZepCaption::OnMouseDown);
        // Taken again because the drag has moved the bar; the old start point would no longer lie
        // at (10, 2) in it.
        const QPoint again = bar->mapToGlobal(QPoint(10, 2));
        send(QEvent::MouseButtonPress, again, mouse);
        send(QEvent::MouseMove, again + QPoint(30, 20), mouse);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(form->pos(), QPoint(80, 60));

        // A form that was a child widget from the start is named explicitly.
        auto* childForm = new QWidget(&mainWindow);
        childForm->setGeometry(200, 100, 100, 80);
        auto* childBar = new TZepCaption(childForm);
        // A bar takes the window it finds itself in when created, here the main window, as
        // childForm is no window. Without SetOwnerForm the drag would not be tied to childForm.
        QCOMPARE(childBar->OwnerForm(), &mainWindow);
        childBar->SetOwnerForm(childForm);
        childBar->SetAsTitle(true);
        bar = childBar;
        const QPoint childStart = childBar->mapToGlobal(QPoint(10, 2));
        send(QEvent::MouseButtonPress, childStart, mouse);
        send(QEvent::MouseMove, childStart + QPoint(-20, 10), mouse);
        QCOMPARE(childForm->pos(), QPoint(180, 110));
        // The former owner form must stay where it was while childForm moves.
        QCOMPARE(mainWindow.pos(), QPoint(0, 0));
    }

    void doubleClickMaximizesOnlyWithTheMaximizeIcon_data() {
        QTest::addColumn<bool>("maximizeIcon");
        QTest::newRow("with") << true;
        QTest::newRow("without") << false;
    }
    void doubleClickMaximizesOnlyWithTheMaximizeIcon() {
        QFETCH(bool, maximizeIcon);
        // Both rows have the system menu, so the maximize hint is the only difference between
        // them.
        QWidget form(nullptr, Icons(Qt::WindowSystemMenuHint |
                                    (maximizeIcon ? Qt::WindowMaximizeButtonHint : Qt::WindowFlags())));
        form.resize(200, 100);
        auto* bar = new TZepCaption(&form);
        bar->SetAsTitle(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy doubleClicks(bar, &TZepCaption::OnDblClick);
        QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(5, 5));
        // The event is raised once in either case; the icon decides only about maximizing.
        QCOMPARE(doubleClicks.count(), 1);
        // Maximizing can take effect after the call returns, depending on the window system, so
        // the comparison is repeated until it holds or time runs out.
        QTRY_COMPARE(form.isMaximized(), maximizeIcon);
    }

    void ninePartPicture() {
        // 9 x 9 picture: 3-pixel margins, a colour per part.
        QImage source(9, 9, QImage::Format_RGB32);
        const QColor corner(255, 0, 0), edge(0, 255, 0), centre(0, 0, 255);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                // A pixel in the middle third both ways belongs to the centre, one way only to an
                // edge, and neither way to a corner.
                const bool midX = x >= 3 && x < 6, midY = y >= 3 && y < 6;
                source.setPixelColor(x, y, midX && midY ? centre : (midX || midY) ? edge : corner);
            }
        TZepCaption bar;
        bar.resize(40, 20);
        TCaptionStyle* style = bar.StyleActive();
        style->SetPicture(QPixmap::fromImage(source));
        // Calls the four setters through member pointers, so all margins become 3 and match the
        // picture's parts.
        for (auto setter : {&TPictureContent::SetLeft, &TPictureContent::SetTop, &TPictureContent::SetRight,
                            &TPictureContent::SetBottom})
            (style->PictureContent()->*setter)(3);
        style->SetStretch(true);
        const QImage image = Render(bar);
        QCOMPARE(image.pixel(0, 0), Rgb(corner));
        QCOMPARE(image.pixel(39, 19), Rgb(corner));
        QCOMPARE(image.pixel(20, 1), Rgb(edge));
        QCOMPARE(image.pixel(1, 10), Rgb(edge));
        QCOMPARE(image.pixel(20, 10), Rgb(centre));
        // The last centre pixel: with 3-pixel margins on a 40 x 20 bar the centre ends at column
        // 40 - 3 - 1 = 36 and row 20 - 3 - 1 = 16. Margins that were scaled with the bar would
        // show another colour here.
        QCOMPARE(image.pixel(36, 16), Rgb(centre));
    }

    void captionTextWithShadow() {
        TZepCaption bar;
        bar.resize(150, 35);
        bar.setFont(TestFont(16));
        // A plain white ground, so that pure blue can come only from the text and pure red only
        // from its shadow.
        bar.StyleActive()->SetGradientTyp(TCaptionStyle::gsFill);
        bar.StyleActive()->SetColorBegin(Qt::white);
        bar.StyleActive()->TextSettings()->SetColorText(Qt::blue);
        bar.StyleActive()->TextSettings()->SetColorShadow(Qt::red);
        bar.SetCaption(QStringLiteral("Zahlen"));
        const QImage image = Render(bar);
        const QRect text = PixelSet::Of(image, Qt::blue).Bounds();
        QVERIFY(!text.isNull());
        QVERIFY(text.left() >= 3);
        QVERIFY(PixelSet::Of(image, Qt::red).Count() > 0);
        // Centred vertically.
        QVERIFY(qAbs((text.top() + text.bottom()) / 2 - 17) <= 3);
    }
};

// Supplies main() with a QApplication, which widgets require. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ZepCaptionTest)
#include "ZepCaptionTest.moc"
