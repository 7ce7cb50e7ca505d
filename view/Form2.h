// SPDX-License-Identifier: GPL-3.0-or-later
// The floating panel "Form2": a small semi-transparent strip over the board that shows
// the candidates or marks of the selected cell in one readable line when the cells are
// too small for them. A press anywhere on it drags it around the main window.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPainter;

namespace sudoku {

class TGame;
class TZepCaption;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // position: Left and Top in the parent, as the main window read them from the
    // settings ("Left_I", "Top_I").
    TForm2(TGame& game, QPoint position, QWidget* parent);

    // Opacity of the whole panel, caption strip included: 150 of 255.
    static constexpr int Alpha = 150;

    TZepCaption* ZepCaption1 = nullptr;

    // Draws the background, the outline and the glyphs of the selected cell.
    void FormPaint(QPainter& canvas);
    // Where the glyph of number index + 1 goes: a fixed slot, 9 pixels wide, below the strip.
    QRect GlyphSlot(int index) const;
    // The face of the glyphs, sized so that every glyph of the board fits its slot.
    QFont PanelGlyphFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormCreate(QPoint position);
    // The pointer as the drag sees it: held inside the parent, so the panel can be
    // pushed partly out of view but never lost.
    QPoint DragPointer(QPoint global) const;

    TGame& game_;
    QGraphicsOpacityEffect* opacity_ = nullptr;
    bool dragging_ = false;
    QPoint dragStartGlobal_;
    QPoint dragStartPos_;
};

} // namespace sudoku
