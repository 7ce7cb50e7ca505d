// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the tests render a widget off-screen: through its paint event, at device
// pixel ratio 1, into an image whose unpainted pixels stay magenta.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace sudoku::test {

inline QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(QColor(Qt::magenta));
    widget.render(&image);
    return image;
}

} // namespace sudoku::test
