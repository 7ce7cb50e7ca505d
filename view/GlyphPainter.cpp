// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/GlyphPainter.h"

#include "core/Board.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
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

// Whether the flat top of the "7" falls on one row of pixels rather than half on each of
// two: centring the line in a slot can put the baseline on half a pixel, and at these
// sizes a top bar smeared over two rows vanishes ("7" reads as "/", "E" as "F").
bool TopIsCrisp(const QFont& font, QSize slot, qreal ratio) {
    const int margin = 8 * (1 + QFontInfo(font).pixelSize() / 8);
    const QImage image = RenderForFit(font, slot, 7, ratio, margin, false);
    // The first row with any ink must hold at least two pixels of the bar at half strength.
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int any = 0, solid = 0;
        for (int x = 0; x < image.width(); ++x) {
            any += qAlpha(line[x]) > 0;
            solid += qAlpha(line[x]) >= 128;
        }
        if (any > 0) return solid >= 2;
    }
    return true;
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
    if (!GlyphsFit(font, slot, count, ratio) || !TopIsCrisp(font, slot, ratio)) {
        // The largest size that fits with a crisp top; failing that, the largest that fits.
        int fitting = 0;
        int pixels = QFontInfo(font).pixelSize();
        for (; pixels > 1; --pixels) {
            fitted.setPixelSize(pixels);
            if (!GlyphsFit(fitted, slot, count, ratio)) continue;
            if (fitting == 0) fitting = pixels;
            if (TopIsCrisp(fitted, slot, ratio)) break;
        }
        fitted.setPixelSize(pixels > 1 ? pixels : std::max(fitting, 1));
    }
    if (known.size() > 256) known.clear();
    known.insert(key, fitted);
    return fitted;
}

} // namespace sudoku
