#include "GlyphPainter.h"

#include "Board.h"

#include <QPainter>

namespace sudoku {

void DrawGlyph(QPainter& painter, const QRect& rect, int number) {
    painter.save();
    painter.setClipRect(rect);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar(GlyphOf(number))));
    painter.restore();
}

QFont GlyphFont(const QString& family, QFont::StyleHint hint, int pointSize, bool bold) {
    QFont font(family);
    font.setStyleHint(hint, QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setBold(bold);
    // Qt refuses a size below 1; such tiny cells draw no glyphs anyway.
    if (pointSize > 0) font.setPointSize(pointSize);
    return font;
}

} // namespace sudoku
