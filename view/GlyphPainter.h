// The one way a number's glyph is drawn, shared by the board, the number panel and the
// floating panel: centred on a single line, clipped to its rectangle.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace sudoku {

void DrawGlyph(QPainter& painter, const QRect& rect, int number);

// A face with grayscale anti-aliasing, as all of the board's texts are rendered.
QFont GlyphFont(const QString& family, QFont::StyleHint hint, int pointSize, bool bold);

} // namespace sudoku
