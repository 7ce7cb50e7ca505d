// SPDX-License-Identifier: GPL-3.0-or-later
// The board "PB": draws the game into an off-screen image on every repaint and turns
// mouse presses into selections and mark groups.
#pragma once

#include "view/BoardGeometry.h"
#include "view/GlyphCache.h"

#include <QImage>
#include <QWidget>

namespace sudoku {

class TGame;

class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(TGame& game, QWidget* parent = nullptr);
    const TGame& Game() const { return game_; }

    int CellWidth() const;
    int CellHeight() const;

    // Redraws the whole board into the off-screen image (the only repaint path).
    void PBPaintBuffer();
    const QImage& Buffer() const { return buffer_; }

    // Whether the glyphs are copied from renderings kept from before (the default) or
    // drawn anew each time; both give the same pixels.
    void SetGlyphCacheEnabled(bool enabled) { glyphCacheEnabled_ = enabled; }
    const TGlyphCache& GlyphCache() const { return glyphCache_; }
    // The face the candidates and marks are drawn in at the current cell size.
    QFont SmallGlyphFont() const;

    // The drawing steps; DrawGrid also runs on its own before a puzzle is generated.
    void DrawGrid(QPainter& painter);
    void DrawCells(QPainter& painter);
    void DrawCandidates(QPainter& painter);
    void DrawMarks(QPainter& painter);

    void PBMouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void PBMouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawSmallGlyphs(QPainter& painter, bool candidates);
    void Glyph(QPainter& painter, const QRect& rect, int number);

    TGame& game_;
    QImage buffer_;
    TGlyphCache glyphCache_;
    bool glyphCacheEnabled_ = true;
    // What the cached renderings were made for; any change starts the cache afresh.
    QSize cachedCellSize_;
    qreal cachedRatio_ = 0;
};

} // namespace sudoku
