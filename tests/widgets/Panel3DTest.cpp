// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel tests of the 3D panel: bevels, paint order, text placement and effects, picture
// flags, and the repaints its text list triggers.
#include "widgets/Panel3D.h"
#include "PixelTools.h"
#include "widgets/TextEffects.h"

#include <QPainterPath>
#include <QtTest>

#include <cmath>

using namespace sudoku;
using namespace sudoku::test;

namespace {

// Compares a panel's image with what its settings should give, in two ways. The smaller tests take
// the ink of a plain TextPanel as the reference and expect it moved, recoloured or covered by the
// bevel. The large table test paints the text a second time with OracleDrawText, inside the
// OnPaint signal of a panel that has the same settings but no lines, and expects both images to be
// equal. That works because the signal comes after the background and before the panel's own text.
// The remaining tests count paints and signals or read sizes and flags.
const QColor Face(150, 150, 150);
const QColor Ink(0, 0, 255);

// A default-sized panel with a known font, colours and crisp text, left and top aligned so
// that text positions follow the insets directly.
struct TextPanel {
    TPanel3D panel;
    // A new panel has a shadow and smoothed text, as defaultPanel checks. Both are switched off
    // here, so that the ink colour is exact and belongs to one copy of the text.
    explicit TextPanel(const QStringList& lines) {
        panel.setFont(TestFont(12));
        QPalette palette = panel.palette();
        palette.setColor(QPalette::WindowText, Ink);
        panel.setPalette(palette);
        panel.SetColor(Face);
        panel.SetTextAntialiased(false);
        panel.SetTextStyle(TPanel3D::taNone);
        panel.SetAlignmentHorz(TPanel3D::taLeftJustify);
        panel.SetAlignmentVert(TPanel3D::taTopJustify);
        panel.SetText(lines);
    }
    QRect InkBounds() { return PixelSet::Of(Render(panel), Ink).Bounds(); }
};

// The panel's text drawing as it stood when it had its own copy of the effect output, kept
// word for word as the oracle that the drawing through the shared text effects is measured
// against, pixel for pixel. It takes every setting from the panel and only the lines from
// the caller, so that it can paint into an otherwise identical panel without text.
QFont OracleFontWithHeight(QFont font, int height) {
    // A negative height is the glyph size in pixels, a positive one the height of the whole line,
    // and zero leaves the font as it is.
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        int pixelSize = height;
        font.setPixelSize(pixelSize);
        // The line height is usually more than the pixel size, so the size comes down one pixel at
        // a time until the line fits. For a height of 16, a font of 16 pixels with 19-pixel lines
        // goes to 15, then 14, and so on, but not below 1.
        while (pixelSize > 1 && QFontMetrics(font).height() > height)
            font.setPixelSize(--pixelSize);
    }
    return font;
}

// Works in three steps: choose the font, find the top of the first line, then draw line by line.
// Filled text goes to the canvas at once; outlines are gathered and stroked at the end.
void OracleDrawText(QPainter& canvas, const TPanel3D& panel, const QStringList& lines) {
    const int lineCount = static_cast<int>(lines.size());
    // Also keeps the division by lineCount below from dividing by zero.
    if (lineCount == 0) return;
    QFont textFont = panel.font();
    const QRect area = panel.TextArea();
    const int areaLeft = area.left(), areaTop = area.top();
    // Right and bottom are one past the last pixel, unlike QRect::right() and bottom(). The
    // default area from 2 to 182 gives areaLeft 2 and areaRight 183, so their difference is the
    // true width of 181.
    const int areaRight = areaLeft + area.width(), areaBottom = areaTop + area.height();

    if (panel.TextScale()) {
        // Shares the area's height, less 4 pixels, among the lines: two lines in 37 pixels get (37
        // - 4) / 2 = 16 each, seven get 4.
        int height = (areaBottom - areaTop - 4) / lineCount;
        textFont = OracleFontWithHeight(textFont, height);
        auto widthOf = [](const QFont& f, const QString& line) {
            return QFontMetrics(f).horizontalAdvance(line);
        };
        // The longest line is found once, at the first font size, and stays the one measured while
        // the font shrinks. Of equally wide lines the first is kept.
        int longest = 0;
        for (int i = 1; i < lineCount; ++i)
            if (widthOf(textFont, lines[i]) > widthOf(textFont, lines[longest])) longest = i;
        const QString longestLine = lines[longest];
        if (widthOf(textFont, longestLine) > areaRight - areaLeft) {
            // Takes 2 off the height per round, 16, 14, 12 and so on, until the line is narrower
            // than the area or the height is at 5 or below. In the second case the line may still
            // be too wide. A negative height moves towards zero in the same way.
            for (;;) {
                if (height >= -5 && height <= 5) break;
                height += height > 5 ? -2 : 2;
                textFont = OracleFontWithHeight(textFont, height);
                if (widthOf(textFont, longestLine) < areaRight - areaLeft) break;
            }
        }
    }

    const int lineHeight = QFontMetrics(textFont).height();
    int top = areaTop;
    // Bottom alignment reserves 2 pixels more per line than the lines use, since top moves on by
    // lineHeight alone. Two lines thus end 4 pixels above the area's end.
    if (panel.AlignmentVert() == TPanel3D::taBottomJustify)
        top = areaBottom - lineCount * (lineHeight + 2);
    else if (panel.AlignmentVert() == TPanel3D::taMiddleJustify)
        top = areaTop + ((areaBottom - areaTop) - lineCount * lineHeight) / 2;

    const QColor fontColor = panel.palette().color(QPalette::WindowText);
    const QFont drawFont = WithQuality(textFont, panel.TextAntialiased());
    const int horizontal = panel.AlignmentHorz() == TPanel3D::taRightJustify ? Qt::AlignRight
                           : panel.AlignmentHorz() == TPanel3D::taCenter     ? Qt::AlignHCenter
                                                                             : Qt::AlignLeft;
    // Qt::TextSingleLine keeps a line break inside a line from opening a new row, and
    // Qt::TextShowMnemonic turns an ampersand into an underline.
    const int flags =
        horizontal | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::TextSingleLine;
    // Takes the outlines of every line and copy, so that they are stroked as one. With an xor pen,
    // strokes made one after the other would cancel out where they cross.
    QPainterPath path;

    canvas.save();
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setFont(drawFont);
    for (int i = 0; i < lineCount; ++i) {
        const QString line = lines[i];
        const QRect lineRect(QPoint(areaLeft, top), QPoint(areaRight - 1, areaBottom - 1));
        auto output = [&](int dx, int dy, const QColor& color) {
            // The rectangle reaches from the line's top to the end of the area. A line that starts
            // below the area gives a height of zero or less and is left out: top 30 in an area
            // that ends before 25 gives 25 - 30 = -5.
            if (lineRect.width() <= 0 || lineRect.height() <= 0) return;
            const QRect moved = lineRect.translated(dx, dy);
            // In outline mode the colour of a copy plays no part: its shape joins the path and
            // gets the outline colour.
            if (panel.TextOutline()) {
                AddTextToPath(path, moved, flags, line, drawFont);
            } else {
                canvas.setPen(color);
                canvas.drawText(moved, flags, line);
            }
        };
        // The copy moved up and left comes first and the one moved down and right second, so the
        // second wins where they overlap. textStyles expects the same order of the panel.
        if (panel.TextStyle() == TPanel3D::taOuter) {
            output(-1, -1, Qt::white);
            output(1, 1, Qt::black);
        } else if (panel.TextStyle() == TPanel3D::taInner) {
            output(-1, -1, Qt::black);
            output(1, 1, Qt::white);
        } else if (panel.TextStyle() == TPanel3D::taShadow) {
            // One copy at the full distance, with no copies in between: a width of 3 moves it 3
            // pixels right and down.
            output(panel.TextShadowWidth(), panel.TextShadowWidth(), panel.TextShadowColor());
        }
        // Last, so that the text covers its copies.
        output(0, 0, fontColor);
        top += lineHeight;
    }
    if (panel.TextOutline()) {
        // A width of 0 makes Qt draw a line one pixel wide, whatever the scale.
        QPen pen(panel.TextOutlineColor(), panel.TextOutlineWidth(),
                 TOutlineStyle::QtPenStyle(panel.TextOutlineStyle()));
        canvas.setPen(pen);
        canvas.setBrush(Qt::NoBrush);
        canvas.setCompositionMode(TOutlineStyle::CompositionMode(panel.TextOutlineMode()));
        canvas.drawPath(path);
    }
    canvas.restore();
}

// One combination of the text settings the oracle is compared in.
struct TextCase {
    TPanel3D::TTextStyle style = TPanel3D::taNone;
    int shadowWidth = 1;
    // Filled text, or only glyph outlines stroked with the pen below.
    bool outline = false;
    TOutlineStyle::TPenMode outlineMode = TOutlineStyle::pmCopy;
    TOutlineStyle::TPenStyle outlineStyle = TOutlineStyle::psSolid;
    int outlineWidth = 0;
    QStringList lines;
    int abstand = 0;
    TPanel3D::TAlignment horz = TPanel3D::taCenter;
    TPanel3D::TAlignmentVert vert = TPanel3D::taMiddleJustify;
    bool scale = false;
    bool antialiased = false;
};

// Both panels of a comparison go through here, so that they can differ in the lines alone. A
// setting added to TextCase has to be applied here too, or its rows would test nothing.
void ApplyTextSettings(TPanel3D& panel, const TextCase& c) {
    panel.setFont(TestFont(12));
    QPalette palette = panel.palette();
    palette.setColor(QPalette::WindowText, Ink);
    panel.setPalette(palette);
    panel.SetColor(Face);
    panel.SetTextStyle(c.style);
    panel.SetTextShadowWidth(c.shadowWidth);
    panel.SetTextShadowColor(Qt::red);
    panel.SetTextOutline(c.outline);
    panel.SetTextOutlineColor(Qt::green);
    panel.SetTextOutlineMode(c.outlineMode);
    panel.SetTextOutlineStyle(c.outlineStyle);
    panel.SetTextOutlineWidth(c.outlineWidth);
    panel.SetAlignmentHorz(c.horz);
    panel.SetAlignmentVert(c.vert);
    panel.SetTextScale(c.scale);
    panel.SetTextAbstand(c.abstand);
    panel.SetTextAntialiased(c.antialiased);
}

} // namespace

// addColumn and QFETCH need TextCase as a meta type; the macro has to stand outside any namespace
// and after the complete type.
Q_DECLARE_METATYPE(TextCase)

class Panel3DTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseFixedPalette(); }

    void defaultPanel() {
        TPanel3D panel;
        QCOMPARE(panel.size(), QSize(185, 41));
        QCOMPARE(panel.TextInset(), 2);
        // The inset is 2 on each side: 185 - 1 - 2 = 182 and 41 - 1 - 2 = 38, which leaves 181 by
        // 37 pixels.
        QCOMPARE(panel.TextArea(), QRect(QPoint(2, 2), QPoint(182, 38)));
        QCOMPARE(panel.TextStyle(), TPanel3D::taShadow);
        QCOMPARE(panel.AlignmentHorz(), TPanel3D::taCenter);
        QCOMPARE(panel.AlignmentVert(), TPanel3D::taMiddleJustify);
        QVERIFY(panel.TextAntialiased());
        QVERIFY(panel.PictureFullRepaint());
        QCOMPARE(panel.TextShadowColor(), QColor(128, 128, 128));
        QCOMPARE(panel.TextOutlineColor(), QColor(Qt::white));
        QCOMPARE(panel.Text().Count(), 0);

        panel.SetColor(Face);
        const QColor light = Fixed::Light;
        const QColor dark = Fixed::Dark;
        const QString diff = FirstDifference(Render(panel), [&](int x, int y) {
            // Right and bottom are asked first: the corners (184, 0) and (0, 40) belong to the
            // dark edge.
            if (x == 184 || y == 40) return dark;
            if (x == 0 || y == 0) return light;
            return Face;
        });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The number panel's set-up: white fill, the owner's drawing, then the text on top.
    void paintOrderBackgroundOnPaintText() {
        TPanel3D panel;
        panel.resize(120, 32);
        panel.SetBevelOuter(TPanel3D::bvNone);
        panel.SetColor(Qt::white);
        panel.setFont(TestFont(14));
        QPalette palette = panel.palette();
        palette.setColor(QPalette::WindowText, Ink);
        panel.setPalette(palette);
        panel.SetTextAntialiased(false);
        panel.SetTextStyle(TPanel3D::taNone);
        panel.SetText({QStringLiteral("HHHH")});
        int paints = 0;
        connect(&panel, &TPanel3D::OnPaint, &panel, [&](QPainter* canvas) {
            ++paints;
            // The canvas exists just for the time of painting: here it is the painter handed to
            // the signal, after the render it is null.
            QCOMPARE(canvas, panel.Canvas());
            // Covers the upper half, rows 0 to 15, so that one image shows both layers: red above,
            // the white fill below.
            canvas->fillRect(QRect(0, 0, 120, 16), Qt::red);
        });
        const QImage image = Render(panel);
        QCOMPARE(paints, 1);
        QCOMPARE(image.pixel(1, 30), Rgb(Qt::white));
        QCOMPARE(image.pixel(1, 1), Rgb(Qt::red));
        const QRect ink = PixelSet::Of(image, Ink).Bounds();
        QVERIFY(!ink.isNull());
        // Ink above row 16 lies on the red, which it could not do had the signal come after the
        // text.
        QVERIFY2(ink.top() < 16, "text must be drawn over what OnPaint drew");
        QVERIFY(panel.Canvas() == nullptr);
    }

    void emptyLineDrawsNothingVisible() {
        TextPanel withLine({QString()});
        TextPanel without({});
        QCOMPARE(Render(withLine.panel), Render(without.panel));
    }

    void textInset_data() {
        QTest::addColumn<int>("bevelInner");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<int>("abstand");
        QTest::addColumn<int>("inset");
        // The base of 2 grows by 1 for an inner bevel, by the border width and by the Abstand: the
        // last row is 2 + 1 + 2 + 4 = 9.
        QTest::newRow("default") << int(TPanel3D::bvNone) << 0 << 0 << 2;
        QTest::newRow("inner bevel") << int(TPanel3D::bvLowered) << 0 << 0 << 3;
        QTest::newRow("border") << int(TPanel3D::bvNone) << 3 << 0 << 5;
        QTest::newRow("abstand") << int(TPanel3D::bvNone) << 0 << 7 << 9;
        QTest::newRow("all") << int(TPanel3D::bvRaised) << 2 << 4 << 9;
    }
    void textInset() {
        QFETCH(int, bevelInner);
        QFETCH(int, borderWidth);
        QFETCH(int, abstand);
        QFETCH(int, inset);
        TextPanel reference({QStringLiteral("Hx")});
        TextPanel panel({QStringLiteral("Hx")});
        panel.panel.SetBevelInner(static_cast<TPanel3D::TBevelCut>(bevelInner));
        panel.panel.SetBorderWidth(borderWidth);
        panel.panel.SetTextAbstand(abstand);
        QCOMPARE(panel.panel.TextInset() + abstand, inset);
        const QRect moved = panel.InkBounds(), base = reference.InkBounds();
        // The reference has the default inset of 2, and top left alignment makes the ink move by
        // the rest in both directions.
        QCOMPARE(moved.topLeft() - base.topLeft(), QPoint(inset - 2, inset - 2));
    }

    // Right-justified, a line ends at the right edge of the text area: its pixels are the
    // left-justified line's, moved by the area's width less the line's advance (to within
    // the fraction of a pixel the advance has). The default area runs from x = 2 to 182
    // (181 pixels); 7 pixels of Abstand take 7 from each side.
    void rightJustifiedText_data() {
        QTest::addColumn<int>("abstand");
        QTest::addColumn<int>("areaWidth");
        QTest::newRow("default") << 0 << 181;
        QTest::newRow("abstand 7") << 7 << 167;
    }
    void rightJustifiedText() {
        QFETCH(int, abstand);
        QFETCH(int, areaWidth);
        const QString line = QStringLiteral("Hx");
        TextPanel left({line});
        TextPanel right({line});
        left.panel.SetTextAbstand(abstand);
        right.panel.SetTextAbstand(abstand);
        right.panel.SetAlignmentHorz(TPanel3D::taRightJustify);
        // For an advance of 15.4 the shift is 181 - 15.4 = 165.6, and both 165 and 166 pixels are
        // accepted.
        const qreal shift = areaWidth - QFontMetricsF(TestFont(12)).horizontalAdvance(line);
        const PixelSet leftInk = PixelSet::Of(Render(left.panel), Ink);
        const PixelSet rightInk = PixelSet::Of(Render(right.panel), Ink);
        QVERIFY(leftInk.Count() > 0);
        QCOMPARE(rightInk.Count(), leftInk.Count());
        const QRect from = leftInk.Bounds(), to = rightInk.Bounds();
        QCOMPARE(to.size(), from.size());
        QCOMPARE(to.top(), from.top());
        const int moved = to.left() - from.left();
        QVERIFY2(moved >= std::floor(shift) && moved <= std::ceil(shift),
                 qPrintable(QStringLiteral("moved by %1, expected %2").arg(moved).arg(shift)));
    }

    // Two lines, 37 pixels of area height: centred they start (37 - 2 LineHeight) div 2
    // below the area top, bottom-aligned 37 - 2 (LineHeight + 2); each line LineHeight
    // below the previous one.
    void linePositions_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("secondLine");
        QTest::addColumn<int>("expectedShift");
        const int lineHeight = QFontMetrics(TestFont(12)).height();
        QTest::newRow("top") << int(TPanel3D::taTopJustify) << false << 0;
        // With a line height of 14, middle gives (37 - 28) / 2 = 4 and bottom 37 - 2 * 16 = 5.
        QTest::newRow("middle") << int(TPanel3D::taMiddleJustify) << false << (37 - 2 * lineHeight) / 2;
        QTest::newRow("bottom") << int(TPanel3D::taBottomJustify) << false << 37 - 2 * (lineHeight + 2);
        QTest::newRow("second line") << int(TPanel3D::taTopJustify) << true << lineHeight;
    }
    void linePositions() {
        QFETCH(int, alignment);
        QFETCH(bool, secondLine);
        QFETCH(int, expectedShift);
        const QString x = QStringLiteral("X");
        // The empty second line makes it two lines throughout, since the number of lines enters
        // into the middle and bottom positions.
        TextPanel reference({x, QString()});
        TextPanel panel(secondLine ? QStringList{QString(), x} : QStringList{x, QString()});
        panel.panel.SetAlignmentVert(static_cast<TPanel3D::TAlignmentVert>(alignment));
        QCOMPARE(panel.InkBounds().top() - reference.InkBounds().top(), expectedShift);
        QCOMPARE(panel.InkBounds().left(), reference.InkBounds().left());
    }

    // Every copy of the line is the plain line's pixels moved; the line itself is on top.
    void textStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shadowWidth");
        QTest::newRow("shadow 1") << int(TPanel3D::taShadow) << 1;
        QTest::newRow("shadow 3") << int(TPanel3D::taShadow) << 3;
        QTest::newRow("outer") << int(TPanel3D::taOuter) << 1;
        QTest::newRow("inner") << int(TPanel3D::taInner) << 1;
    }
    void textStyles() {
        QFETCH(int, style);
        QFETCH(int, shadowWidth);
        const QStringList lines{QStringLiteral("Ag&b")};
        TextPanel reference(lines);
        // The reference has to take the same vertical alignment, or its ink would not lie under
        // the panel's text.
        reference.panel.SetAlignmentVert(TPanel3D::taMiddleJustify);
        const PixelSet text = PixelSet::Of(Render(reference.panel), Ink);
        TextPanel panel(lines);
        panel.panel.SetAlignmentVert(TPanel3D::taMiddleJustify);
        panel.panel.SetTextStyle(static_cast<TPanel3D::TTextStyle>(style));
        panel.panel.SetTextShadowWidth(shadowWidth);
        panel.panel.SetTextShadowColor(Qt::red);
        const QColor light = Fixed::Light;
        const QColor dark = Fixed::Dark;
        const QString diff = FirstDifference(Render(panel.panel), [&](int x, int y) -> QColor {
            if (x == 184 || y == 40) return dark;
            if (x == 0 || y == 0) return light;
            if (text.Has(x, y)) return Ink;
            // Unlike the label's filled shadow, a width of 3 here means a single copy at 3 pixels;
            // those at 1 and 2 must not appear.
            if (style == TPanel3D::taShadow)
                return text.HasShifted(x, y, shadowWidth, shadowWidth) ? Qt::red : Face;
            const QColor afterCopy = style == TPanel3D::taOuter ? Qt::black : Qt::white;
            const QColor beforeCopy = style == TPanel3D::taOuter ? Qt::white : Qt::black;
            if (text.HasShifted(x, y, 1, 1)) return afterCopy;
            if (text.HasShifted(x, y, -1, -1)) return beforeCopy;
            return Face;
        });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void outlineDrawsOnlyGlyphOutlines() {
        TextPanel panel({QStringLiteral("HOH")});
        panel.panel.setFont(TestFont(24));
        panel.panel.SetTextOutline(true);
        panel.panel.SetTextOutlineColor(Qt::red);
        const QImage image = Render(panel.panel);
        QCOMPARE(PixelSet::Of(image, Ink).Count(), 0);
        QVERIFY(PixelSet::Of(image, Qt::red).Count() > 20);
    }

    void textScale() {
        // Two short lines: the font grows to fit 37 - 4 = 33 pixels into two lines.
        TextPanel scaled({QStringLiteral("X"), QStringLiteral("X")});
        scaled.panel.setFont(TestFont(8));
        scaled.panel.SetTextScale(true);
        const PixelSet ink = PixelSet::Of(Render(scaled.panel), Ink);
        const QRect bounds = ink.Bounds();
        auto rowHasInk = [&](int y) {
            for (int x = 0; x < 185; ++x)
                if (ink.Has(x, y)) return true;
            return false;
        };
        // Measures the distance between the lines from the ink: go down the first X while rows
        // have ink, skip the gap, and stop at the top of the second X. The letter has no empty row
        // inside it, which this walk needs.
        int firstLineBottom = bounds.top();
        while (firstLineBottom < bounds.bottom() && rowHasInk(firstLineBottom + 1))
            ++firstLineBottom;
        int secondLineTop = firstLineBottom + 1;
        while (secondLineTop <= bounds.bottom() && !rowHasInk(secondLineTop))
            ++secondLineTop;
        const int spacing = secondLineTop - bounds.top();
        // 33 pixels for two lines allow 16 each; more than the line height of the font of size 8
        // shows that the font has grown.
        QVERIFY2(spacing <= 16 && spacing > QFontMetrics(TestFont(8)).height(),
                 qPrintable(QString::number(spacing)));

        // A line too wide for the area shrinks until it fits.
        TextPanel wide({QStringLiteral("WWWWWWWWWWWWWWWWWWWW")});
        wide.panel.setFont(TestFont(30));
        wide.panel.SetTextScale(true);
        const QRect wideInk = wide.InkBounds();
        QVERIFY(!wideInk.isNull());
        QVERIFY(wideInk.right() < 183);
    }

    // Every text style, filled and outlined, with one line, several lines, more lines than
    // fit, lines below a narrowed text area, tabs, ampersands and line breaks inside a line,
    // in every alignment, crisp, smooth and scaled: the panel draws exactly what the oracle
    // draws into a panel that has the same settings but no text of its own.
    void textMatchesOracle_data() {
        QTest::addColumn<TextCase>("textCase");
        struct Style {
            const char* name;
            TPanel3D::TTextStyle style;
            int shadowWidth;
        };
        const Style styles[] = {{"none", TPanel3D::taNone, 1},
                                {"shadow", TPanel3D::taShadow, 1},
                                {"shadow3", TPanel3D::taShadow, 3},
                                {"outer", TPanel3D::taOuter, 1},
                                {"inner", TPanel3D::taInner, 1}};
        struct Outline {
            const char* name;
            bool on;
            TOutlineStyle::TPenMode mode;
            TOutlineStyle::TPenStyle style;
            int width;
        };
        // A wide xor pen makes the outlines of neighbouring copies and lines overlap, so
        // stroking them as one path or as several shows in the pixels.
        const Outline outlines[] = {{"filled", false, TOutlineStyle::pmCopy, TOutlineStyle::psSolid, 0},
                                    {"outline", true, TOutlineStyle::pmCopy, TOutlineStyle::psSolid, 0},
                                    {"xor-outline", true, TOutlineStyle::pmXor, TOutlineStyle::psDash, 5}};
        struct Lines {
            const char* name;
            QStringList lines;
            int abstand = 0;
        };
        const Lines lineSets[] = {
            {"one line", {QStringLiteral("Ag&b Wüy")}},
            {"three lines", {QStringLiteral("Ägy"), QStringLiteral("Éjq Ö"), QStringLiteral("Hallo Welt")}},
            {"seven lines",
             {QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2"), QStringLiteral("Zeile 3"),
              QStringLiteral("Zeile 4"), QStringLiteral("Zeile 5"), QStringLiteral("Zeile 6"),
              QStringLiteral("Zeile 7")}},
            {"breaks and tabs", {QStringLiteral("A\tb&&c"), QStringLiteral("x\r\ny&z\rw"), QString()}},
            {"too wide", {QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW"), QStringLiteral("W")}},
            // 14 pixels of Abstand end the text area at y = 25: the second line starts below
            // it, yet its glyphs would still fall inside the panel.
            {"below the area",
             {QStringLiteral("Oben"), QStringLiteral("Unten"), QStringLiteral("Ganz")},
             14}};
        const std::pair<const char*, TPanel3D::TAlignment> horizontals[] = {
            {"left", TPanel3D::taLeftJustify},
            {"centre", TPanel3D::taCenter},
            {"right", TPanel3D::taRightJustify}};
        const std::pair<const char*, TPanel3D::TAlignmentVert> verticals[] = {
            {"top", TPanel3D::taTopJustify},
            {"middle", TPanel3D::taMiddleJustify},
            {"bottom", TPanel3D::taBottomJustify}};
        struct Font {
            const char* name;
            bool scale;
            bool antialiased;
        };
        const Font fonts[] = {
            {"fixed crisp", false, false}, {"fixed smooth", false, true}, {"scaled", true, false}};
        // 5 styles, 3 outlines, 6 sets of lines, 3 by 3 alignments and 3 fonts make 2430 rows; one
        // more set of lines would add 405.
        for (const Style& style : styles)
            for (const Outline& outline : outlines)
                for (const Lines& lines : lineSets)
                    for (const auto& [horzName, horz] : horizontals)
                        for (const auto& [vertName, vert] : verticals)
                            for (const Font& font : fonts) {
                                TextCase c;
                                c.style = style.style;
                                c.shadowWidth = style.shadowWidth;
                                c.outline = outline.on;
                                c.outlineMode = outline.mode;
                                c.outlineStyle = outline.style;
                                c.outlineWidth = outline.width;
                                c.lines = lines.lines;
                                c.abstand = lines.abstand;
                                c.horz = horz;
                                c.vert = vert;
                                c.scale = font.scale;
                                c.antialiased = font.antialiased;
                                QTest::addRow("%s/%s/%s/%s/%s/%s", style.name, outline.name, lines.name,
                                              horzName, vertName, font.name)
                                    << c;
                            }
    }
    void textMatchesOracle() {
        QFETCH(TextCase, textCase);
        TPanel3D panel;
        ApplyTextSettings(panel, textCase);
        panel.SetText(textCase.lines);

        TPanel3D oracle;
        ApplyTextSettings(oracle, textCase);
        const QImage background = Render(oracle);
        // The oracle draws at the point where the panel would go on to its own text, of which
        // there is none, so both images have the same layers in the same order.
        connect(&oracle, &TPanel3D::OnPaint, &oracle,
                [&](QPainter* canvas) { OracleDrawText(*canvas, oracle, textCase.lines); });
        const QImage expected = Render(oracle);
        QVERIFY2(expected != background,
                 "the oracle must draw something for the comparison to mean anything");

        const QImage actual = Render(panel);
        const QString diff =
            FirstDifference(actual, [&](int x, int y) { return QColor(expected.pixel(x, y)); });
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Docking rules out stretching and centring, and each of these in turn ends docking. Dock is
    // therefore set again in between, so that centring has something to switch off.
    void pictureFlagsExcludeEachOther() {
        TPanel3D panel;
        panel.SetPictureStretch(true);
        panel.SetPictureCenter(true);
        panel.SetPictureDock(true);
        QVERIFY(panel.PictureDock());
        QVERIFY(!panel.PictureStretch());
        QVERIFY(!panel.PictureCenter());
        panel.SetPictureStretch(true);
        QVERIFY(!panel.PictureDock());
        panel.SetPictureDock(true);
        panel.SetPictureCenter(true);
        QVERIFY(!panel.PictureDock());
    }

    void pictureAutoSize_data() {
        QTest::addColumn<bool>("pictureAll");
        QTest::addColumn<QSize>("size");
        // The 32-pixel picture gains the text inset of 2 on each side, or just the bevel of 1 when
        // the picture may use the whole inside: 32 + 4 = 36 and 32 + 2 = 34.
        QTest::newRow("text inset") << false << QSize(36, 36);
        QTest::newRow("picture all") << true << QSize(34, 34);
    }
    void pictureAutoSize() {
        QFETCH(bool, pictureAll);
        QFETCH(QSize, size);
        TPanel3D panel;
        QPixmap picture(32, 32);
        picture.fill(Qt::green);
        panel.SetPicture(picture);
        panel.SetPictureAll(pictureAll);
        panel.SetPictureAutoSize(true);
        QCOMPARE(panel.size(), size);
    }

    void opaqueOnlyWhenThePictureCoversThePanel() {
        TPanel3D panel;
        QPixmap small(10, 10);
        small.fill(Qt::green);
        panel.SetPicture(small);
        // 10 by 10 pixels leave most of the 185 by 41 panel to the background; stretched, the same
        // picture fills it, until it counts as transparent.
        QVERIFY(!panel.IsOpaque());
        panel.SetPictureStretch(true);
        panel.SetPicture(small);
        QVERIFY(panel.IsOpaque());
        panel.SetPictureTransparent(true);
        QVERIFY(!panel.IsOpaque());
    }

    void picturePlacement() {
        TPanel3D panel;
        panel.SetColor(Face);
        QPixmap picture(10, 6);
        picture.fill(Qt::green);
        panel.SetPicture(picture);
        panel.SetPictureAlignmentHorz(TPanel3D::taRightJustify);
        panel.SetPictureAlignmentVert(TPanel3D::taBottomJustify);
        // The one pixel of bevel stays free: 185 - 1 - 10 = 174 and 41 - 1 - 6 = 34.
        QCOMPARE(panel.PictureRect(), QRect(185 - 1 - 10, 41 - 1 - 6, 10, 6));
        const PixelSet green = PixelSet::Of(Render(panel), Qt::green);
        QCOMPARE(green.Bounds(), panel.PictureRect());
        QCOMPARE(green.Count(), 60);

        // Tiled over the inner rectangle, the last tiles cut at its edge.
        panel.SetPictureDock(true);
        const PixelSet tiled = PixelSet::Of(Render(panel), Qt::green);
        // The inner rectangle is 183 by 39: 18 whole tiles and 3 pixels across, 6 whole tiles and
        // 3 pixels down. Tiles left whole would paint over the bevel.
        QCOMPARE(tiled.Bounds(), QRect(QPoint(1, 1), QPoint(183, 39)));
    }

    void textListChangesRepaint() {
        TPanel3D panel;
        int paints = 0;
        connect(&panel, &TPanel3D::OnPaint, &panel, [&paints] { ++paints; });
        panel.show();
        // A window that is not yet exposed gets no paint events, and the counts below would stay
        // at zero.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Paint requests wait in the event queue. Earlier ones are worked off before the counter
        // is reset, and those of the change before it is read.
        auto paintsAfter = [&](const std::function<void()>& change) {
            QCoreApplication::processEvents();
            paints = 0;
            change();
            QCoreApplication::processEvents();
            return paints;
        };
        QCOMPARE(paintsAfter([&] { panel.Text().Add(QStringLiteral("a")); }), 1);
        QCOMPARE(paintsAfter([&] { panel.Text().Insert(0, QStringLiteral("b")); }), 1);
        // Put changes the string without a repaint, as the next line confirms; Add, Insert, Delete
        // and Clear each bring one. The steps depend on each other: the list is a, then b a, c a,
        // a, and empty.
        QCOMPARE(paintsAfter([&] { panel.Text().Put(0, QStringLiteral("c")); }), 0);
        QCOMPARE(panel.Text().Strings(0), QStringLiteral("c"));
        QCOMPARE(paintsAfter([&] { panel.Text().Delete(0); }), 1);
        QCOMPARE(paintsAfter([&] { panel.Text().Clear(); }), 1);
        // Centred is the default already, so nothing changes and nothing is painted.
        QCOMPARE(paintsAfter([&] { panel.SetAlignmentHorz(TPanel3D::taCenter); }), 0);
        QCOMPARE(paintsAfter([&] { panel.move(5, 5); }), 1);
    }

    void mouseLeaveIsReported() {
        TPanel3D panel;
        QSignalSpy left(&panel, &TPanel3D::OnMouseLeave);
        QSignalSpy moved(&panel, &TPanel3D::OnMouseMove);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers at once, so the panel need not be shown and the counts can be read
        // directly.
        QCoreApplication::sendEvent(&panel, &move);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(left.count(), 0);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&panel, &leave);
        QCOMPARE(left.count(), 1);
    }
};

QTEST_MAIN(Panel3DTest)
#include "Panel3DTest.moc"
