// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel helpers shared by the board view's tests.
#pragma once

#include "Render.h"
#include "view/BoardGeometry.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace sudoku::test {

// How many pixels of one colour a rectangle of the image holds.
inline int CountColour(const QImage& image, const QRect& r, const QColor& colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

// The same for the drawing rules' rectangles, which leave out their right and bottom edges.
inline int CountColour(const QImage& image, const TRectI& r, const QColor& colour) {
    return CountColour(image, QRect(r.Left, r.Top, r.Width(), r.Height()), colour);
}

} // namespace sudoku::test
