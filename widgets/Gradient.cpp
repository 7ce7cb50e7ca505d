// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Gradient.h"

#include "widgets/Drawing.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace sudoku {

// Paints two-colour gradients as a run of solid shapes: strips, nested frames, diagonal bands or
// shrinking ellipses. DrawGradient picks the shape by style and takes the colour of each step from
// GradientStep. The diagonal styles build bands from the top left corner with CornerBand and
// mirror them for the other corners. Colours are made from red, green and blue alone, so they are
// opaque whatever alpha c1 and c2 carry.
QColor GradientStep(const QColor& c1, const QColor& c2, int i, int n) {
    if (n == 0) return QColor(c1.red(), c1.green(), c1.blue());
    // Multiplies before dividing, or integer division would lose the fraction i / n. From 200 to
    // 100, step 1 of 3 gives 200 + (-100) / 3 = 167.
    auto channel = [i, n](int a, int b) { return a + (i * (b - a)) / n; };
    return QColor(channel(c1.red(), c2.red()), channel(c1.green(), c2.green()),
                  channel(c1.blue(), c2.blue()));
}

namespace {

// Leaves its pen and brush set on the painter; the restore() in DrawGradient brings back the
// caller's.
void FillPolygon(QPainter& canvas, const QPolygon& polygon, const QColor& color) {
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(color);
    canvas.drawPolygon(polygon);
}

// One-pixel outline just inside [l, r) x [t, b).
void Outline(QPainter& canvas, int l, int t, int r, int b, const QColor& color) {
    if (r <= l || b <= t) return;
    OutlineFrame(canvas, QRect(l, t, r - l, b - t), color);
}

// Diagonal bands from one corner: for i < 128 the triangle band next to the corner, for
// i >= 128 the band beyond the anti-diagonal, in a W x H box at the origin.
QPolygon CornerBand(int i, int w, int h) {
    // In a 128 x 128 box, band 10 lies between the lines (0, 10)-(10, 0) and (0, 11)-(11, 0); band
    // 127 ends on the anti-diagonal.
    if (i < 128)
        return QPolygon({QPoint(0, h * i / 128), QPoint(0, h * (i + 1) / 128), QPoint(w * (i + 1) / 128, 0),
                         QPoint(w * i / 128, 0)});
    // i = 256 gives j = 128, a band that starts at (w, h) and lies outside the box, so the
    // caller's clip cuts it off.
    const int j = i - 128;
    return QPolygon({QPoint(w * j / 128, h), QPoint(w * (j + 1) / 128, h), QPoint(w, h * (j + 1) / 128),
                     QPoint(w, h * j / 128)});
}

QPolygon MirrorX(const QPolygon& polygon, int w) {
    QPolygon result;
    for (const QPoint& p : polygon)
        result << QPoint(w - p.x(), p.y());
    return result;
}

QPolygon MirrorPoint(const QPolygon& polygon, int w, int h) {
    QPolygon result;
    for (const QPoint& p : polygon)
        result << QPoint(w - p.x(), h - p.y());
    return result;
}

} // namespace

void DrawGradient(QPainter& canvas, TCaptionStyle::TGradientStyle style, int x1, int y1, int x2, int y2,
                  const QColor& c1, const QColor& c2) {
    const int w = x2 - x1, h = y2 - y1;
    // The cases below change the hint, pen, brush, origin and clip. They leave by break, not
    // return, so that restore() undoes this.
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    switch (style) {
    case TCaptionStyle::gsNone:
        break;
    case TCaptionStyle::gsFill:
        FillLTRB(canvas, x1, y1, x2, y2, GradientStep(c1, c2, 0, 1));
        break;
    case TCaptionStyle::gsHorizontal:
        // Each strip starts where the last one ended, which leaves no gaps. In a narrow box many
        // are empty and FillLTRB skips them: at w = 100 the first column gets step 2, from 200 /
        // 255 = 0 to 300 / 255 = 1.
        for (int i = 0; i <= 255; ++i)
            FillLTRB(canvas, x1 + w * i / 255, y1, x1 + w * (i + 1) / 255, y2, GradientStep(c1, c2, i, 255));
        break;
    case TCaptionStyle::gsVertical:
        for (int i = 0; i <= 255; ++i)
            FillLTRB(canvas, x1, y1 + h * i / 255, x2, y1 + h * (i + 1) / 255, GradientStep(c1, c2, i, 255));
        break;
    case TCaptionStyle::gsRectangle: {
        // With n the longer side, a step moves in by at most one pixel on either axis, so no gap
        // opens between frames. At 200 x 100, step 50 is inset by 50 across and 25 down.
        const int n = h < w ? std::abs(w) : std::abs(h);
        const int half = n / 2;
        auto shrinkX = [&](int k) { return n == 0 ? 0 : w * k / n; };
        auto shrinkY = [&](int k) { return n == 0 ? 0 : h * k / n; };
        for (int k = 0; k <= half; ++k)
            Outline(canvas, x1 + shrinkX(k), y1 + shrinkY(k), x2 - shrinkX(k), y2 - shrinkY(k),
                    GradientStep(c1, c2, k, half));
        FillLTRB(canvas, x1 + shrinkX(half), y1 + shrinkY(half), x2 - shrinkX(half), y2 - shrinkY(half),
                 GradientStep(c1, c2, half, half));
        break;
    }
    case TCaptionStyle::gsVertCenter:
        // Works inwards from both edges, 255 steps to each half, hence 510. At h = 510, step 0
        // paints rows 0 and 509, step 254 rows 254 and 255.
        for (int i = 0; i <= 254; ++i) {
            const QColor color = GradientStep(c1, c2, i, 255);
            FillLTRB(canvas, x1, y1 + h * i / 510, x2, y1 + h * (i + 1) / 510, color);
            FillLTRB(canvas, x1, y2 - h * (i + 1) / 510, x2, y2 - h * i / 510, color);
        }
        // An odd height leaves one row between the halves, 50 to 51 at h = 101; it takes the last
        // band's colour.
        FillLTRB(canvas, x1, y1 + h * 255 / 510, x2, y2 - h * 255 / 510, GradientStep(c1, c2, 254, 255));
        break;
    case TCaptionStyle::gsHorizCenter:
        for (int i = 0; i <= 254; ++i) {
            const QColor color = GradientStep(c1, c2, i, 255);
            FillLTRB(canvas, x1 + w * i / 510, y1, x1 + w * (i + 1) / 510, y2, color);
            FillLTRB(canvas, x2 - w * (i + 1) / 510, y1, x2 - w * i / 510, y2, color);
        }
        FillLTRB(canvas, x1 + w * 255 / 510, y1, x2 - w * 255 / 510, y2, GradientStep(c1, c2, 254, 255));
        break;
    case TCaptionStyle::gsLeftTop:
    case TCaptionStyle::gsRightTop:
        canvas.translate(x1, y1);
        // Set after translate(), so in the box's own coordinates, and intersected to keep a clip
        // the caller had set.
        canvas.setClipRect(QRect(0, 0, w, h), Qt::IntersectClip);
        for (int i = 0; i <= 256; ++i) {
            const QPolygon band = CornerBand(i, w, h);
            FillPolygon(canvas, style == TCaptionStyle::gsLeftTop ? band : MirrorX(band, w),
                        GradientStep(c1, c2, i, 256));
        }
        break;
    case TCaptionStyle::gsLeftTopRightBottom:
    case TCaptionStyle::gsRightTopLeftBottom:
        canvas.translate(x1, y1);
        canvas.setClipRect(QRect(0, 0, w, h), Qt::IntersectClip);
        // Step 128 lies just past the diagonal and its mirror image just before it, over band 127,
        // so the middle is c2 on both sides.
        for (int k = 0; k <= 128; ++k) {
            const QPolygon band = style == TCaptionStyle::gsLeftTopRightBottom
                                      ? CornerBand(k, w, h)
                                      : MirrorX(CornerBand(k, w, h), w);
            const QColor color = GradientStep(c1, c2, k, 128);
            FillPolygon(canvas, band, color);
            FillPolygon(canvas, MirrorPoint(band, w, h), color);
        }
        break;
    case TCaptionStyle::gsElliptic: {
        // The corners outside the first ellipse keep what was drawn there before.
        const int n = std::min(w, h) / 2;
        canvas.setPen(Qt::NoPen);
        // Each smaller ellipse covers the middle of the one before, leaving a rim of its colour.
        // QRect counts both corner points as inside, hence the - 1.
        for (int k = 0; k <= n; ++k) {
            canvas.setBrush(GradientStep(c1, c2, k, n));
            canvas.drawEllipse(QRect(QPoint(x1 + k, y1 + k), QPoint(x2 - k - 1, y2 - k - 1)));
        }
        break;
    }
    }
    canvas.restore();
}

} // namespace sudoku
