// SPDX-License-Identifier: GPL-3.0-or-later
// The caption bar's two-colour gradients: 256 (or so) solid bands whose colours step from
// the first colour to the second with truncating integer arithmetic.
#pragma once

#include "widgets/CaptionStyle.h"

#include <QColor>

class QPainter;

namespace sudoku {

// Step i of n between c1 and c2: c1 + (i x (c2 - c1)) div n per channel, truncated toward
// zero; c1 itself when n is 0.
QColor GradientStep(const QColor& c1, const QColor& c2, int i, int n);

// Paints the gradient over (x1, y1)-(x2, y2), right and bottom edges excluded.
void DrawGradient(QPainter& canvas, TCaptionStyle::TGradientStyle style, int x1, int y1, int x2, int y2,
                  const QColor& c1, const QColor& c2);

} // namespace sudoku
