// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextEffects.h"

#include "widgets/OutlineStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace sudoku {

// Measures text, turns it into glyph outlines and draws it as layered copies. DrawEffectText sends
// the offset copies and then the text itself through one output step, which either paints them or
// adds their glyphs to a path. AddTextToPath builds such a path, working out alignment, mnemonics
// and tabs by hand, and StrokeOutlinePath draws it with an outline style or a bare pen. The
// drawing functions wrap their painter changes in save and restore, so every exit has to restore.
QFont WithQuality(QFont font, bool antialiased) {
    font.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

QString NormalizeLineBreaks(const QString& text) {
    QString result = text;
    // Pairs must go first: replacing single carriage returns beforehand would turn each pair into
    // two line breaks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QRect MeasureText(const QFont& font, const QRect& rect, int flags, const QString& text) {
    const QFontMetrics metrics(font);
    // Only the size matters: the text is placed at the rectangle's top-left corner.
    const int layoutFlags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    // The height of 1048576 keeps vertical space from limiting the layout, and a negative width
    // counts as zero.
    const QRect layout(0, 0, std::max(rect.width(), 0), 1 << 20);
    const QRect bounds = metrics.boundingRect(layout, layoutFlags, NormalizeLineBreaks(text));
    return QRect(rect.left(), rect.top(), bounds.width(), bounds.height());
}

QString StripMnemonics(const QString& line) {
    QString result;
    result.reserve(line.size());
    // The character after a marker is kept whatever it is, so "&&" gives "&" and "&File" gives
    // "File". A marker at the very end has nothing to keep and is dropped.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('&') && i + 1 < line.size())
            ++i;
        else if (line[i] == QLatin1Char('&'))
            continue;
        result.append(line[i]);
    }
    return result;
}

namespace {

QString ExpandTabs(const QString& line) {
    QString result;
    for (QChar c : line) {
        if (c == QLatin1Char('\t')) {
            // Fills up to the next multiple of eight characters: after "ab" a tab becomes six
            // spaces, and at a column already divisible by eight it becomes a full eight.
            result.append(QString(8 - result.size() % 8, QLatin1Char(' ')));
        } else {
            result.append(c);
        }
    }
    return result;
}

} // namespace

void AddTextToPath(QPainterPath& path, const QRect& rect, int flags, const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QStringList lines = NormalizeLineBreaks(text).split(QLatin1Char('\n'));
    // addText positions glyphs by their baseline, so the first line sits one ascent below the top
    // of rect. Vertical alignment flags are not read here; rect.top() is where the text starts.
    int baseline = rect.top() + metrics.ascent();
    for (QString line : lines) {
        // Markers go before tabs are expanded, so that tab columns count only the characters
        // shown. The width is measured after both for the same reason.
        if (flags & Qt::TextShowMnemonic) line = StripMnemonics(line);
        if (flags & Qt::TextExpandTabs) line = ExpandTabs(line);
        const int width = metrics.horizontalAdvance(line);
        int x = rect.left();
        if (flags & Qt::AlignRight)
            x = rect.left() + rect.width() - width;
        else if (flags & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - width) / 2;
        path.addText(QPointF(x, baseline), font, line);
        baseline += metrics.lineSpacing();
    }
}

void StrokeOutlinePath(QPainter& canvas, const QPainterPath& path, const QPen& pen,
                       TOutlineStyle::TPenMode mode) {
    canvas.save();
    canvas.setPen(pen);
    // drawPath fills as well as strokes, so a brush left on the painter would flood the glyphs.
    canvas.setBrush(Qt::NoBrush);
    canvas.setCompositionMode(TOutlineStyle::CompositionMode(mode));
    canvas.drawPath(path);
    canvas.restore();
}

void StrokeOutlinePath(QPainter& canvas, const QPainterPath& path, const TOutlineStyle& outline) {
    const QPen pen(outline.LineColor(), outline.LineWidth(), TOutlineStyle::QtPenStyle(outline.LineStyle()));
    if (!outline.Fill()) {
        StrokeOutlinePath(canvas, path, pen, outline.LineMode());
        return;
    }
    canvas.save();
    canvas.setPen(pen);
    canvas.setCompositionMode(TOutlineStyle::CompositionMode(outline.LineMode()));
    if (!outline.FillBitmap().isNull())
        canvas.setBrush(QBrush(outline.FillLineColor(), outline.FillBitmap()));
    else
        canvas.setBrush(QBrush(outline.FillLineColor(), TOutlineStyle::QtBrushStyle(outline.FillStyle())));
    // The background colour shows in the gaps of a pattern brush, and only in opaque mode.
    canvas.setBackground(outline.FillColor());
    canvas.setBackgroundMode(outline.FillMode() == TOutlineStyle::fmOPAQUE ? Qt::OpaqueMode
                                                                           : Qt::TransparentMode);
    canvas.drawPath(path);
    canvas.restore();
}

void DrawEffectText(QPainter& canvas, const QRect& rect, int flags, const QString& text, const QFont& font,
                    const TTextEffect& effect) {
    // Qt shows each character of a break inside a single line as a space, so a carriage
    // return with its line feed stays two characters there.
    const QString lines = (flags & Qt::TextSingleLine) ? text : NormalizeLineBreaks(text);
    canvas.save();
    canvas.setFont(font);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setBrush(Qt::NoBrush);

    // The outline style without an outline object falls through to plain text in TextColor.
    const bool outlined = !effect.Disabled && effect.Style == TEffectStyle::Outline && effect.Outline;
    QPainterPath ownPath;
    // A caller's path takes precedence over the local one. Whenever a path is in use, output
    // paints nothing and ignores its colour.
    QPainterPath* path = effect.CollectPath ? effect.CollectPath : outlined ? &ownPath : nullptr;
    auto output = [&](int dx, int dy, const QColor& color) {
        const QRect moved = rect.translated(dx, dy);
        if (path) {
            AddTextToPath(*path, moved, flags, lines, font);
        } else {
            canvas.setPen(color);
            canvas.drawText(moved, flags, lines);
        }
    };

    // The disabled look returns before the style switch, so it needs its own restore.
    if (effect.Disabled) {
        output(1, 1, effect.DisabledLight);
        output(0, 0, effect.DisabledDark);
        canvas.restore();
        return;
    }
    switch (effect.Style) {
    case TEffectStyle::Shadow:
        // With a width of 3 the filled shadow puts copies at offsets 1, 2 and 3, which join into a
        // solid band; otherwise a single copy lands at 3. A width of 0 draws no filled shadow.
        if (effect.ShadowFill) {
            for (int d = 1; d <= effect.ShadowWidth; ++d)
                output(d, d, effect.ShadowColor);
        } else {
            output(effect.ShadowWidth, effect.ShadowWidth, effect.ShadowColor);
        }
        break;
    case TEffectStyle::OutlineFill:
        // Four diagonal copies surround the glyphs with a one-pixel halo.
        output(-1, -1, effect.ShadowColor);
        output(-1, 1, effect.ShadowColor);
        output(1, 1, effect.ShadowColor);
        output(1, -1, effect.ShadowColor);
        break;
    case TEffectStyle::Outer:
        output(-1, -1, Qt::white);
        output(1, 1, Qt::black);
        break;
    case TEffectStyle::Inner:
        output(-1, -1, Qt::black);
        output(1, 1, Qt::white);
        break;
    case TEffectStyle::None:
    case TEffectStyle::Outline:
        break;
    }
    // The text itself comes after the effect copies so that it covers them.
    output(0, 0, effect.TextColor);
    // Only the local path is stroked here; a collected one is left to the caller.
    if (path == &ownPath) StrokeOutlinePath(canvas, ownPath, *effect.Outline);
    canvas.restore();
}

} // namespace sudoku
