// SPDX-License-Identifier: GPL-3.0-or-later
// Formatted text output with the 3D effects shared by the 3D label, the caption bar and the
// 3D panel: shadow, halo, raised and sunken looks, glyph outlines, and the engraved disabled
// look.
#pragma once

#include "widgets/OutlineStyle.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPainterPath;
class QPen;

namespace sudoku {

// The six text styles of the label and the caption bar, in their order; the panel uses the
// first four.
enum class TEffectStyle { None, Shadow, Outer, Inner, Outline, OutlineFill };

struct TTextEffect {
    TEffectStyle Style = TEffectStyle::None;
    QColor TextColor{Qt::black};
    QColor ShadowColor{128, 128, 128};
    bool ShadowFill = true;
    int ShadowWidth = 1;
    const TOutlineStyle* Outline = nullptr;
    // When set, every copy only adds its glyph outlines to this path, whatever the style, and
    // the caller strokes it: the panel outlines all its lines as one path.
    QPainterPath* CollectPath = nullptr;
    // The disabled look replaces every effect: light copy one pixel down-right, dark on top.
    bool Disabled = false;
    QColor DisabledLight{};
    QColor DisabledDark{};
};

// The font with the anti-aliased quality, or else the default (non-smoothed) quality.
QFont WithQuality(QFont font, bool antialiased);

// The text as shown with accelerators: "&&" is one ampersand, a single one vanishes.
QString StripMnemonics(const QString& line);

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
// Draws the path with pen mixed in by mode and no fill, leaving the painter's state as it was.
// A pen of width 0 draws one-pixel outlines.
void StrokeOutlinePath(QPainter& canvas, const QPainterPath& path, const QPen& pen,
                       TOutlineStyle::TPenMode mode);

// Draws text into rect with flags and the effect, every copy clipped to its own moved
// rectangle unless flags contain Qt::TextDontClip. With Qt::TextSingleLine a line break in
// text stays a character of the line, shown as a space.
void DrawEffectText(QPainter& canvas, const QRect& rect, int flags, const QString& text, const QFont& font,
                    const TTextEffect& effect);

} // namespace sudoku
