// SPDX-License-Identifier: GPL-3.0-or-later
// Formatted text output with the 3D effects shared by the 3D label and the caption bar:
// shadow, halo, raised and sunken looks, glyph outlines, and the engraved disabled look.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPainterPath;

namespace sudoku {

class TOutlineStyle;

// The six text styles of the label and the caption bar, in their order.
enum class TEffectStyle { None, Shadow, Outer, Inner, Outline, OutlineFill };

struct TTextEffect {
    TEffectStyle Style = TEffectStyle::None;
    QColor TextColor{Qt::black};
    QColor ShadowColor{128, 128, 128};
    bool ShadowFill = true;
    int ShadowWidth = 1;
    const TOutlineStyle* Outline = nullptr;
    // The disabled look replaces every effect: light copy one pixel down-right, dark on top.
    bool Disabled = false;
    QColor DisabledLight;
    QColor DisabledDark;
};

// The font with the anti-aliased quality, or else the default (non-smoothed) quality.
QFont WithQuality(QFont font, bool antialiased);

// Carriage returns, line feeds and their pairs all break lines.
QString NormalizeLineBreaks(const QString& text);

// The extent of text laid out with flags (Qt::AlignmentFlag | Qt::TextFlag) in rect: left
// and top stay, right and bottom follow the text. Word breaking uses rect's width.
QRect MeasureText(const QFont& font, const QRect& rect, int flags, const QString& text);

// Adds the glyph outlines of text, laid out in rect as drawText would place it (alignment,
// mnemonics, tabs; one line per line break, no word breaking), to path.
void AddTextToPath(QPainterPath& path, const QRect& rect, int flags, const QString& text, const QFont& font);

// Draws the path with the outline style's pen (and brush when filling), leaving the
// painter's state as it was.
void StrokeOutlinePath(QPainter& canvas, const QPainterPath& path, const TOutlineStyle& outline);

// Draws text into rect with flags and the effect, every copy clipped to its own moved
// rectangle unless flags contain Qt::TextDontClip.
void DrawEffectText(QPainter& canvas, const QRect& rect, int flags, const QString& text, const QFont& font,
                    const TTextEffect& effect);

} // namespace sudoku
