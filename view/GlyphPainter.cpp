#include "GlyphPainter.h"

#include "Board.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace sudoku {

namespace {

constexpr int TextFlags = Qt::AlignCenter | Qt::TextSingleLine;

QString GlyphText(int number) {
    return QString(QChar(GlyphOf(number)));
}

// Renders one glyph centred in slot, on a transparent image with a margin around the
// slot, with or without the clip that DrawGlyph sets.
QImage RenderForFit(const QFont& font, QSize slot, int number, qreal ratio, int margin, bool clipped) {
    QImage image(QSize(slot.width() + 2 * margin, slot.height() + 2 * margin) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect rect(QPoint(margin, margin), slot);
    if (clipped) p.setClipRect(rect);
    p.drawText(rect, TextFlags, GlyphText(number));
    return image;
}

} // namespace

void DrawGlyph(QPainter& painter, const QRect& rect, int number) {
    painter.save();
    painter.setClipRect(rect);
    painter.drawText(rect, TextFlags, GlyphText(number));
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

bool GlyphsFit(const QFont& font, QSize slot, int count, qreal ratio) {
    if (slot.isEmpty()) return true;
    // A multiple of 8 logical pixels lands on whole device pixels at the usual ratios.
    const int margin = 8 * (1 + QFontInfo(font).pixelSize() / 8);
    for (int n = 1; n <= count; ++n)
        if (RenderForFit(font, slot, n, ratio, margin, false) !=
            RenderForFit(font, slot, n, ratio, margin, true))
            return false;
    return true;
}

QFont FitGlyphFont(const QFont& font, QSize slot, int count, qreal ratio) {
    // Resizing the window asks again and again for the same few answers.
    static QHash<QString, QFont> known;
    const QString key =
        font.key() +
        QStringLiteral("|%1x%2|%3|%4").arg(slot.width()).arg(slot.height()).arg(count).arg(ratio);
    if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
    QFont fitted = font;
    if (!GlyphsFit(font, slot, count, ratio)) {
        int pixels = static_cast<int>(std::ceil(QFontInfo(font).pixelSize())) - 1;
        for (; pixels > 1; --pixels) {
            fitted.setPixelSize(pixels);
            if (GlyphsFit(fitted, slot, count, ratio)) break;
        }
        fitted.setPixelSize(std::max(pixels, 1));
    }
    if (known.size() > 256) known.clear();
    known.insert(key, fitted);
    return fitted;
}

} // namespace sudoku
