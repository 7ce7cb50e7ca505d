// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Drawing.h"

#include "widgets/SystemColors.h"

#include <QPainter>

#include <algorithm>

namespace sudoku {

// Draws pixels, straight lines, frames and 3D edges, all of which end as solid rectangles filled
// by this function. The line and BevelFrame call it directly; OutlineFrame and DrawEdge stack
// bevel frames. Empty or inverted bounds are dropped here, so callers may pass them.
void FillLTRB(QPainter& canvas, int l, int t, int r, int b, const QColor& color) {
    if (r <= l || b <= t) return;
    canvas.fillRect(QRect(l, t, r - l, b - t), color);
}

void SetPixel(QPainter& canvas, int x, int y, const QColor& color) {
    FillLTRB(canvas, x, y, x + 1, y + 1, color);
}

void LineExcludingEnd(QPainter& canvas, int x1, int y1, int x2, int y2, const QColor& color) {
    if (y1 == y2) {
        // When both points coincide, the minimum of one column still sets the start. Leftward,
        // from x 5 to x 2, the fill is [3, 6): columns 3, 4 and 5, with 2 left out.
        if (x2 >= x1)
            FillLTRB(canvas, x1, y1, std::max(x2, x1 + 1), y1 + 1, color);
        else
            FillLTRB(canvas, x2 + 1, y1, x1 + 1, y1 + 1, color);
    } else if (x1 == x2) {
        // Equal rows were handled above, so the line has length here. Points sharing neither row
        // nor column draw nothing.
        if (y2 >= y1)
            FillLTRB(canvas, x1, y1, x1 + 1, y2, color);
        else
            FillLTRB(canvas, x1, y2 + 1, x1 + 1, y1 + 1, color);
    }
}

void BevelFrame(QPainter& canvas, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // QRect::right() is left + width - 1, so the excluded edges are worked out from the size.
    const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    if (rr <= l || b <= t) return;
    FillLTRB(canvas, l, t, rr, t + 1, topLeft);
    FillLTRB(canvas, l, t, l + 1, b, topLeft);
    FillLTRB(canvas, rr - 1, t, rr, b, bottomRight);
    FillLTRB(canvas, l, b - 1, rr, b, bottomRight);
}

void OutlineFrame(QPainter& canvas, const QRect& r, const QColor& color, int thickness) {
    const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    for (int i = 0; i < thickness; ++i) {
        // Stops once the rings have used up the rectangle: 4 x 4 takes rings of 4 and 2, and a
        // third would be empty.
        if (rr - i <= l + i || b - i <= t + i) return;
        BevelFrame(canvas, QRect(l + i, t + i, rr - l - 2 * i, b - t - 2 * i), color, color);
    }
}

void DrawEdge(QPainter& canvas, const QRect& r, int edge, const QPalette& palette) {
    auto c = [&palette](TSystemColor color) { return SystemColor(color, palette); };
    // The raised bit wins when both outer bits are set.
    if (edge & EdgeRaisedOuter)
        BevelFrame(canvas, r, c(TSystemColor::Light3D), c(TSystemColor::DkShadow3D));
    else if (edge & EdgeSunkenOuter)
        BevelFrame(canvas, r, c(TSystemColor::BtnShadow), c(TSystemColor::BtnHighlight));
    // An inner edge alone lies on the rectangle's edge; with an outer one, just inside it.
    const QRect inner = (edge & (EdgeRaisedOuter | EdgeSunkenOuter)) ? r.adjusted(1, 1, -1, -1) : r;
    if (edge & EdgeRaisedInner)
        BevelFrame(canvas, inner, c(TSystemColor::BtnHighlight), c(TSystemColor::BtnShadow));
    else if (edge & EdgeSunkenInner)
        BevelFrame(canvas, inner, c(TSystemColor::DkShadow3D), c(TSystemColor::Light3D));
}

} // namespace sudoku
