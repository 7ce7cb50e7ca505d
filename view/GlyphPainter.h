// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a number's glyph is drawn, shared by the board, the number panel and the
// floating panel: centred on a single line, clipped to its rectangle.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace sudoku {

// The colours of the numbers wherever they are drawn: the player's values blue (on the
// board and in the number panel's value row), the computed candidates green, the
// player's marks red.
inline const QColor ValueGlyph(0, 0, 255);
inline const QColor CandidateGlyph(0, 128, 0);
inline const QColor MarkGlyph(255, 0, 0);

void DrawGlyph(QPainter& painter, const QRect& rect, int number);

// A face with grayscale anti-aliasing, as all of the board's texts are rendered.
QFont GlyphFont(const QString& family, QFont::StyleHint hint, int pointSize, bool bold);

// Whether the glyphs of the numbers 1 to count, each drawn as DrawGlyph draws it into a
// rectangle of the given size at the given device pixel ratio, keep all of their ink
// inside the rectangle, so that the clipping never cuts anything off.
bool GlyphsFit(const QFont& font, QSize slot, int count, qreal ratio);

// The font itself when its glyphs fit the slot and the top of a "7" is sharp; otherwise
// the same face sized in whole pixels, as large as still does both (or, if no size does,
// as large as still fits). The small faces stand in for a bitmap font that always fitted
// its rows; a scalable face at the same point size would lose or blur its tops.
QFont FitGlyphFont(const QFont& font, QSize slot, int count, qreal ratio);

} // namespace sudoku
