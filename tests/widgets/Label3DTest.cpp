// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel tests of the 3D label: text effects against the plain text's pixels, the disabled
// look, frames, scaling, auto-size and the accelerator.
#include "widgets/Label3D.h"
#include "PixelTools.h"

#include <QLineEdit>
#include <QtTest>

using namespace sudoku;
using namespace sudoku::test;

namespace {

// Draws labels into images and checks the pixels, mostly against the ink of a plain label that has
// the same set-up. SetUp gives a label a fixed size, font, margins and colours; PlainText renders
// such a label without an effect and keeps the pixels in the ink colour. A test then changes the
// setting it is about, renders again and works out which copy of that ink should show at a pixel.
// This holds only while both labels share font, offsets and alignment. Sizes, keyboard focus and
// signals are checked directly on the label.
const QColor Face(150, 150, 150);
// The three colours differ from one another and from the black and white of the outer and inner
// styles, so a pixel's colour tells which copy painted it.
const QColor Ink(0, 0, 255);
const QColor Shadow(255, 0, 0);

// A label with margins wide enough that no effect copy is clipped.
void SetUp(TLabel3D& label, const QString& caption) {
    label.resize(200, 40);
    label.setFont(TestFont(14));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Ink);
    label.setPalette(palette);
    label.SetColor(Face);
    // The widest effect drawn with this set-up moves a copy by 3 pixels, so 5 leaves room;
    // layoutBottom has the 5 in its sums.
    label.SetTextOffsetHorz(5);
    label.SetTextOffsetVert(5);
    label.SetTextShadowColor(Shadow);
    label.SetCaption(caption);
}

// Collects the exact ink colour, which works because a new label has no text style and crisp text,
// as initialValues checks. A smoothed edge pixel would have a mixed colour and be missed.
PixelSet PlainText(const QString& caption) {
    TLabel3D label;
    SetUp(label, caption);
    return PixelSet::Of(Render(label), Ink);
}

} // namespace

class Label3DTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseFixedPalette(); }

    void initialValues() {
        TLabel3D label;
        QCOMPARE(label.size(), QSize(100, 20));
        QCOMPARE(label.TextStyle(), TLabel3D::taNone);
        QCOMPARE(label.BorderStyle(), TLabel3D::sbsNone);
        QCOMPARE(label.BorderWidth(), 1);
        QCOMPARE(label.TextShadowWidth(), 1);
        QVERIFY(label.TextShadowFill());
        QVERIFY(label.ShowAccelChar());
        QVERIFY(!label.TextAntialiased());
        QCOMPARE(label.TextShadowColor(), QColor(128, 128, 128));
        // Nothing has set a colour here: the default has to come from the palette that
        // initTestCase fixed.
        QCOMPARE(label.Color(), Fixed::Button);
        QCOMPARE(label.TextOutlineStyle()->LineWidth(), 1);
        QCOMPARE(label.TextOutlineStyle()->FillMode(), TOutlineStyle::fmOPAQUE);
        QCOMPARE(label.TextOutlineStyle()->FillColor(), QColor(Qt::white));
    }

    // Each pixel is the text's if the plain text covers it, else the colour of the last
    // copy that covers it, else the background.
    void effects_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shadowWidth");
        QTest::addColumn<bool>("shadowFill");
        QTest::newRow("shadow filled 3") << int(TLabel3D::taShadow) << 3 << true;
        QTest::newRow("shadow single 3") << int(TLabel3D::taShadow) << 3 << false;
        QTest::newRow("halo") << int(TLabel3D::taOutlineFill) << 1 << true;
        QTest::newRow("outer") << int(TLabel3D::taOuter) << 1 << true;
        QTest::newRow("inner") << int(TLabel3D::taInner) << 1 << true;
    }
    void effects() {
        QFETCH(int, style);
        QFETCH(int, shadowWidth);
        QFETCH(bool, shadowFill);
        // The ampersand underlines the A, so the copies have to carry the underline along with the
        // letters.
        const QString caption = QStringLiteral("Hg&Ab");
        const PixelSet text = PlainText(caption);
        // With an empty set the comparison below would expect bare background and pass for a label
        // that draws no text at all.
        QVERIFY(text.Count() > 30);
        TLabel3D label;
        SetUp(label, caption);
        label.SetTextStyle(static_cast<TLabel3D::TTextStyle>(style));
        label.SetTextShadowWidth(shadowWidth);
        label.SetTextShadowFill(shadowFill);
        const QString diff = FirstDifference(Render(label), [&](int x, int y) -> QColor {
            if (text.Has(x, y)) return Ink;
            switch (style) {
            case TLabel3D::taShadow:
                // Say the text has a pixel at (10, 10) only and the width is 3. Filled, (11, 11),
                // (12, 12) and (13, 13) are shadow; not filled, d must equal the width and only
                // (13, 13) is.
                for (int d = shadowWidth; d >= 1; --d)
                    if ((shadowFill || d == shadowWidth) && text.HasShifted(x, y, d, d)) return Shadow;
                return Face;
            case TLabel3D::taOutlineFill:
                for (QPoint d : {QPoint(-1, -1), QPoint(-1, 1), QPoint(1, 1), QPoint(1, -1)})
                    if (text.HasShifted(x, y, d.x(), d.y())) return Shadow;
                return Face;
            default: {
                const bool outer = style == TLabel3D::taOuter;
                // The copy moved down and right is asked about first because it lies over the
                // other. With text at (10, 10) and (12, 12), both copies cover (11, 11), and the
                // outer style must show black there.
                if (text.HasShifted(x, y, 1, 1)) return outer ? Qt::black : Qt::white;
                if (text.HasShifted(x, y, -1, -1)) return outer ? Qt::white : Qt::black;
                return Face;
            }
            }
        });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void disabledLookIgnoresTheStyle() {
        const QString caption = QStringLiteral("Hg&Ab");
        const PixelSet text = PlainText(caption);
        TLabel3D label;
        SetUp(label, caption);
        // A shadow style is set on purpose: if it still took effect, its colour would show up and
        // match none of the three expected ones.
        label.SetTextStyle(TLabel3D::taShadow);
        label.setEnabled(false);
        const QColor light = Fixed::Light;
        const QColor dark = Fixed::Dark;
        const QString diff = FirstDifference(Render(label), [&](int x, int y) -> QColor {
            if (text.Has(x, y)) return dark;
            if (text.HasShifted(x, y, 1, 1)) return light;
            return Face;
        });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void textLinesHideTheCaption() {
        TLabel3D withCaption, withoutCaption;
        SetUp(withCaption, QStringLiteral("ZZZZ"));
        SetUp(withoutCaption, QString());
        withCaption.SetText({QStringLiteral("A"), QStringLiteral("B")});
        withoutCaption.SetText({QStringLiteral("A"), QStringLiteral("B")});
        const QImage image = Render(withCaption);
        QCOMPARE(image, Render(withoutCaption));
        // Two lines: B lies below A.
        TLabel3D onlyA, onlyB;
        SetUp(onlyA, QString());
        SetUp(onlyB, QString());
        // The empty string keeps the other line's place, so each letter stands where it stands in
        // the two-line text and can be measured alone.
        onlyA.SetText({QStringLiteral("A"), QString()});
        onlyB.SetText({QString(), QStringLiteral("B")});
        QVERIFY(PixelSet::Of(Render(onlyB), Ink).Bounds().top() >
                PixelSet::Of(Render(onlyA), Ink).Bounds().bottom());
    }

    void onlyLineBreaksDrawNothing() {
        TLabel3D label;
        SetUp(label, QString());
        label.SetText({QString(), QString(), QString()});
        QCOMPARE(PixelSet::Of(Render(label), Face).Count(), 200 * 40);
    }

    // The ampersand makes the text wider when it is drawn as a character, but only adds an
    // underline when it marks a letter. The width therefore proves the first case and the count of
    // ink pixels the second.
    void accelChar() {
        const QRect marked = PlainText(QStringLiteral("&Ab")).Bounds();
        TLabel3D shown;
        SetUp(shown, QStringLiteral("&Ab"));
        shown.SetShowAccelChar(false);
        const QRect literal = PixelSet::Of(Render(shown), Ink).Bounds();
        QVERIFY2(literal.width() > marked.width(), "the ampersand shows when accelerators are off");
        // The marked letter is underlined.
        QVERIFY(PlainText(QStringLiteral("&Ab")).Count() > PlainText(QStringLiteral("Ab")).Count());
    }

    // With accelerators off the ampersand is measured as drawn, so no letter falls outside
    // the text rectangle: "&Hallo" shows exactly the ink of an escaped "&&Hallo".
    void literalAmpersandIsMeasuredWhole_data() {
        // Centred and right-aligned text is placed by its measured width, so measuring without the
        // ampersand would move or cut it.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("style");
        QTest::newRow("left") << int(TLabel3D::taLeftJustify) << int(TLabel3D::taNone);
        QTest::newRow("centre") << int(TLabel3D::taCenter) << int(TLabel3D::taNone);
        QTest::newRow("right") << int(TLabel3D::taRightJustify) << int(TLabel3D::taNone);
        QTest::newRow("centre, shadow") << int(TLabel3D::taCenter) << int(TLabel3D::taShadow);
    }
    void literalAmpersandIsMeasuredWhole() {
        QFETCH(int, alignment);
        QFETCH(int, style);
        auto render = [&](const QString& caption, bool accel) {
            TLabel3D label;
            SetUp(label, caption);
            label.SetAlignment(static_cast<TLabel3D::TAlignment>(alignment));
            label.SetTextStyle(static_cast<TLabel3D::TTextStyle>(style));
            label.SetShowAccelChar(accel);
            return PixelSet::Of(Render(label), Ink);
        };
        const PixelSet literal = render(QStringLiteral("&Hallo"), false);
        const PixelSet escaped = render(QStringLiteral("&&Hallo"), true);
        QVERIFY(literal.Count() > 0);
        // Equal bounds show that nothing has moved; equal counts show that no ink is missing
        // inside them.
        QCOMPARE(literal.Bounds(), escaped.Bounds());
        QCOMPARE(literal.Count(), escaped.Count());
    }

    // The setting is changed after the label has sized itself, and the width is read without
    // running the event loop: the setter alone must bring the new size.
    void autoSizeFollowsTheAccelSetting() {
        TLabel3D label;
        label.setFont(TestFont(14));
        label.SetAutoSize(true);
        label.SetCaption(QStringLiteral("&Hallo"));
        const int marked = label.width();
        label.SetShowAccelChar(false);
        QVERIFY2(label.width() > marked, "the shown ampersand widens the label");
    }

    // Alt+N must move the focus from one edit field to the one tied to the label. The window owns
    // the three children; edit can be deleted early because Qt takes a deleted child off its
    // parent's list.
    void accelKeyFocusesTheControl() {
        QWidget window;
        auto* label = new TLabel3D(&window);
        auto* other = new QLineEdit(&window);
        auto* edit = new QLineEdit(&window);
        other->move(0, 50);
        edit->move(0, 100);
        label->SetCaption(QStringLiteral("&Name"));
        label->SetFocusControl(edit);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus starts elsewhere, so that finding it in edit can only be the key's doing.
        other->setFocus();
        QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(edit->hasFocus());
        delete edit;
        // The label must forget a control that has been deleted instead of keeping a pointer to
        // it.
        QVERIFY(label->FocusControl() == nullptr);
    }

    // The columns name two rings: the outermost line of pixels and the one inside it, each with a
    // colour for left and top and one for right and bottom. Face in the inner columns means the
    // frame is one pixel wide.
    void frames_data() {
        const QColor light = Fixed::Light;
        const QColor dark = Fixed::Dark;
        const QColor light3d = Fixed::Midlight;
        const QColor dark3d = Fixed::Shadow;
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("outerTopLeft");
        QTest::addColumn<QColor>("innerTopLeft");
        QTest::addColumn<QColor>("outerBottomRight");
        QTest::addColumn<QColor>("innerBottomRight");
        QTest::newRow("single, width 2") << int(TLabel3D::sbsSingle) << QColor(Qt::green) << QColor(Qt::green)
                                         << QColor(Qt::green) << QColor(Qt::green);
        QTest::newRow("flat") << int(TLabel3D::sbsFlat) << dark << Face << dark << Face;
        QTest::newRow("lowered") << int(TLabel3D::sbsLowered) << dark << Face << light << Face;
        QTest::newRow("raised") << int(TLabel3D::sbsRaised) << light << Face << dark << Face;
        QTest::newRow("frame (bump)") << int(TLabel3D::sbsFrame) << light3d << dark3d << dark3d << light3d;
        QTest::newRow("inframe (etched)") << int(TLabel3D::sbsInFrame) << dark << light << light << dark;
        QTest::newRow("border (sunken)") << int(TLabel3D::sbsBorder) << dark << dark3d << light << light3d;
    }
    void frames() {
        QFETCH(int, style);
        QFETCH(QColor, outerTopLeft);
        QFETCH(QColor, innerTopLeft);
        QFETCH(QColor, outerBottomRight);
        QFETCH(QColor, innerBottomRight);
        TLabel3D label;
        SetUp(label, QString());
        label.SetBorderColor(Qt::green);
        // Set for each row, though only the single style shows it: flat, lowered and raised expect
        // the background in the second ring, and green occurs in the single row alone.
        label.SetBorderWidth(2);
        label.SetBorderStyle(static_cast<TLabel3D::TLabelBorderStyle>(style));
        const QImage image = Render(label);
        // The probes sit 10 pixels from a corner, clear of the places where the two colours meet.
        // Right and bottom start from 199 = 200 - 1 and 39 = 40 - 1.
        QCOMPARE(image.pixel(0, 10), Rgb(outerTopLeft));
        QCOMPARE(image.pixel(10, 0), Rgb(outerTopLeft));
        QCOMPARE(image.pixel(1, 10), Rgb(innerTopLeft));
        QCOMPARE(image.pixel(199, 10), Rgb(outerBottomRight));
        QCOMPARE(image.pixel(10, 39), Rgb(outerBottomRight));
        QCOMPARE(image.pixel(198, 10), Rgb(innerBottomRight));
        // The fourth column lies inside the widest frame, which is two pixels, so it must be
        // background.
        QCOMPARE(image.pixel(3, 10), Rgb(Face));
    }

    // The title of the info dialog: the font grows point by point until the text reaches
    // the right or the bottom edge of the text area.
    void textScaleStopsAtTheFirstSizeReachingAnEdge() {
        TLabel3D label;
        label.resize(279, 46);
        label.setFont(TestFont(11));
        label.SetAlignment(TLabel3D::taCenter);
        label.SetTextScale(true);
        label.SetTextStyle(TLabel3D::taOutlineFill);
        label.SetCaption(QStringLiteral("Sudoku"));
        Render(label);
        // Qt returns -1 here for a font whose size was set in pixels, so this also shows that the
        // scaled font is sized in points.
        const int size = label.DrawingFont().pointSize();
        QVERIFY(size > 11);
        const QSize area(277, 44);
        auto extent = [&](int points) {
            QFont font = label.DrawingFont();
            font.setPointSize(points);
            return QFontMetrics(font)
                .boundingRect(QRect(0, 0, area.width(), 1 << 20),
                              Qt::AlignHCenter | Qt::TextExpandTabs | Qt::TextShowMnemonic,
                              QStringLiteral("Sudoku"))
                .size();
        };
        // The chosen size reaches the width or the height and the size one point below reaches
        // neither, so the growth stopped neither late nor early.
        const QSize reached = extent(size), below = extent(size - 1);
        QVERIFY(reached.width() >= area.width() || reached.height() >= area.height());
        QVERIFY(below.width() < area.width() && below.height() < area.height());
        label.SetTextScale(false);
        QCOMPARE(label.DrawingFont().pixelSize(), 11);
    }

    // Growth is what the label adds to the bare text. Plain is one pixel on each side, 2 in all. A
    // shadow adds its width once, 2 + 4 = 6; outer adds one pixel on each side, 2 + 2 = 4; the
    // halo adds nothing. The single frame adds 4 and the frame 5. Offsets count twice: 2 + 2 * 3 =
    // 8 across and 2 + 2 * 4 = 10 down.
    void autoSize_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shadowWidth");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("offsetHorz");
        QTest::addColumn<int>("offsetVert");
        QTest::addColumn<QSize>("growth");
        QTest::newRow("plain") << int(TLabel3D::taNone) << 1 << int(TLabel3D::sbsNone) << 0 << 0
                               << QSize(2, 2);
        QTest::newRow("shadow 1") << int(TLabel3D::taShadow) << 1 << int(TLabel3D::sbsNone) << 0 << 0
                                  << QSize(3, 3);
        QTest::newRow("shadow 4") << int(TLabel3D::taShadow) << 4 << int(TLabel3D::sbsNone) << 0 << 0
                                  << QSize(6, 6);
        QTest::newRow("outer") << int(TLabel3D::taOuter) << 1 << int(TLabel3D::sbsNone) << 0 << 0
                               << QSize(4, 4);
        QTest::newRow("halo") << int(TLabel3D::taOutlineFill) << 1 << int(TLabel3D::sbsNone) << 0 << 0
                              << QSize(2, 2);
        QTest::newRow("single frame")
            << int(TLabel3D::taNone) << 1 << int(TLabel3D::sbsSingle) << 0 << 0 << QSize(6, 6);
        QTest::newRow("frame") << int(TLabel3D::taNone) << 1 << int(TLabel3D::sbsFrame) << 0 << 0
                               << QSize(7, 7);
        QTest::newRow("offsets") << int(TLabel3D::taNone) << 1 << int(TLabel3D::sbsNone) << 3 << 4
                                 << QSize(8, 10);
    }
    void autoSize() {
        QFETCH(int, style);
        QFETCH(int, shadowWidth);
        QFETCH(int, border);
        QFETCH(int, offsetHorz);
        QFETCH(int, offsetVert);
        QFETCH(QSize, growth);
        TLabel3D label;
        label.setFont(TestFont(12));
        label.SetCaption(QStringLiteral("Spieler"));
        label.SetTextStyle(static_cast<TLabel3D::TTextStyle>(style));
        label.SetTextShadowWidth(shadowWidth);
        label.SetBorderStyle(static_cast<TLabel3D::TLabelBorderStyle>(border));
        label.SetTextOffsetHorz(offsetHorz);
        label.SetTextOffsetVert(offsetVert);
        label.SetAutoSize(true);
        const QSize text =
            QFontMetrics(TestFont(12))
                .boundingRect(QRect(0, 0, 100, 1 << 20), Qt::TextExpandTabs | Qt::TextShowMnemonic,
                              QStringLiteral("Spieler"))
                .size();
        QCOMPARE(label.size(), text + growth);
    }

    // Right-aligned text keeps room for its shadow; centred text does not.
    void alignmentCorrection_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("shift");
        // The 2 is the shadow width set in the test: the text moves left by as much as the shadow
        // sticks out.
        QTest::newRow("right") << int(TLabel3D::taRightJustify) << 2;
        QTest::newRow("centre") << int(TLabel3D::taCenter) << 0;
        QTest::newRow("left") << int(TLabel3D::taLeftJustify) << 0;
    }
    void alignmentCorrection() {
        QFETCH(int, alignment);
        QFETCH(int, shift);
        TLabel3D plain, shadowed;
        for (TLabel3D* label : {&plain, &shadowed}) {
            SetUp(*label, QStringLiteral("Hallo"));
            label->SetAlignment(static_cast<TLabel3D::TAlignment>(alignment));
        }
        shadowed.SetTextStyle(TLabel3D::taShadow);
        shadowed.SetTextShadowWidth(2);
        const int plainRight = PixelSet::Of(Render(plain), Ink).Bounds().right();
        const int shadowedRight = PixelSet::Of(Render(shadowed), Ink).Bounds().right();
        QCOMPARE(plainRight - shadowedRight, shift);
    }

    void layoutBottom() {
        TLabel3D top, bottom;
        SetUp(top, QStringLiteral("Hx"));
        SetUp(bottom, QStringLiteral("Hx"));
        bottom.SetLayout(TLabel3D::tlBottom);
        // Both labels have the same gap between line top and first ink, so it cancels out in the
        // difference. With a text height of 20, the bottom line starts at 40 - 20 - 6 = 14 and the
        // top one at 6, which makes 8.
        const int textH =
            QFontMetrics(TestFont(14))
                .boundingRect(QRect(0, 0, 200, 1 << 20), Qt::TextShowMnemonic, QStringLiteral("Hx"))
                .height();
        // Top: 1 + 5; bottom: 40 - textH - 1 - 5.
        QCOMPARE(PixelSet::Of(Render(bottom), Ink).Bounds().top() -
                     PixelSet::Of(Render(top), Ink).Bounds().top(),
                 (40 - textH - 6) - 6);
    }

    // The label's signal follows changes, not painting: a caption and a font change give one each,
    // at once, while rendering and repainting give none.
    void onPaintFollowsCaptionAndFontChanges() {
        TLabel3D label;
        QSignalSpy spy(&label, &TLabel3D::OnPaint);
        label.SetCaption(QStringLiteral("Version"));
        QCOMPARE(spy.count(), 1);
        label.setFont(TestFont(20));
        QCOMPARE(spy.count(), 2);
        Render(label);
        label.repaint();
        QCOMPARE(spy.count(), 2);
    }

    void transparentLabelLeavesTheBackground() {
        TLabel3D label;
        SetUp(label, QString());
        label.SetTransparent(true);
        QImage image(label.size(), QImage::Format_RGB32);
        image.fill(Qt::yellow);
        // The empty flags matter: by default QWidget::render first fills in the window background,
        // which would cover the yellow.
        label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(image.pixel(10, 10), Rgb(Qt::yellow));
    }
};

QTEST_MAIN(Label3DTest)
#include "Label3DTest.moc"
