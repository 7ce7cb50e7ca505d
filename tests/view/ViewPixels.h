// Pixel helpers shared by the board view's tests.
#pragma once

#include "BoardGeometry.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace sudoku::test {

// Renders the widget through its paint event; unpainted pixels stay magenta.
inline QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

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
